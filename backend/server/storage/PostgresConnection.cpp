/*
 * Runs SQL over one libpq connection and turns the answers into rows or DbErrors. Execute and
 * Query both go through Run, which prepares a new SQL text on first use and afterwards calls it by
 * name. Begin sends nothing itself: its text waits in m_PendingBegin until Run pipelines it with
 * the first statement. CommitReadOnly leaves an answer unread, so the methods that send SQL call
 * Settle first. Nothing here locks, so one thread at a time may use a connection.
 */
#include "backend/server/storage/PostgresConnection.h"

#include <libpq-fe.h>
#include <spdlog/spdlog.h>

#include <cstdio>
#include <cstring>
#include <memory>

#include "backend/server/storage/DbError.h"
#include "backend/server/storage/SqlDialect.h"

namespace backend::server {

namespace {

// Type oids of the built-in types we read as numbers.
constexpr Oid kBool = 16;
constexpr Oid kInt8 = 20;
constexpr Oid kInt2 = 21;
constexpr Oid kInt4 = 23;
constexpr Oid kFloat4 = 700;
constexpr Oid kFloat8 = 701;

struct ResultFree {
  void operator()(PGresult* r) const { PQclear(r); }
};
using ResultPtr = std::unique_ptr<PGresult, ResultFree>;

// The connection is checked first, since a lost one may leave no result or a result without an
// SQLSTATE. Among the states, 40001 is a serialization failure, 40P01 a deadlock and 23505 a
// unique violation.
DbError::Kind KindOf(const PGresult* result, const PGconn* conn) {
  if (PQstatus(conn) != CONNECTION_OK) return DbError::Kind::Connection;
  const char* state = result != nullptr ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
  if (state == nullptr) return DbError::Kind::Other;
  if (std::strcmp(state, "40001") == 0 || std::strcmp(state, "40P01") == 0) return DbError::Kind::Retryable;
  if (std::strcmp(state, "23505") == 0) return DbError::Kind::UniqueViolation;
  return DbError::Kind::Other;
}

}  // namespace

PostgresConnection::PostgresConnection(const std::string& url) {
  m_Conn = PQconnectdb(url.c_str());
  if (m_Conn == nullptr || PQstatus(m_Conn) != CONNECTION_OK) {
    // The message names host and database, never the password.
    const std::string message = m_Conn != nullptr ? PQerrorMessage(m_Conn) : "out of memory";
    // libpq wants a failed connection object freed too, and the destructor will not do it, because
    // it does not run when the constructor throws.
    PQfinish(m_Conn);
    m_Conn = nullptr;
    throw DbError(DbError::Kind::Connection, "cannot connect to PostgreSQL: " + message);
  }
  // Notices go to the log, not to standard error.
  PQsetNoticeProcessor(
      m_Conn, [](void*, const char* message) { spdlog::debug("postgresql notice: {}", message); }, nullptr);
  ExecScript("SET client_min_messages = warning");
}

PostgresConnection::~PostgresConnection() { PQfinish(m_Conn); }

bool PostgresConnection::IsBroken() const { return PQstatus(m_Conn) != CONNECTION_OK; }

bool PostgresConnection::Reconnect() {
  // Prepared statements live in the server's session, so their names mean nothing after PQreset.
  // The answer to an unread COMMIT is lost with the old session as well.
  m_Prepared.clear();
  m_CommitInFlight = false;
  PQreset(m_Conn);
  return PQstatus(m_Conn) == CONNECTION_OK;
}

// Takes ownership of the result, so callers must not clear it. With null, the message comes from
// the connection, and the kind is Connection or Other depending on its status.
void PostgresConnection::Fail(PGresult* result, std::string_view what) {
  const ResultPtr owned(result);
  const DbError::Kind kind = KindOf(result, m_Conn);
  std::string message = result != nullptr ? PQresultErrorMessage(result) : PQerrorMessage(m_Conn);
  while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.pop_back();
  throw DbError(kind, std::string(what) + ": " + message);
}

void PostgresConnection::ExecScript(const std::string& sql) {
  Settle();
  // For a text of several statements PQexec returns the last result, but it stops at the first
  // error, so checking this one result covers the whole script.
  PGresult* result = PQexec(m_Conn, sql.c_str());
  const auto status = PQresultStatus(result);
  if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) Fail(result, "PostgreSQL");
  PQclear(result);
}

