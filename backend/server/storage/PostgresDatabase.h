/*
 * Implements the Database hooks over a fixed pool of connections opened by the constructor. A
 * transaction, single read or script leases one connection for its whole run, retries included,
 * while the migration lock lives on a connection outside the pool.
 */
#pragma once

#include <memory>
#include <string>

#include "backend/server/storage/ConnectionPool.h"
#include "backend/server/storage/Database.h"

namespace backend::server {

class PostgresConnection;

// PostgreSQL (or a compatible distributed database) over libpq; every write transaction is SERIALIZABLE.
class PostgresDatabase final : public Database {
 public:
  PostgresDatabase(const std::string& url, const DatabaseOptions& options);
  // Defined in the source file, because destroying the pool's unique_ptrs needs the complete
  // PostgresConnection.
  ~PostgresDatabase() override;

  [[nodiscard]] SqlEngine Engine() const override { return SqlEngine::Postgres; }

 protected:
  void RunTransaction(const std::function<void(Transaction&)>& body, bool readOnly) override;
  void RunSingleRead(const std::function<void(Transaction&)>& body) override;
  void RunScript(const std::string& script, const std::function<bool(Transaction&)>& gate) override;
  void LockMigrations(bool lock) override;

 private:
  // Kept so that LockMigrations can open its own session later.
  std::string m_Url;
  DatabaseOptions m_Options;
  ConnectionPool<PostgresConnection> m_Pool;
  std::unique_ptr<PostgresConnection> m_MigrationLock;
};

}  // namespace backend::server
