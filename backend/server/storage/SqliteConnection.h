#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "backend/server/storage/Transaction.h"

struct sqlite3;
struct sqlite3_stmt;

namespace backend::server {

// One open SQLite connection with its cache of prepared statements; it is also the Transaction handed to a
// body while a transaction is open on it.
class SqliteConnection final : public Transaction {
 public:
  // A reader (readOnly) refuses every write; the one writer of a process is opened first.
  SqliteConnection(const std::string& path, int busyTimeoutMs, bool readOnly = false);
  ~SqliteConnection() override;
  SqliteConnection(const SqliteConnection&) = delete;
  SqliteConnection& operator=(const SqliteConnection&) = delete;

  std::int64_t Execute(std::string_view sql, const SqlParams& params = {}) override;
  std::vector<SqlRow> Query(std::string_view sql, const SqlParams& params = {}) override;
  [[nodiscard]] SqlEngine Engine() const override { return SqlEngine::Sqlite; }

  // Runs SQL text without parameters (BEGIN, COMMIT, a migration script).
  void ExecScript(const std::string& sql);

 private:
  sqlite3_stmt* Prepare(std::string_view sql);
  void Bind(sqlite3_stmt* statement, const SqlParams& params);
  [[noreturn]] void Fail(int rc, std::string_view what);

  sqlite3* m_Db = nullptr;
  std::unordered_map<std::string, sqlite3_stmt*> m_Statements;
};

}  // namespace backend::server
