/*
 * Puts a transaction at read committed and checks that a player exists, locking the row with FOR
 * UPDATE when the engine is PostgreSQL.
 */
#include "backend/server/core/RowLocking.h"

namespace backend::server {

void RowLocking::Use(Transaction& tx) {
  tx.UseReadCommitted();
}

bool RowLocking::LockPlayer(Transaction& tx, const std::string& playerId) {
  if (tx.Engine() == SqlEngine::Postgres) {
    return tx.QueryOne("SELECT 1 FROM players WHERE player_id = ? FOR UPDATE", {playerId}).has_value();
  }
  return tx.QueryOne("SELECT 1 FROM players WHERE player_id = ?", {playerId}).has_value();
}

}  // namespace backend::server
