#pragma once

#include <type_traits>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/Component.h"

namespace engine {

// A component as T, or null: dynamic_cast's answer remembered per dynamic type. The ABI's dynamic_cast walks
// the class tree comparing type names as strings, and the scene asks it for every component of every object
// each frame.
template <class T>
T* ComponentCast(Component* component) {
  static_assert(std::is_base_of_v<Component, T>);
  if (component == nullptr) return nullptr;
  thread_local std::unordered_map<const std::type_info*, bool> known;
  const std::type_info* type = &typeid(*component);
  auto it = known.find(type);
  if (it == known.end()) it = known.emplace(type, dynamic_cast<T*>(component) != nullptr).first;
  return it->second ? static_cast<T*>(component) : nullptr;
}

template <class T>
const T* ComponentCast(const Component* component) {
  return ComponentCast<T>(const_cast<Component*>(component));
}

}  // namespace engine
