#pragma once

#include <functional>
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
  // Instead of checkpointing inside its commits, this connection calls `full` after a commit that leaves the
  // write-ahead log at `pages` pages or more.
  void HandOffCheckpoints(int pages, std::function<void()> full);

 private:
  sqlite3_stmt* Prepare(std::string_view sql);
  void Bind(sqlite3_stmt* statement, const SqlParams& params);
  [[noreturn]] void Fail(int rc, std::string_view what);

  sqlite3* m_Db = nullptr;
  std::unordered_map<std::string, sqlite3_stmt*> m_Statements;
  int m_CheckpointPages = 0;
  std::function<void()> m_LogFull;
};

}  // namespace backend::server
