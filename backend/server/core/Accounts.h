#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "backend/protocol/AccountInfo.h"
#include "backend/server/core/Identity.h"
#include "backend/server/storage/Transaction.h"

namespace backend::server {

// Accounts and their identities, inside the caller's transaction. Errors are protocol::ApiError.
//
// Deletion mark: players.deletion_marked_ms holds when the player asked for deletion (NULL when not marked).
// Server functions set it; every sign-in clears it and, when it was set, sets the read-only key
// "IsDeletingAccount" to "0".
class Accounts {
 public:
  struct SignInOutcome {
    std::string playerId;
    bool newlyCreated = false;
  };

  // Finds the identity's player (or creates one with that identity when create is set), records the
  // login time and clears a deletion mark. AccountNotFound when unknown and create is not set.
  // mayCreate, when given, is asked only when an account would be created; false refuses the creation.
  static SignInOutcome SignIn(Transaction& tx, const Identity& identity, bool create, std::int64_t nowMs,
                              const std::function<bool()>& mayCreate = {});

  // Links the identity to the player. AccountAlreadyLinked when the player has a different identity of that
  // kind; when another player owns it, LinkedIdentifierAlreadyClaimed (devices) or LinkedAccountAlreadyClaimed
  // (game services), unless force moves it to this player. Linking what the player already has succeeds.
  static void Link(Transaction& tx, const std::string& playerId, const Identity& identity, bool force,
                   std::int64_t nowMs);

  static protocol::AccountInfo Info(Transaction& tx, const std::string& playerId);

  // Sets the display name, trimmed, after DisplayNameRules; answers the name kept. InvalidDisplayName or
  // NameNotAvailable otherwise.
  static std::string SetDisplayName(Transaction& tx, const std::string& playerId, const std::string& name,
                                    int minLength, int maxLength);

  static bool Exists(Transaction& tx, const std::string& playerId);
};

}  // namespace backend::server
