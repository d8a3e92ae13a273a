/*
 * Wraps one SQLite handle: statements are compiled once, kept in a map by their SQL text, and lent
 * to each Execute or Query call. Both calls take the same path: Prepare, a StatementReset guard,
 * Bind, then stepping until SQLite reports the end. Failures become DbError, whose kind tells the
 * caller whether a retry can help. The handle is opened with NOMUTEX, so callers must keep two
 * threads from using one connection at once.
 */
#include "backend/server/storage/SqliteConnection.h"

#include <sqlite3.h>

#include "backend/server/storage/DbError.h"

namespace backend::server {

namespace {

// The low byte of an extended code is its primary code: SQLITE_BUSY_SNAPSHOT is 517, and 517 &
// 0xFF gives 5, SQLITE_BUSY, so it counts as retryable. The unique check compares the whole code,
// because the primary SQLITE_CONSTRAINT also covers foreign key and NOT NULL failures.
DbError::Kind KindOf(int rc) {
  const int primary = rc & 0xFF;
  if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) return DbError::Kind::Retryable;
  if (rc == SQLITE_CONSTRAINT_UNIQUE || rc == SQLITE_CONSTRAINT_PRIMARYKEY) return DbError::Kind::UniqueViolation;
  return DbError::Kind::Other;
}

// Resets a statement when the call that used it returns, whatever happens.
class StatementReset {
 public:
  explicit StatementReset(sqlite3_stmt* statement) : m_Statement(statement) {}
  StatementReset(const StatementReset&) = delete;
  StatementReset& operator=(const StatementReset&) = delete;
  ~StatementReset() {
    sqlite3_reset(m_Statement);
    // A reset keeps the bound values; clearing them stops a cached statement from holding on to
    // old text until its next use.
    sqlite3_clear_bindings(m_Statement);
  }

 private:
  sqlite3_stmt* m_Statement;
};

}  // namespace

SqliteConnection::SqliteConnection(const std::string& path, int busyTimeoutMs, bool readOnly) {
  const int rc =
      sqlite3_open_v2(path.c_str(), &m_Db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    // SQLite usually hands back a handle even when opening fails, and it must still be closed. The
    // message is copied first because it belongs to that handle.
    const std::string message = m_Db != nullptr ? sqlite3_errmsg(m_Db) : "out of memory";
    sqlite3_close(m_Db);
    m_Db = nullptr;
    throw DbError(DbError::Kind::Connection, "cannot open SQLite database " + path + ": " + message);
  }
  // KindOf needs extended codes: without them a duplicate key arrives as plain SQLITE_CONSTRAINT
  // and is reported as Other.
  sqlite3_extended_result_codes(m_Db, 1);
  sqlite3_busy_timeout(m_Db, busyTimeoutMs);
  try {
    ExecScript("PRAGMA journal_mode=WAL");
    ExecScript("PRAGMA synchronous=NORMAL");
    ExecScript("PRAGMA foreign_keys=ON");
    if (readOnly) ExecScript("PRAGMA query_only=ON");
  } catch (...) {
    // A constructor that throws gets no destructor call, so the handle is closed here.
    sqlite3_close(m_Db);
    m_Db = nullptr;
    throw;
  }
}

// The hook keeps a pointer to this object and runs on the committing thread, so `full` must be
// quick. With `pages` at 1000, a commit leaving 999 pages stays silent and one leaving 1000 calls
// it, as does each later commit while the log is still that long.
void SqliteConnection::HandOffCheckpoints(int pages, std::function<void()> full) {
  m_CheckpointPages = pages;
  m_LogFull = std::move(full);
  // Setting a hook of our own also ends SQLite's automatic checkpoints on this connection.
  sqlite3_wal_hook(
      m_Db,
      [](void* self, sqlite3*, const char*, int logPages) {
        auto& connection = *static_cast<SqliteConnection*>(self);
        if (logPages >= connection.m_CheckpointPages) connection.m_LogFull();
        return SQLITE_OK;
      },
      this);
}

SqliteConnection::~SqliteConnection() {
  // Statements go first: sqlite3_close refuses to close a handle that still has unfinalized ones.
  for (auto& [sql, statement] : m_Statements) sqlite3_finalize(statement);
  sqlite3_close(m_Db);
}

void SqliteConnection::Fail(int rc, std::string_view what) {
  throw DbError(KindOf(rc), std::string(what) + ": " + sqlite3_errmsg(m_Db));
}

