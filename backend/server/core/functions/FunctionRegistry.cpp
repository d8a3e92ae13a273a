#include "backend/server/core/functions/FunctionRegistry.h"

#include <stdexcept>

namespace backend::server::functions {

void FunctionRegistry::Add(std::string name, FunctionHandler handler) {
  if (!m_Handlers.emplace(std::move(name), std::move(handler)).second) {
    throw std::logic_error("server function registered twice");
  }
}

const FunctionHandler* FunctionRegistry::Find(std::string_view name) const {
  const auto it = m_Handlers.find(name);
  return it == m_Handlers.end() ? nullptr : &it->second;
}

std::vector<std::string> FunctionRegistry::Names() const {
  std::vector<std::string> names;
  names.reserve(m_Handlers.size());
  for (const auto& entry : m_Handlers) names.push_back(entry.first);
  return names;
}

}  // namespace backend::server::functions
