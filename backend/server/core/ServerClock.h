#pragma once

#include <cstdint>
#include <optional>

namespace backend::server {

class Database;
class Transaction;

// The server's clock, in UTC milliseconds. Outside test mode it is the system clock and nothing can change it.
// In test mode a frozen instant stored in the database (table server_clock) is "now" for every instance and
// for the admin tool, until it is set again or cleared; with none stored, test mode reads the system clock too.
class ServerClock {
 public:
  ServerClock(Database& database, bool testMode) : m_Database(database), m_TestMode(testMode) {}

  [[nodiscard]] bool IsTestMode() const { return m_TestMode; }
  // The current instant; in test mode this reads the database.
  [[nodiscard]] std::int64_t NowMs() const;
  [[nodiscard]] std::int64_t NowMs(Transaction& tx) const;

  // Stores (or with nullopt clears) the test clock. Only servers in test mode read it; whether the caller
  // may set it (the admin tool's "clock set" in test mode) is the caller's check.
  static void SetTestClock(Transaction& tx, std::optional<std::int64_t> unixMs);
  static std::optional<std::int64_t> ReadTestClock(Transaction& tx);

  static std::int64_t SystemNowMs();

 private:
  Database& m_Database;
  bool m_TestMode;
};

}  // namespace backend::server
