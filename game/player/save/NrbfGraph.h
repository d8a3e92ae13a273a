#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "game/player/save/NrbfTypes.h"

// An object graph as the binary object-stream format holds it: objects by id, members that are primitives,
// nulls or references to other objects. The reader builds one from bytes, the writer turns one into bytes;
// neither knows what the classes mean.
namespace save::nrbf {

struct Null {
  bool operator==(const Null&) const = default;
};
struct Ref {
  int32_t id = 0;
  bool operator==(const Ref&) const = default;
};
using Value = std::variant<Null, Primitive, Ref>;

// The shape of a class, shared by every object of that class in a stream.
struct ClassInfo {
  std::string name;
  std::string library;  // the assembly's name; empty for the runtime's own classes
  std::vector<std::string> memberNames;
  std::optional<std::vector<MemberType>> memberTypes;  // absent when the stream carried no type info

  bool operator==(const ClassInfo&) const = default;
};

struct ClassObject {
  std::shared_ptr<const ClassInfo> info;
  std::vector<Value> values;  // one per member name
  // Written inside the member that holds it rather than as a top-level record, as value types are.
  bool nested = false;

  [[nodiscard]] const std::string& Name() const { return info->name; }
  // The member of that name; `hint` is where it is expected, checked first.
  [[nodiscard]] const Value* Member(std::string_view name, size_t hint = 0) const;
};

struct StringObject {
  std::string text;
};

struct ArrayShape {
  ArrayKind kind = ArrayKind::Single;
  std::vector<int32_t> lengths;      // one per dimension
  std::vector<int32_t> lowerBounds;  // empty unless an offset kind

  bool operator==(const ArrayShape&) const = default;
};

// An array whose elements are primitives, stored compactly.
struct PrimitiveArray {
  ArrayShape shape;
  PrimitiveType type = PrimitiveType::Int32;
  std::vector<uint64_t> bits;          // one per element, as in Primitive::bits
  std::vector<std::string> decimals;   // one per element for Decimal arrays, else empty

  [[nodiscard]] Primitive At(size_t i) const {
    return {type, bits[i], decimals.empty() ? std::string() : decimals[i]};
  }
};

// An array of strings, objects or class instances.
struct ObjectArray {
  ArrayShape shape;
  MemberType elementType;
  std::vector<Value> elements;
};

using Object = std::variant<ClassObject, StringObject, PrimitiveArray, ObjectArray>;

struct Graph {
  int32_t rootId = 1;
  int32_t headerId = -1;
  std::unordered_map<int32_t, Object> objects;

  [[nodiscard]] const Object* Find(int32_t id) const;
  // The object a value refers to, if it is a reference to an object of kind T.
  template <class T>
  [[nodiscard]] const T* Deref(const Value& value) const {
    const auto* ref = std::get_if<Ref>(&value);
    if (ref == nullptr) return nullptr;
    const Object* object = Find(ref->id);
    return object == nullptr ? nullptr : std::get_if<T>(object);
  }
};

}  // namespace save::nrbf
