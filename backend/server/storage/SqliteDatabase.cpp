/*
 * Routes transactions to connections: reads borrow one from the pool, while writes and scripts
 * wait for a turn on the single writer. RunOn then wraps the body in BEGIN and COMMIT, rolling
 * back on failure and repeating it on retryable errors. Commits that leave the log long nudge the
 * checkpointer, which works on its own connection.
 */
#include "backend/server/storage/SqliteDatabase.h"

#include "backend/server/storage/RetryPolicy.h"
#include "backend/server/storage/SqliteConnection.h"

namespace backend::server {

SqliteDatabase::SqliteDatabase(const std::string& path, const DatabaseOptions& options)
    : m_Options(options), m_Writer(std::make_unique<SqliteConnection>(path, options.busyTimeoutMs)) {
  // The writer (first) has set WAL mode, so the checkpointer's connection finds it.
  m_Checkpointer = std::make_unique<WalCheckpointer>(path, options.busyTimeoutMs);
  m_Writer->HandOffCheckpoints(WalCheckpointer::kPages, [this] { m_Checkpointer->Nudge(); });
  // A pool size of 0 or less still gives one reader, as reads have no other connection to run on.
  for (int i = 0; i < std::max(1, options.poolSize); ++i) {
    m_Readers.Add(std::make_unique<SqliteConnection>(path, options.busyTimeoutMs, true));
  }
}

// Defined here, where SqliteConnection is a complete type. Members go in reverse order of
// declaration, so the writer is gone before the checkpointer it nudges.
SqliteDatabase::~SqliteDatabase() = default;

void SqliteDatabase::RunTransaction(const std::function<void(Transaction&)>& body, bool readOnly) {
  if (readOnly) {
    auto reader = m_Readers.Acquire();
    return RunOn(*reader, body, true);
  }
  // The turn spans all attempts and the pauses between them, so a retried write keeps its place.
  const WriteQueue::Turn turn(m_WriteQueue);
  RunOn(*m_Writer, body, false);
}

// The body may run several times and must tolerate starting over. With maxAttempts at 3, the third
// retryable failure is thrown to the caller.
void SqliteDatabase::RunOn(SqliteConnection& connection, const std::function<void(Transaction&)>& body,
                           bool readOnly) {
  for (int attempt = 1;; ++attempt) {
    // Stays false when BEGIN itself fails, as there is then nothing to roll back. A failed COMMIT
    // does reach the rollback.
    bool open = false;
    try {
      // IMMEDIATE takes the write lock up front, so two writers never deadlock upgrading a read lock.
      connection.ExecScript(readOnly ? "BEGIN DEFERRED" : "BEGIN IMMEDIATE");
      open = true;
      body(connection);
      connection.ExecScript("COMMIT");
      return;
    } catch (const DbError& error) {
      if (open) {
        try {
          connection.ExecScript("ROLLBACK");
        } catch (const DbError&) {
          // the failed statement already ended the transaction
        }
      }
      if (!error.IsRetryable() || attempt >= m_Options.maxAttempts) throw;
      BackOffBeforeRetry(attempt);
    } catch (...) {
      if (open) {
        try {
          connection.ExecScript("ROLLBACK");
        } catch (const DbError&) {
        }
      }
      throw;
    }
  }
}

// The gate runs under the same write lock as the script, so no other process can change what it
// checked before the script runs. A false answer commits without the script. The script must not
// contain its own BEGIN, which SQLite refuses inside a transaction.
void SqliteDatabase::RunScript(const std::string& script, const std::function<bool(Transaction&)>& gate) {
  const WriteQueue::Turn turn(m_WriteQueue);
  SqliteConnection& connection = *m_Writer;
  connection.ExecScript("BEGIN IMMEDIATE");
  try {
    if (gate(connection)) connection.ExecScript(script);
    connection.ExecScript("COMMIT");
  } catch (...) {
    try {
      connection.ExecScript("ROLLBACK");
    } catch (const DbError&) {
    }
    throw;
  }
}

}  // namespace backend::server
