/*
 * Implements the helpers for primitive types: which codes are valid as values, how many bytes each
 * takes, and how floating-point numbers turn into raw bits and back.
 */
#include "game/player/save/NrbfTypes.h"

#include <bit>

namespace save::nrbf {

bool IsValuePrimitive(uint8_t code) { return code >= 1 && code <= 16 && code != 4; }

size_t PrimitiveSize(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Boolean:
    case PrimitiveType::Byte:
    case PrimitiveType::SByte:
      return 1;
    case PrimitiveType::Int16:
    case PrimitiveType::UInt16:
      return 2;
    case PrimitiveType::Int32:
    case PrimitiveType::UInt32:
    case PrimitiveType::Single:
      return 4;
    case PrimitiveType::Int64:
    case PrimitiveType::UInt64:
    case PrimitiveType::Double:
    case PrimitiveType::TimeSpan:
    case PrimitiveType::DateTime:
      return 8;
    case PrimitiveType::Char:
    case PrimitiveType::Decimal:
    case PrimitiveType::Invalid:
      return 0;
  }
  // Reached only for a value outside the enumeration.
  return 0;
}

// The bits are copied, not converted: 1.0f is kept as 0x3F800000 with the upper 32 bits zero, and
// AsSingle reads just the lower half.
Primitive Primitive::Single(float v) { return {PrimitiveType::Single, std::bit_cast<uint32_t>(v), {}}; }
Primitive Primitive::Double(double v) { return {PrimitiveType::Double, std::bit_cast<uint64_t>(v), {}}; }
float Primitive::AsSingle() const { return std::bit_cast<float>(static_cast<uint32_t>(bits)); }
double Primitive::AsDouble() const { return std::bit_cast<double>(bits); }

}  // namespace save::nrbf
