#include "backend/server/core/functions/GrantFunctions.h"

#include "backend/protocol/ApiError.h"
#include "backend/server/core/functions/FunctionPlayer.h"
#include "backend/server/core/functions/OperatorQueue.h"

namespace backend::server::functions {

void GrantFunctions::Register(FunctionRegistry& functions, FunctionRegistry& scripts) {
  functions.Add("SetCustomCall", SetCustomCall);
  scripts.Add("SetCustomGemAdd", SetCustomGemAdd);
}

FunctionAnswer GrantFunctions::SetCustomCall(const FunctionCall& call) {
  call.server.database.WithTransaction([&](Transaction& tx) {
    const std::int64_t now = call.server.clock.NowMs(tx);
    FunctionPlayer::Lock(tx, call.playerId);
    OperatorQueue::AcknowledgeCommand(tx, call.playerId, now);
  });
  return {};
}

FunctionAnswer GrantFunctions::SetCustomGemAdd(const FunctionCall& call) {
  // The only value the client ever sends is "0" (reset); anything else is refused rather than read as a grant.
  if (const auto value = call.args.OptionalText("customGemAdd", 32); value && *value != "0") {
    throw protocol::ApiError(protocol::ErrorCode::InvalidParams, "customGemAdd can only be reset to \"0\"");
  }
  const auto named = call.args.OptionalText("playerID", 128);
  FunctionAnswer answer;
  const std::int64_t credited = call.server.database.WithTransaction([&](Transaction& tx) {
    const std::int64_t now = call.server.clock.NowMs(tx);
    FunctionPlayer::Lock(tx, call.playerId);
    return OperatorQueue::AcknowledgeGemGrant(tx, call.playerId, now);
  });
  if (named && *named != call.playerId) {
    answer.logs.push_back("playerID " + *named + " is not the signed-in player; acknowledged the signed-in player's grant");
  }
  answer.logs.push_back(credited > 0 ? "CustomGemAdd " + std::to_string(credited) + " added to the gem balance"
                                     : "CustomGemAdd nothing pending");
  answer.result = std::to_string(credited);
  return answer;
}

}  // namespace backend::server::functions
