#include "backend/server/core/functions/FunctionPlayer.h"

namespace backend::server::functions {

void FunctionPlayer::Lock(Transaction& tx, const std::string& playerId) {
  tx.Execute("INSERT INTO fn_players (player_id) VALUES (?) ON CONFLICT (player_id) DO NOTHING", {playerId});
  tx.Execute("UPDATE fn_players SET lock_seq = lock_seq + 1 WHERE player_id = ?", {playerId});
}

}  // namespace backend::server::functions
