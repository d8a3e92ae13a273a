#pragma once

#include <mutex>
#include <string>

#include "backend/server/storage/ConnectionPool.h"
#include "backend/server/storage/Database.h"

namespace backend::server {

class SqliteConnection;

// One SQLite file in WAL mode, shared by a pool of connections (and by other processes on the same machine).
class SqliteDatabase final : public Database {
 public:
  SqliteDatabase(const std::string& path, const DatabaseOptions& options);
  ~SqliteDatabase() override;

  [[nodiscard]] SqlEngine Engine() const override { return SqlEngine::Sqlite; }

 protected:
  void RunTransaction(const std::function<void(Transaction&)>& body, bool readOnly) override;
  void RunScript(const std::string& script, const std::function<bool(Transaction&)>& gate) override;
  void LockMigrations(bool) override {}

 private:
  DatabaseOptions m_Options;
  ConnectionPool<SqliteConnection> m_Pool;
  // SQLite has one writer at a time: writers of this process queue here instead of sleeping in the busy
  // handler; the busy time-out is left for writers of other processes.
  std::mutex m_WriteMutex;
};

}  // namespace backend::server
