#pragma once

#include "backend/server/core/functions/FunctionRegistry.h"

namespace backend::server::functions {

// The free gem rewards: ClaimDailyReward (once per server day), FinishWatchGemAd (after a cooldown) and
// RateGame (once per account). Each answers the gems it credited, "0" when nothing was due.
class RewardFunctions {
 public:
  static void Register(FunctionRegistry& registry);

  static FunctionAnswer ClaimDailyReward(const FunctionCall& call);
  static FunctionAnswer FinishWatchGemAd(const FunctionCall& call);
  static FunctionAnswer RateGame(const FunctionCall& call);
};

}  // namespace backend::server::functions
