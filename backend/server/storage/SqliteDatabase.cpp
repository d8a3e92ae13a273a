#include "backend/server/storage/SqliteDatabase.h"

#include "backend/server/storage/RetryPolicy.h"
#include "backend/server/storage/SqliteConnection.h"

namespace backend::server {

SqliteDatabase::SqliteDatabase(const std::string& path, const DatabaseOptions& options) : m_Options(options) {
  for (int i = 0; i < std::max(1, options.poolSize); ++i) {
    m_Pool.Add(std::make_unique<SqliteConnection>(path, options.busyTimeoutMs));
  }
}

SqliteDatabase::~SqliteDatabase() = default;

void SqliteDatabase::RunTransaction(const std::function<void(Transaction&)>& body, bool readOnly) {
  auto connection = m_Pool.Acquire();
  std::unique_lock writer(m_WriteMutex, std::defer_lock);
  if (!readOnly) writer.lock();
  for (int attempt = 1;; ++attempt) {
    bool open = false;
    try {
      // IMMEDIATE takes the write lock up front, so two writers never deadlock upgrading a read lock.
      connection->ExecScript(readOnly ? "BEGIN DEFERRED" : "BEGIN IMMEDIATE");
      open = true;
      body(*connection);
      connection->ExecScript("COMMIT");
      return;
    } catch (const DbError& error) {
      if (open) {
        try {
          connection->ExecScript("ROLLBACK");
        } catch (const DbError&) {
          // the failed statement already ended the transaction
        }
      }
      if (!error.IsRetryable() || attempt >= m_Options.maxAttempts) throw;
      BackOffBeforeRetry(attempt);
    } catch (...) {
      if (open) {
        try {
          connection->ExecScript("ROLLBACK");
        } catch (const DbError&) {
        }
      }
      throw;
    }
  }
}

void SqliteDatabase::RunScript(const std::string& script, const std::function<bool(Transaction&)>& gate) {
  auto connection = m_Pool.Acquire();
  const std::lock_guard writer(m_WriteMutex);
  connection->ExecScript("BEGIN IMMEDIATE");
  try {
    if (gate(*connection)) connection->ExecScript(script);
    connection->ExecScript("COMMIT");
  } catch (...) {
    try {
      connection->ExecScript("ROLLBACK");
    } catch (const DbError&) {
    }
    throw;
  }
}

}  // namespace backend::server
