#pragma once

#include <string>

#include "backend/server/storage/Transaction.h"

namespace backend::server::functions {

// The player's row of function state (table fn_players).
class FunctionPlayer {
 public:
  // Creates the row when missing and takes its write lock for the rest of the transaction, so that two
  // requests of one player (two devices, a retried claim) apply their rules one after the other. On
  // PostgreSQL the loser of a race gets a serialization failure and its transaction runs again.
  static void Lock(Transaction& tx, const std::string& playerId);
};

}  // namespace backend::server::functions