// PostgreSQL accepts a new isolation level only before the transaction's first query, so a body
// must call this before its other statements. While the BEGIN is still pending, swapping its text
// saves a round trip.
void PostgresConnection::UseReadCommitted() {
  if (BeginPending()) {
    m_PendingBegin = "BEGIN ISOLATION LEVEL READ COMMITTED";
  } else {
    ExecScript("SET TRANSACTION ISOLATION LEVEL READ COMMITTED");
  }
}

void PostgresConnection::Begin(std::string beginSql) {
  Settle();
  m_PendingBegin = std::move(beginSql);
}

void PostgresConnection::CommitReadOnly() {
  Settle();
  if (PQsendQuery(m_Conn, "COMMIT") == 1) {
    m_CommitInFlight = true;
  } else {
    ExecScript("COMMIT");
  }
}

void PostgresConnection::Settle() {
  if (!m_CommitInFlight) return;
  m_CommitInFlight = false;
  // libpq marks the end of a command with a null result and accepts no new command before that, so
  // the loop must read up to it. A failure is just logged, because the transaction's caller has
  // already gone on.
  while (PGresult* result = PQgetResult(m_Conn)) {
    if (PQresultStatus(result) != PGRES_COMMAND_OK) {
      spdlog::warn("postgresql: a read-only commit failed: {}", PQresultErrorMessage(result));
    }
    PQclear(result);
  }
}

// The caller owns the returned result. The cache is keyed by the SQL as written with "?", so the
// translation is needed just for a text not seen before.
PGresult* PostgresConnection::Run(std::string_view sql, const SqlParams& params) {
  Settle();
  const std::string key(sql);
  auto it = m_Prepared.find(key);
  const bool prepare = it == m_Prepared.end();
  // With two statements cached, the next new text is named "s3".
  const std::string name = prepare ? "s" + std::to_string(m_Prepared.size() + 1) : it->second;
  const std::string translated = prepare ? ToPostgresPlaceholders(sql) : std::string();
  std::vector<std::string> texts(params.size());
  // These point into texts, which has its full size from the start so that the pointers stay
  // valid. An entry left null is sent as SQL NULL.
  std::vector<const char*> values(params.size(), nullptr);
  for (std::size_t i = 0; i < params.size(); ++i) {
    if (const auto* v = std::get_if<std::int64_t>(&params[i])) {
      texts[i] = std::to_string(*v);
    } else if (const auto* d = std::get_if<double>(&params[i])) {
      char buffer[40];
      // Seventeen significant digits bring a double back unchanged from its text form.
      std::snprintf(buffer, sizeof buffer, "%.17g", *d);
      texts[i] = buffer;
    } else if (const auto* s = std::get_if<std::string>(&params[i])) {
      // libpq takes C strings: a U+0000 would silently cut the text (a key "a\0b" would overwrite "a").
      if (s->find('\0') != std::string::npos) {
        throw DbError(DbError::Kind::Other, "a text parameter holds U+0000, which PostgreSQL cannot store");
      }
      texts[i] = *s;
    } else {
      continue;  // NULL
    }
    values[i] = texts[i].c_str();
  }
  if (BeginPending()) {
    if (PGresult* result = RunAfterBegin(key, translated, name, prepare, values)) return result;
  }
  if (prepare) {
    // No parameter types are given, so the server infers them from the SQL.
    PGresult* prepared = PQprepare(m_Conn, name.c_str(), translated.c_str(), 0, nullptr);
    if (PQresultStatus(prepared) != PGRES_COMMAND_OK) Fail(prepared, "prepare");
    PQclear(prepared);
    m_Prepared.emplace(key, name);
  }
  // The final 0 asks for results in text form, which Query relies on when it parses them.
  PGresult* result =
      PQexecPrepared(m_Conn, name.c_str(), static_cast<int>(values.size()), values.data(), nullptr, nullptr, 0);
  const auto status = PQresultStatus(result);
  if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) Fail(result, "execute");
  return result;
}

