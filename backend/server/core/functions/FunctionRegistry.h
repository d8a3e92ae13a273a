#pragma once

#include <map>
#include <string>
#include <string_view>

#include "backend/server/core/functions/FunctionCall.h"

namespace backend::server::functions {

// The functions of one channel (the function-execution channel or the per-player script channel), by name.
class FunctionRegistry {
 public:
  void Add(std::string name, FunctionHandler handler);
  [[nodiscard]] const FunctionHandler* Find(std::string_view name) const;

 private:
  std::map<std::string, FunctionHandler, std::less<>> m_Handlers;
};

}  // namespace backend::server::functions
