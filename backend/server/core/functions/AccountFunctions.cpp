/*
 * Sets or clears the calling player's deletion mark in one locked write transaction. The timestamp
 * in players and the IsDeletingAccount value are written together, so one cannot commit without
 * the other.
 */
#include "backend/server/core/functions/AccountFunctions.h"

#include "backend/server/core/KeyValueStore.h"
#include "backend/server/core/functions/FunctionPlayer.h"

namespace backend::server::functions {

void AccountFunctions::Register(FunctionRegistry& registry) { registry.Add("MarkDeletion", MarkDeletion); }

FunctionAnswer AccountFunctions::MarkDeletion(const FunctionCall& call) {
  // Read before the transaction opens, so a missing or ill-typed argument throws without taking
  // the lock.
  const bool cancel = call.args.Bool("cancelDelete");
  FunctionPlayer::Locked(call.server, call.playerId, [&](Transaction& tx, std::int64_t now) {
    if (cancel) {
      tx.Execute("UPDATE players SET deletion_marked_ms = NULL WHERE player_id = ?", {call.playerId});
    } else {
      // Asking again keeps the first mark, so repeated taps do not push the purge back.
      tx.Execute("UPDATE players SET deletion_marked_ms = COALESCE(deletion_marked_ms, ?) WHERE player_id = ?",
                 {now, call.playerId});
    }
    // Written on repeated requests too, even when the first timestamp is kept.
    KeyValueStore::Set(tx, DataTable::ReadOnly, call.playerId, "IsDeletingAccount", cancel ? "0" : "1", now);
  });
  call.server.logger->info("player {} {} deletion", call.playerId, cancel ? "cancelled" : "asked for");
  return {};
}

}  // namespace backend::server::functions
