/*
 * Keeps counters in auth_failures, one row per bucket, and compares them with the configured
 * limits. The prefixes "id:", "addr:" and "new:" keep identities, addresses and account creations
 * apart in the one table. Failures are recorded in a transaction of their own, while new accounts
 * are counted in the caller's and so vanish if it rolls back.
 */
#include "backend/server/core/SignInLimiter.h"

#include "backend/server/core/SweepChance.h"

namespace backend::server {

namespace {

// A missing row and a window that has run out both read as 0, so correctness does not depend on
// the sweep.
std::int64_t FailuresIn(Transaction& tx, const std::string& bucket, std::int64_t windowStart) {
  const auto row =
      tx.QueryOne("SELECT failures FROM auth_failures WHERE bucket = ? AND window_start_ms > ?", {bucket, windowStart});
  return row ? row->Int(0) : 0;
}

// One upsert, so concurrent failures are not lost between a read and a write. The window starts at
// its first failure and does not slide: with 600000 ms and a start at 1000000, a failure at
// 1500000 makes the count 2 and keeps the start, while one at 1600000 restarts at 1.
void Count(Transaction& tx, const std::string& bucket, std::int64_t nowMs, std::int64_t windowMs) {
  // A window that has run out starts again at this failure.
  tx.Execute(
      "INSERT INTO auth_failures (bucket, window_start_ms, failures) VALUES (?, ?, 1) "
      "ON CONFLICT (bucket) DO UPDATE SET "
      "failures = CASE WHEN auth_failures.window_start_ms > ? THEN auth_failures.failures + 1 ELSE 1 END, "
      "window_start_ms = CASE WHEN auth_failures.window_start_ms > ? THEN auth_failures.window_start_ms "
      "ELSE excluded.window_start_ms END",
      {bucket, nowMs, nowMs - windowMs, nowMs - windowMs});
}

}  // namespace

bool SignInLimiter::Allows(Database& db, const std::string& identity, const std::string& address,
                           std::int64_t nowMs) const {
  return db.WithSingleRead([&](Transaction& tx) { return Allows(tx, identity, address, nowMs); });
}

bool SignInLimiter::Allows(Transaction& tx, const std::string& identity, const std::string& address,
                           std::int64_t nowMs) const {
  const std::int64_t windowStart = nowMs - m_Limits.windowSeconds * 1000;
  const std::string addressBucket = "addr:" + address;
  // Without an identity, a shared "id:" bucket would let unrelated clients block each other.
  if (identity.empty()) return FailuresIn(tx, addressBucket, windowStart) < m_Limits.maxFailuresPerAddress;
  // Both buckets in one statement: it runs in every sign-in.
  const std::string identityBucket = "id:" + identity;
  std::int64_t identityFailures = 0;
  std::int64_t addressFailures = 0;
  for (const auto& row : tx.Query("SELECT bucket, failures FROM auth_failures WHERE bucket IN (?, ?) AND window_start_ms > ?",
                                  {identityBucket, addressBucket, windowStart})) {
    (row.Text(0) == identityBucket ? identityFailures : addressFailures) = row.Int(1);
  }
  // With a limit of 5, four failures still pass and the fifth closes the bucket until its window
  // ends.
  return identityFailures < m_Limits.maxFailuresPerIdentity && addressFailures < m_Limits.maxFailuresPerAddress;
}

void SignInLimiter::RecordFailure(Database& db, const std::string& identity, const std::string& address,
                                  std::int64_t nowMs) const {
  const std::int64_t windowMs = m_Limits.windowSeconds * 1000;
  db.WithTransaction([&](Transaction& tx) {
    if (!identity.empty()) Count(tx, "id:" + identity, nowMs, windowMs);
    Count(tx, "addr:" + address, nowMs, windowMs);
  });
  // Now and then, forget windows that have run out, so guessed identities do not pile up.
  if (SweepChance::OneIn(64)) {
    db.WithTransaction([&](Transaction& tx) {
      // The exact complement of the > tests above, so only rows that already read as 0 go, "new:"
      // buckets included.
      tx.Execute("DELETE FROM auth_failures WHERE window_start_ms <= ?", {nowMs - windowMs});
    });
  }
}

bool SignInLimiter::AllowsNewAccount(Transaction& tx, const std::string& address, std::int64_t nowMs) const {
  const std::int64_t windowStart = nowMs - m_Limits.windowSeconds * 1000;
  return FailuresIn(tx, "new:" + address, windowStart) < m_Limits.maxAccountsPerAddress;
}

void SignInLimiter::RecordNewAccount(Transaction& tx, const std::string& address, std::int64_t nowMs) const {
  Count(tx, "new:" + address, nowMs, m_Limits.windowSeconds * 1000);
}

}  // namespace backend::server
