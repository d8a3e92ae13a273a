/*
 * Keeps handlers by name; Find answers a pointer into the map, or null for an unknown name.
 */
#include "backend/server/core/functions/FunctionRegistry.h"

#include <stdexcept>

namespace backend::server::functions {

void FunctionRegistry::Add(std::string name, FunctionHandler handler) {
  // emplace leaves an existing entry alone, so a duplicate name throws instead of replacing the
  // first handler.
  if (!m_Handlers.emplace(std::move(name), std::move(handler)).second) {
    throw std::logic_error("server function registered twice");
  }
}

const FunctionHandler* FunctionRegistry::Find(std::string_view name) const {
  const auto it = m_Handlers.find(name);
  return it == m_Handlers.end() ? nullptr : &it->second;
}

}  // namespace backend::server::functions
