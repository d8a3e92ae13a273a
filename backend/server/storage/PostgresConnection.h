#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "backend/server/storage/Transaction.h"

struct pg_conn;
struct pg_result;

namespace backend::server {

// One libpq connection with its named prepared statements; it is also the Transaction handed to a body.
class PostgresConnection final : public Transaction {
 public:
  explicit PostgresConnection(const std::string& url);
  ~PostgresConnection() override;
  PostgresConnection(const PostgresConnection&) = delete;
  PostgresConnection& operator=(const PostgresConnection&) = delete;

  std::int64_t Execute(std::string_view sql, const SqlParams& params = {}) override;
  std::vector<SqlRow> Query(std::string_view sql, const SqlParams& params = {}) override;
  [[nodiscard]] SqlEngine Engine() const override { return SqlEngine::Postgres; }
  void UseReadCommitted() override;

  // Opens a transaction with this BEGIN text, sent together with its first statement in one round trip.
  void Begin(std::string beginSql);
  // True while Begin's text has not been sent: no statement ran, so there is nothing to commit or roll back.
  [[nodiscard]] bool BeginPending() const { return !m_PendingBegin.empty(); }
  void DropPendingBegin() { m_PendingBegin.clear(); }

  // Runs SQL text without parameters (BEGIN, COMMIT, a migration script of several statements).
  void ExecScript(const std::string& sql);
  // Ends a read-only transaction without waiting for the answer: its results are all read, so nothing can go
  // wrong that the caller would act on. The connection's next use reads the answer first.
  void CommitReadOnly();
  // After a lost connection: reconnects, forgetting the prepared statements. False when that fails too.
  bool Reconnect();
  [[nodiscard]] bool IsBroken() const;

 private:
  pg_result* Run(std::string_view sql, const SqlParams& params);
  // The pending BEGIN, the statement's preparation when it is new, and the statement, in one pipeline; null
  // when the connection cannot pipeline (then only the BEGIN ran).
  pg_result* RunAfterBegin(const std::string& key, const std::string& translated, const std::string& name,
                           bool prepare, const std::vector<const char*>& values);
  [[noreturn]] void Fail(pg_result* result, std::string_view what);
  // Reads the answer of a COMMIT sent by CommitReadOnly, if one is still due.
  void Settle();

  pg_conn* m_Conn = nullptr;
  std::unordered_map<std::string, std::string> m_Prepared;  // SQL -> statement name
  std::string m_PendingBegin;
  bool m_CommitInFlight = false;
};

}  // namespace backend::server
