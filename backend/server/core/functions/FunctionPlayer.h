#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "backend/server/core/ServerContext.h"
#include "backend/server/storage/Transaction.h"

namespace backend::server::functions {

// The player's row of function state (table fn_players).
class FunctionPlayer {
 public:
  // Creates the row when missing and takes its write lock for the rest of the transaction, so that two
  // requests of one player (two devices, a retried claim) apply their rules one after the other. On
  // PostgreSQL the loser of a race gets a serialization failure and its transaction runs again.
  static void Lock(Transaction& tx, const std::string& playerId);

  // Runs body(tx, nowMs) in a write transaction that holds the player's lock.
  template <class Body>
  static auto Locked(const ServerContext& server, const std::string& playerId, Body&& body) {
    return server.database.WithTransaction([&](Transaction& tx) {
      UseRowLocking(tx);
      const std::int64_t now = server.clock.NowMs(tx);
      Lock(tx, playerId);
      return body(tx, now);
    });
  }

  // The rules of the functions are serialised by the player's row lock, which is all the isolation they need.
  // PostgreSQL's serializable mode adds predicate locks on whole index pages, so requests of different players
  // whose rows share a page abort each other and, under load, run out of retries; these transactions run at
  // READ COMMITTED instead. Must be the transaction's first statement.
  static void UseRowLocking(Transaction& tx);

  // Requests that find nothing due (already claimed today, already rated, a balance short of the price) are
  // answered from a read transaction first, without the lock, so that repeated and raced requests do not
  // queue behind each other or exhaust the retries; the write path checks again under the lock.
  // This reads one integer column of the player's row; nullopt when the row or the value is missing.
  static std::optional<std::int64_t> Peek(Transaction& tx, const std::string& playerId, std::string_view selectSql);
};

}  // namespace backend::server::functions