// Statements run in turn up to the first failure. Those already done stay done unless a
// surrounding transaction is rolled back.
void SqliteConnection::ExecScript(const std::string& sql) {
  char* error = nullptr;
  const int rc = sqlite3_exec(m_Db, sql.c_str(), nullptr, nullptr, &error);
  if (rc != SQLITE_OK) {
    const std::string message = error != nullptr ? error : "error";
    sqlite3_free(error);
    throw DbError(KindOf(rc), "SQLite: " + message);
  }
}

// The map owns the statement, so callers must not finalize it. Nothing is evicted before the
// destructor; SQL text that varies with its values would add an entry per variant. Only the first
// statement of the text is compiled, so multi-statement scripts belong in ExecScript.
sqlite3_stmt* SqliteConnection::Prepare(std::string_view sql) {
  const auto it = m_Statements.find(std::string(sql));
  if (it != m_Statements.end()) return it->second;
  sqlite3_stmt* statement = nullptr;
  const int rc = sqlite3_prepare_v3(m_Db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                                    &statement, nullptr);
  if (rc != SQLITE_OK) Fail(rc, "prepare");
  m_Statements.emplace(std::string(sql), statement);
  return statement;
}

void SqliteConnection::Bind(sqlite3_stmt* statement, const SqlParams& params) {
  // SQLite reads an unbound parameter as NULL, so a short list would otherwise run with wrong data
  // instead of failing.
  if (static_cast<int>(params.size()) != sqlite3_bind_parameter_count(statement)) {
    throw DbError(DbError::Kind::Other, "parameter count does not match the statement");
  }
  for (std::size_t i = 0; i < params.size(); ++i) {
    // SQLite numbers parameters from 1: params[0] binds to index 1.
    const int index = static_cast<int>(i) + 1;
    int rc = SQLITE_OK;
    if (const auto* v = std::get_if<std::int64_t>(&params[i])) {
      rc = sqlite3_bind_int64(statement, index, *v);
    } else if (const auto* d = std::get_if<double>(&params[i])) {
      rc = sqlite3_bind_double(statement, index, *d);
    } else if (const auto* s = std::get_if<std::string>(&params[i])) {
      // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's string need not outlive this
      // call.
      rc = sqlite3_bind_text(statement, index, s->data(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
    } else {
      rc = sqlite3_bind_null(statement, index);
    }
    if (rc != SQLITE_OK) Fail(rc, "bind");
  }
}

std::int64_t SqliteConnection::Execute(std::string_view sql, const SqlParams& params) {
  sqlite3_stmt* statement = Prepare(sql);
  const StatementReset reset(statement);
  Bind(statement, params);
  int rc = SQLITE_ROW;
  // Rows from a RETURNING clause are stepped over and dropped, so that the statement runs to its
  // end.
  while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
  }
  if (rc != SQLITE_DONE) Fail(rc, "execute");
  return sqlite3_changes64(m_Db);
}

// All rows are copied out before the statement is reset, so a caller can run the same SQL again
// while walking through the result.
std::vector<SqlRow> SqliteConnection::Query(std::string_view sql, const SqlParams& params) {
  sqlite3_stmt* statement = Prepare(sql);
  const StatementReset reset(statement);
  Bind(statement, params);
  std::vector<SqlRow> rows;
  const int columns = sqlite3_column_count(statement);
  int rc = SQLITE_ROW;
  while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
    std::vector<SqlValue> values;
    values.reserve(static_cast<std::size_t>(columns));
    for (int c = 0; c < columns; ++c) {
      // SQLite types each value, not the column, so one column may give an integer in one row and
      // text in the next.
      switch (sqlite3_column_type(statement, c)) {
        case SQLITE_INTEGER:
          values.emplace_back(std::int64_t{sqlite3_column_int64(statement, c)});
          break;
        case SQLITE_FLOAT:
          values.emplace_back(sqlite3_column_double(statement, c));
          break;
        case SQLITE_NULL:
          values.emplace_back(std::monostate{});
          break;
        default: {
          const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, c));
          // The pointer is valid only until the next step, hence the copy. Taking the length from
          // SQLite keeps embedded zero bytes.
          values.emplace_back(std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, c))));
        }
      }
    }
    rows.emplace_back(std::move(values));
  }
  // An error halfway throws away the rows gathered so far; a caller never gets a partial result.
  if (rc != SQLITE_DONE) Fail(rc, "query");
  return rows;
}

}  // namespace backend::server
