/*
 * Changes a player's gem balance and records each change. Credit and TryDebit first update
 * fn_players, raising ledger_seq in the same statement, and then call RecordChange, which reads
 * the new state back, adds the ledger row and rewrites both mirrors. All of it must share one
 * transaction, or balance, ledger and mirrors could drift apart.
 */
#include "backend/server/core/functions/GemWallet.h"

#include <stdexcept>

#include "backend/server/core/KeyValueStore.h"

namespace backend::server::functions {

namespace {

// Records the change just made to fn_players and refreshes the mirrors.
std::int64_t RecordChange(Transaction& tx, const std::string& playerId, std::int64_t delta, const std::string& reason,
                          std::int64_t nowMs) {
  // Must run after the update, since it reads the new values. With 100 gems and ledger_seq 7, a
  // credit of 50 writes seq 8, delta 50, balance 150.
  const auto row = tx.QueryOne("SELECT gems, gems_granted, ledger_seq FROM fn_players WHERE player_id = ?", {playerId});
  if (!row) throw std::logic_error("gem wallet used without the player's function row");
  const std::int64_t balance = row->Int(0);
  tx.Execute("INSERT INTO fn_gem_ledger (player_id, seq, delta, balance, reason, created_ms) VALUES (?, ?, ?, ?, ?, ?)",
             {playerId, row->Int(2), delta, balance, reason, nowMs});
  KeyValueStore::Set(tx, DataTable::ReadOnly, playerId, "GemAmount", std::to_string(balance), nowMs);
  KeyValueStore::Set(tx, DataTable::ReadOnly, playerId, "TotalGemAmount", std::to_string(row->Int(1)), nowMs);
  return balance;
}

}  // namespace

std::int64_t GemWallet::Credit(Transaction& tx, const std::string& playerId, std::int64_t amount,
                               const std::string& reason, std::int64_t nowMs) {
  // A zero or negative amount is a caller's mistake, not a player's, hence a logic_error.
  if (amount <= 0) throw std::logic_error("gem credit must be positive");
  // gems_granted grows here and is left alone by TryDebit, so spending does not lower the total.
  const auto changed = tx.Execute(
      "UPDATE fn_players SET gems = gems + ?, gems_granted = gems_granted + ?, ledger_seq = ledger_seq + 1 "
      "WHERE player_id = ?",
      {amount, amount, playerId});
  if (changed != 1) throw std::logic_error("gem wallet used without the player's function row");
  return RecordChange(tx, playerId, amount, reason, nowMs);
}

std::optional<std::int64_t> GemWallet::TryDebit(Transaction& tx, const std::string& playerId, std::int64_t cost,
                                                const std::string& reason, std::int64_t nowMs) {
  if (cost <= 0) throw std::logic_error("gem debit must be positive");
  // The balance test is part of the update itself, so no interleaving can take the balance below zero.
  const auto changed =
      tx.Execute("UPDATE fn_players SET gems = gems - ?, ledger_seq = ledger_seq + 1 WHERE player_id = ? AND gems >= ?",
                 {cost, playerId, cost});
  // With 30 gems and a cost of 50 no row matches, so nothing is written to the ledger. A player
  // without a row also ends here, whereas Credit throws for that.
  if (changed != 1) return std::nullopt;
  return RecordChange(tx, playerId, -cost, reason, nowMs);
}

std::int64_t GemWallet::Balance(Transaction& tx, const std::string& playerId) {
  const auto row = tx.QueryOne("SELECT gems FROM fn_players WHERE player_id = ?", {playerId});
  // A missing row reads as 0, so this can be called before the player's row exists.
  return row ? row->Int(0) : 0;
}

}  // namespace backend::server::functions
