#include "backend/server/storage/PostgresDatabase.h"

#include "backend/server/storage/PostgresConnection.h"
#include "backend/server/storage/RetryPolicy.h"

namespace backend::server {

namespace {

// Any fixed number: the advisory lock that serialises migrations of instances starting together.
constexpr const char* kMigrationLock = "7301940551";

void RollbackQuietly(PostgresConnection& connection) {
  if (connection.BeginPending()) {
    connection.DropPendingBegin();
    return;
  }
  try {
    connection.ExecScript("ROLLBACK");
  } catch (const DbError&) {
  }
}

// False when the connection is lost and could not be made again (after the back-off: try again); throws once the
// attempts are used up.
bool Connected(PostgresConnection& connection, int attempt, int maxAttempts) {
  if (!connection.IsBroken() || connection.Reconnect()) return true;
  if (attempt >= maxAttempts) throw DbError(DbError::Kind::Connection, "PostgreSQL connection lost");
  BackOffBeforeRetry(attempt);
  return false;
}

}  // namespace

PostgresDatabase::PostgresDatabase(const std::string& url, const DatabaseOptions& options)
    : m_Url(url), m_Options(options) {
  for (int i = 0; i < std::max(1, options.poolSize); ++i) m_Pool.Add(std::make_unique<PostgresConnection>(url));
}

PostgresDatabase::~PostgresDatabase() = default;

void PostgresDatabase::RunTransaction(const std::function<void(Transaction&)>& body, bool readOnly) {
  auto connection = m_Pool.Acquire();
  for (int attempt = 1;; ++attempt) {
    if (!Connected(*connection, attempt, m_Options.maxAttempts)) continue;
    bool open = false;
    bool committing = false;
    try {
      // The BEGIN goes out with the body's first statement; a body that ran none opened no transaction.
      connection->Begin(readOnly ? "BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY"
                                 : "BEGIN ISOLATION LEVEL SERIALIZABLE");
      open = true;
      body(*connection);
      if (connection->BeginPending()) {
        connection->DropPendingBegin();
        return;
      }
      committing = true;
      if (readOnly) {
        connection->CommitReadOnly();
      } else {
        connection->ExecScript("COMMIT");
      }
      return;
    } catch (const DbError& error) {
      // A failed COMMIT has already ended the transaction.
      if (open && !committing && !connection->IsBroken()) RollbackQuietly(*connection);
      // A connection lost during COMMIT may have committed: running the body again could apply it twice.
      const bool lostBeforeCommit = error.GetKind() == DbError::Kind::Connection && !committing;
      const bool retry = error.IsRetryable() || lostBeforeCommit;
      if (!retry || attempt >= m_Options.maxAttempts) throw;
      BackOffBeforeRetry(attempt);
    } catch (...) {
      if (open && !connection->IsBroken()) RollbackQuietly(*connection);
      throw;
    }
  }
}

void PostgresDatabase::RunSingleRead(const std::function<void(Transaction&)>& body) {
  auto connection = m_Pool.Acquire();
  for (int attempt = 1;; ++attempt) {
    if (!Connected(*connection, attempt, m_Options.maxAttempts)) continue;
    try {
      body(*connection);
      return;
    } catch (const DbError& error) {
      // Nothing was written: a read is safe to run again whatever went wrong on the way.
      const bool retry = error.IsRetryable() || error.GetKind() == DbError::Kind::Connection;
      if (!retry || attempt >= m_Options.maxAttempts) throw;
      BackOffBeforeRetry(attempt);
    }
  }
}

void PostgresDatabase::RunScript(const std::string& script, const std::function<bool(Transaction&)>& gate) {
  auto connection = m_Pool.Acquire();
  connection->ExecScript("BEGIN");
  try {
    if (gate(*connection)) connection->ExecScript(script);
    connection->ExecScript("COMMIT");
  } catch (...) {
    RollbackQuietly(*connection);
    throw;
  }
}

void PostgresDatabase::LockMigrations(bool lock) {
  if (lock) {
    m_MigrationLock = std::make_unique<PostgresConnection>(m_Url);
    m_MigrationLock->ExecScript(std::string("SELECT pg_advisory_lock(") + kMigrationLock + ")");
  } else if (m_MigrationLock) {
    m_MigrationLock.reset();  // closing the session releases the lock
  }
}

}  // namespace backend::server
