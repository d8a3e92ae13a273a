#pragma once

#include "backend/server/core/functions/FunctionRegistry.h"

namespace backend::server::functions {

// GetServerTimeNow, GetServerTimestamp (with the once-per-day verdict and the daily login counts),
// GetGameStartTimestamp and SetGameStartTimestamp.
class TimeFunctions {
 public:
  static void Register(FunctionRegistry& registry);

  static FunctionAnswer GetServerTimeNow(const FunctionCall& call);
  static FunctionAnswer GetServerTimestamp(const FunctionCall& call);
  static FunctionAnswer GetGameStartTimestamp(const FunctionCall& call);
  static FunctionAnswer SetGameStartTimestamp(const FunctionCall& call);
};

}  // namespace backend::server::functions
