/*
 * Serialises a player's requests by writing to that player's fn_players row, and reads single
 * columns of it without that lock.
 */
#include "backend/server/core/functions/FunctionPlayer.h"

namespace backend::server::functions {

void FunctionPlayer::Lock(Transaction& tx, const std::string& playerId) {
  tx.Execute("INSERT INTO fn_players (player_id) VALUES (?) ON CONFLICT (player_id) DO NOTHING", {playerId});
  // The insert does nothing when the row exists, so this update is what locks it in every case.
  tx.Execute("UPDATE fn_players SET lock_seq = lock_seq + 1 WHERE player_id = ?", {playerId});
}

void FunctionPlayer::UseRowLocking(Transaction& tx) {
  tx.UseReadCommitted();
}

std::optional<std::int64_t> FunctionPlayer::Peek(Transaction& tx, const std::string& playerId,
                                                 std::string_view selectSql) {
  const auto row = tx.QueryOne(selectSql, {playerId});
  if (!row || row->IsNull(0)) return std::nullopt;
  return row->Int(0);
}

}  // namespace backend::server::functions
