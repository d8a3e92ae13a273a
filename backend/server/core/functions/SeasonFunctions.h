#pragma once

#include "backend/server/core/functions/FunctionRegistry.h"

namespace backend::server::functions {

// The monthly season of "GlobalPoint": the player's points (GetPlayerLeaderboardStat), bounded additions
// (AddGlobalPoint) and the reward of an ended season paid once from the rank the server computes
// (ValidateMonthlyReward).
class SeasonFunctions {
 public:
  static constexpr const char* kStatistic = "GlobalPoint";

  static void Register(FunctionRegistry& registry);

  static FunctionAnswer GetPlayerLeaderboardStat(const FunctionCall& call);
  static FunctionAnswer AddGlobalPoint(const FunctionCall& call);
  static FunctionAnswer ValidateMonthlyReward(const FunctionCall& call);
};

}  // namespace backend::server::functions
