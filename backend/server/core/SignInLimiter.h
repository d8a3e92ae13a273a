#pragma once

#include <cstdint>
#include <string>

#include "backend/server/core/Config.h"
#include "backend/server/storage/Database.h"

namespace backend::server {

// Counts failed sign-ins per identity and per client address in the database (so every instance sees the
// same counts) over a fixed window; while either count is at its limit, sign-ins from there are refused.
// An empty identity counts against the address alone.
// Races between instances may let a few more through than the limits say; they bound floods, not single tries.
class SignInLimiter {
 public:
  explicit SignInLimiter(const Config::RateLimit& limits) : m_Limits(limits) {}

  // True when a sign-in for this identity from this address may be tried now.
  [[nodiscard]] bool Allows(Database& db, const std::string& identity, const std::string& address,
                            std::int64_t nowMs) const;
  // The same inside the caller's transaction (the sign-in's own, so that it costs no transaction of its own).
  [[nodiscard]] bool Allows(Transaction& tx, const std::string& identity, const std::string& address,
                            std::int64_t nowMs) const;
  void RecordFailure(Database& db, const std::string& identity, const std::string& address, std::int64_t nowMs) const;

  // New accounts are counted per address over the same window: while the count is at maxAccountsPerAddress,
  // that address signs in to existing accounts only.
  // Both inside the sign-in's transaction.
  [[nodiscard]] bool AllowsNewAccount(Transaction& tx, const std::string& address, std::int64_t nowMs) const;
  void RecordNewAccount(Transaction& tx, const std::string& address, std::int64_t nowMs) const;

 private:
  Config::RateLimit m_Limits;
};

}  // namespace backend::server
