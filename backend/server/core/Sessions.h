#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "backend/server/storage/Transaction.h"

namespace backend::server {

// Session tickets: 32 random bytes (Base64url) handed to the client once; the database keeps only their
// SHA-256 and an expiry. A ticket is never logged.
class Sessions {
 public:
  // A new ticket for the player, valid for lifetimeSeconds; also drops the player's expired tickets.
  static std::string Issue(Transaction& tx, const std::string& playerId, std::int64_t nowMs,
                           std::int64_t lifetimeSeconds);
  // The player the ticket belongs to, when it exists and has not expired.
  static std::optional<std::string> Resolve(Transaction& tx, const std::string& ticket, std::int64_t nowMs);

  struct Stored {
    std::string playerId;
    std::int64_t expiresMs = 0;
  };
  // The stored session of a ticket, expired or not.
  static std::optional<Stored> Find(Transaction& tx, const std::string& ticket);
};

}  // namespace backend::server
