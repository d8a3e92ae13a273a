#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "backend/server/storage/Transaction.h"

namespace backend::server::functions {

// A player's gems: a balance that never goes below zero, a ledger row for every change, and the read-only
// mirrors "GemAmount" (the balance) and "TotalGemAmount" (every gem ever credited). Call inside the
// transaction that holds FunctionPlayer::Lock for the player.
class GemWallet {
 public:
  // Adds amount (> 0) and answers the new balance.
  static std::int64_t Credit(Transaction& tx, const std::string& playerId, std::int64_t amount,
                             const std::string& reason, std::int64_t nowMs);
  // Takes cost (> 0) when the balance covers it and answers the new balance; nullopt (and no change) otherwise.
  static std::optional<std::int64_t> TryDebit(Transaction& tx, const std::string& playerId, std::int64_t cost,
                                              const std::string& reason, std::int64_t nowMs);
  static std::int64_t Balance(Transaction& tx, const std::string& playerId);
};

}  // namespace backend::server::functions