PGresult* PostgresConnection::RunAfterBegin(const std::string& key, const std::string& translated,
                                            const std::string& name, bool prepare,
                                            const std::vector<const char*>& values) {
  const std::string begin = std::move(m_PendingBegin);
  // Cleared before anything is sent, so that BeginPending is false even if sending fails and the
  // rollback then really issues a ROLLBACK.
  m_PendingBegin.clear();
  if (PQenterPipelineMode(m_Conn) != 1) {
    ExecScript(begin);
    return nullptr;  // the statement goes the usual way
  }
  const int count = static_cast<int>(values.size());
  // A pipeline uses the extended query protocol, hence this call although BEGIN has no parameters.
  bool sent = PQsendQueryParams(m_Conn, begin.c_str(), 0, nullptr, nullptr, nullptr, nullptr, 0) == 1;
  if (sent && prepare) sent = PQsendPrepare(m_Conn, name.c_str(), translated.c_str(), 0, nullptr) == 1;
  if (sent) sent = PQsendQueryPrepared(m_Conn, name.c_str(), count, values.data(), nullptr, nullptr, 0) == 1;
  if (sent) sent = PQpipelineSync(m_Conn) == 1;
  // Each command's result is followed by a null; the sync's result ends the pipeline.
  std::vector<ResultPtr> results;
  // A new statement yields three results (BEGIN, prepare, execute), a known one two.
  const int commands = prepare ? 3 : 2;
  for (int i = 0; sent && i < commands; ++i) {
    ResultPtr result(PQgetResult(m_Conn));
    if (result == nullptr) break;
    while (PGresult* extra = PQgetResult(m_Conn)) PQclear(extra);
    results.push_back(std::move(result));
  }
  // PQexitPipelineMode refuses while results are outstanding, so everything up to the sync is
  // read, errors included.
  while (PGresult* rest = PQgetResult(m_Conn)) {
    const bool synced = PQresultStatus(rest) == PGRES_PIPELINE_SYNC;
    PQclear(rest);
    if (synced) break;
  }
  PQexitPipelineMode(m_Conn);
  // Too few results mean that sending failed or the connection broke, so the error is taken from
  // the connection.
  if (results.size() != static_cast<std::size_t>(commands)) Fail(nullptr, "execute");
  const auto failed = [](const ResultPtr& r) {
    const auto status = PQresultStatus(r.get());
    return status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK;
  };
  // After a failed command the server skips the rest up to the sync, and those come back as
  // aborted. Going in order therefore throws the command that really failed, not one that was
  // skipped.
  for (auto& result : results) {
    if (failed(result)) Fail(result.release(), "execute");
  }
  if (prepare) m_Prepared.emplace(key, name);
  // The last result belongs to the statement itself; the others are freed with the vector.
  return results.back().release();
}

std::int64_t PostgresConnection::Execute(std::string_view sql, const SqlParams& params) {
  const ResultPtr result(Run(sql, params));
  const char* changed = PQcmdTuples(result.get());
  // PQcmdTuples gives an empty string for commands that count no rows, such as CREATE TABLE; that
  // becomes 0.
  return changed != nullptr && *changed != '\0' ? std::stoll(changed) : 0;
}

std::vector<SqlRow> PostgresConnection::Query(std::string_view sql, const SqlParams& params) {
  const ResultPtr result(Run(sql, params));
  const int rowCount = PQntuples(result.get());
  const int columns = PQnfields(result.get());
  std::vector<SqlRow> rows;
  rows.reserve(static_cast<std::size_t>(rowCount));
  for (int r = 0; r < rowCount; ++r) {
    std::vector<SqlValue> values;
    values.reserve(static_cast<std::size_t>(columns));
    for (int c = 0; c < columns; ++c) {
      if (PQgetisnull(result.get(), r, c) != 0) {
        values.emplace_back(std::monostate{});
        continue;
      }
      const char* text = PQgetvalue(result.get(), r, c);
      switch (PQftype(result.get(), c)) {
        case kInt8:
        case kInt4:
        case kInt2:
          values.emplace_back(std::int64_t{std::stoll(text)});
          break;
        case kFloat4:
        case kFloat8:
          values.emplace_back(std::stod(text));
          break;
        case kBool:
          // A boolean arrives as "t" or "f" and is stored as 1 or 0.
          values.emplace_back(std::int64_t{text[0] == 't' ? 1 : 0});
          break;
        default:
          // Types not listed above stay text. PostgreSQL's SUM over a BIGINT column is numeric,
          // for example, so it arrives here as "42" and SqlRow::Int parses it later.
          values.emplace_back(std::string(text, static_cast<std::size_t>(PQgetlength(result.get(), r, c))));
      }
    }
    rows.emplace_back(std::move(values));
  }
  return rows;
}

}  // namespace backend::server
