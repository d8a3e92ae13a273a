#pragma once

#include <string>

#include "backend/server/storage/Transaction.h"

namespace backend::server {

// For write transactions whose rules are serialised by the player's own row: PostgreSQL's serializable mode
// adds predicate locks on whole index pages, so busy players whose rows share a page abort each other and,
// under load, run out of retries. Such transactions run at READ COMMITTED and take the player's row lock
// first instead. SQLite has one writer at a time and needs neither.
class RowLocking {
 public:
  // Must be the transaction's first statement.
  static void Use(Transaction& tx);
  // Holds the player's row (table players) for the rest of the transaction; false when there is no such player.
  static bool LockPlayer(Transaction& tx, const std::string& playerId);
};

}  // namespace backend::server
