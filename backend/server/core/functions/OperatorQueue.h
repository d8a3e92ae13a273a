#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "backend/server/storage/Transaction.h"

namespace backend::server::functions {

// What the operator hands a player through read-only data: a pending gem grant ("CustomGemAdd") and a queue
// of one-shot commands whose oldest is shown as "CustomCall". Call inside a transaction that holds
// FunctionPlayer::Lock for the player.
class OperatorQueue {
 public:
  static constexpr std::int64_t kMaxGrant = 1'000'000'000;
  static constexpr std::size_t kMaxCommandBytes = 256;

  // Adds to the pending grant (a grant not yet acknowledged is kept, never replaced); answers the new total.
  static std::int64_t AddGemGrant(Transaction& tx, const std::string& playerId, std::int64_t gems, std::int64_t nowMs);
  // Moves the whole pending grant into the ledger and resets "CustomGemAdd" to "0"; answers the gems credited.
  static std::int64_t AcknowledgeGemGrant(Transaction& tx, const std::string& playerId, std::int64_t nowMs);

  // Queues a command; "CustomCall" shows it when nothing older is waiting. Throws std::invalid_argument for
  // an empty text, a text over the bound or one with control characters.
  static void PushCommand(Transaction& tx, const std::string& playerId, const std::string& command, std::int64_t nowMs);
  // The player has just read "CustomCall" = shown: marks the command shown as read, so that the next
  // acknowledgement drops it. A text that is no longer the one shown marks nothing.
  static void MarkCommandRead(Transaction& tx, const std::string& playerId, const std::string& shown,
                              std::int64_t nowMs);
  // Drops the command the player has read and shows the next one ("" when none). Answers the dropped one;
  // nothing when the command shown has not been read yet (the game also acknowledges at save time, with
  // nothing read).
  static std::optional<std::string> AcknowledgeCommand(Transaction& tx, const std::string& playerId,
                                                       std::int64_t nowMs);
};

}  // namespace backend::server::functions
