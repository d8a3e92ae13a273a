/*
 * Chooses between the system time and a frozen instant kept in the one server_clock row with id 1.
 */
#include "backend/server/core/ServerClock.h"

#include <chrono>

#include "backend/server/storage/Database.h"

namespace backend::server {

std::int64_t ServerClock::SystemNowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

std::int64_t ServerClock::NowMs() const {
  if (!m_TestMode) return SystemNowMs();
  // Callers already inside a transaction use the other overload, which reads through theirs
  // instead of opening a second one.
  return m_Database.WithSingleRead([&](Transaction& tx) { return NowMs(tx); });
}

std::int64_t ServerClock::NowMs(Transaction& tx) const {
  if (!m_TestMode) return SystemNowMs();
  return ReadTestClock(tx).value_or(SystemNowMs());
}

void ServerClock::SetTestClock(Transaction& tx, std::optional<std::int64_t> unixMs) {
  // Clearing stores NULL in the row and does not delete it, so ReadTestClock treats a NULL and a
  // missing row alike.
  const SqlValue value = unixMs ? SqlValue(*unixMs) : kSqlNull;
  tx.Execute(
      "INSERT INTO server_clock (id, frozen_ms) VALUES (1, ?) "
      "ON CONFLICT (id) DO UPDATE SET frozen_ms = excluded.frozen_ms",
      {value});
}

std::optional<std::int64_t> ServerClock::ReadTestClock(Transaction& tx) {
  const auto row = tx.QueryOne("SELECT frozen_ms FROM server_clock WHERE id = 1");
  if (!row || row->IsNull(0)) return std::nullopt;
  return row->Int(0);
}

}  // namespace backend::server
