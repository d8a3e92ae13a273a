#pragma once

#include <memory>
#include <string>

#include "backend/server/storage/ConnectionPool.h"
#include "backend/server/storage/Database.h"
#include "backend/server/storage/WalCheckpointer.h"
#include "backend/server/storage/WriteQueue.h"

namespace backend::server {

class SqliteConnection;

// One SQLite file in WAL mode (shared with other processes on the same machine). SQLite has one writer at a
// time, so this process has one writer connection that write transactions take in turn, first come first
// served; reads run on a pool of reader connections of their own and, in WAL mode, never wait for a writer.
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
  void RunOn(SqliteConnection& connection, const std::function<void(Transaction&)>& body, bool readOnly);

  DatabaseOptions m_Options;
  // Writers of this process queue here instead of sleeping in the busy handler; the busy time-out is left
  // for writers of other processes.
  WriteQueue m_WriteQueue;
  std::unique_ptr<WalCheckpointer> m_Checkpointer;  // before the writer, which nudges it
  std::unique_ptr<SqliteConnection> m_Writer;
  ConnectionPool<SqliteConnection> m_Readers;
};

}  // namespace backend::server
