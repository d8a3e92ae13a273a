/*
 * Lets the signed-in player acknowledge what OperatorQueue holds for them, with one handler on
 * each channel. Both acknowledgements run under the player's lock. SetCustomGemAdd first looks at
 * pending_gems in a read transaction, so a call with nothing pending skips the write.
 */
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
  FunctionPlayer::Locked(call.server, call.playerId, [&](Transaction& tx, std::int64_t now) {
    OperatorQueue::AcknowledgeCommand(tx, call.playerId, now);
  });
  return {};
}

FunctionAnswer GrantFunctions::SetCustomGemAdd(const FunctionCall& call) {
  // The only value the client ever sends is "0" (reset); anything else is refused rather than read as a grant.
  if (const auto value = call.args.OptionalText("customGemAdd", 32); value && *value != "0") {
    throw protocol::ApiError(protocol::ErrorCode::InvalidParams, "customGemAdd can only be reset to \"0\"");
  }
  // Used only for the log line below; the grant goes to call.playerId whatever name is sent.
  const auto named = call.args.OptionalText("playerID", 128);
  FunctionAnswer answer;
  const bool nothingPending = call.server.database.WithReadTransaction([&](Transaction& tx) {
    const auto pending =
        FunctionPlayer::Peek(tx, call.playerId, "SELECT pending_gems FROM fn_players WHERE player_id = ?");
    // A missing row or a null column counts as 0, hence as nothing pending.
    return pending.value_or(0) <= 0;
  });
  const auto acknowledge = [&](Transaction& tx, std::int64_t now) {
    return OperatorQueue::AcknowledgeGemGrant(tx, call.playerId, now);
  };
  // The peek held no lock, so another request may have taken the grant since. The answer therefore
  // uses the amount returned under the lock, not the peeked one.
  const std::int64_t credited = nothingPending ? 0 : FunctionPlayer::Locked(call.server, call.playerId, acknowledge);
  if (named && *named != call.playerId) {
    answer.logs.push_back("playerID " + *named +
                          " is not the signed-in player; acknowledged the signed-in player's grant");
  }
  answer.logs.push_back(credited > 0 ? "CustomGemAdd " + std::to_string(credited) + " added to the gem balance"
                                     : "CustomGemAdd nothing pending");
  // The amount is sent as text, "0" when nothing was credited.
  answer.result = std::to_string(credited);
  return answer;
}

}  // namespace backend::server::functions
