#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The enumerations of the binary object-stream format and the small value types built on them.
namespace save::nrbf {

enum class RecordType : uint8_t {
  SerializedStreamHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembers = 2,
  ClassWithMembers = 3,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  BinaryArray = 7,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ObjectNullMultiple256 = 13,
  ObjectNullMultiple = 14,
  ArraySinglePrimitive = 15,
  ArraySingleObject = 16,
  ArraySingleString = 17,
  MethodCall = 21,
  MethodReturn = 22,
};

enum class BinaryType : uint8_t {
  Primitive = 0,
  String = 1,
  Object = 2,
  SystemClass = 3,
  Class = 4,
  ObjectArray = 5,
  StringArray = 6,
  PrimitiveArray = 7,
};

enum class PrimitiveType : uint8_t {
  Invalid = 0,
  Boolean = 1,
  Byte = 2,
  Char = 3,
  Decimal = 5,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  TimeSpan = 12,
  DateTime = 13,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
};

enum class ArrayKind : uint8_t {
  Single = 0,
  Jagged = 1,
  Rectangular = 2,
  SingleOffset = 3,
  JaggedOffset = 4,
  RectangularOffset = 5,
};

// Whether a byte names a primitive that may appear as a value (Null and String may not).
bool IsValuePrimitive(uint8_t code);
// Bytes a fixed-size primitive takes; 0 for Char and Decimal, whose size varies.
size_t PrimitiveSize(PrimitiveType type);

// The declared type of a class member or an array element.
struct MemberType {
  BinaryType binary = BinaryType::Object;
  PrimitiveType primitive = PrimitiveType::Invalid;  // Primitive and PrimitiveArray
  std::string className;                             // SystemClass and Class
  std::string library;                               // Class: the assembly the class lives in

  static MemberType Of(PrimitiveType type) { return {BinaryType::Primitive, type, {}, {}}; }
  static MemberType ArrayOf(PrimitiveType type) { return {BinaryType::PrimitiveArray, type, {}, {}}; }
  static MemberType SystemClass(std::string name) { return {BinaryType::SystemClass, PrimitiveType::Invalid, std::move(name), {}}; }
  static MemberType Class(std::string name, std::string library) {
    return {BinaryType::Class, PrimitiveType::Invalid, std::move(name), std::move(library)};
  }
  static MemberType String() { return {BinaryType::String, PrimitiveType::Invalid, {}, {}}; }

  bool operator==(const MemberType&) const = default;
};

// One primitive value. The payload is kept as little-endian bits, zero-extended to 64; Char holds its code
// point and Decimal its text (the format stores decimals as text).
struct Primitive {
  PrimitiveType type = PrimitiveType::Invalid;
  uint64_t bits = 0;
  std::string decimal;

  static Primitive Int32(int32_t v) { return {PrimitiveType::Int32, static_cast<uint32_t>(v), {}}; }
  static Primitive Boolean(bool v) { return {PrimitiveType::Boolean, v ? 1u : 0u, {}}; }
  static Primitive Single(float v);
  static Primitive Double(double v);
  // A date-time as the format stores it: 62 bits of ticks under 2 bits of kind.
  static Primitive DateTime(uint64_t raw) { return {PrimitiveType::DateTime, raw, {}}; }

  [[nodiscard]] int32_t AsInt32() const { return static_cast<int32_t>(static_cast<uint32_t>(bits)); }
  [[nodiscard]] bool AsBoolean() const { return bits != 0; }
  [[nodiscard]] float AsSingle() const;
  [[nodiscard]] double AsDouble() const;

  bool operator==(const Primitive&) const = default;
};

}  // namespace save::nrbf
