#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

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

  // Runs SQL text without parameters (BEGIN, COMMIT, a migration script of several statements).
  void ExecScript(const std::string& sql);
  // After a lost connection: reconnects, forgetting the prepared statements. False when that fails too.
  bool Reconnect();
  [[nodiscard]] bool IsBroken() const;

 private:
  pg_result* Run(std::string_view sql, const SqlParams& params);
  [[noreturn]] void Fail(pg_result* result, std::string_view what);

  pg_conn* m_Conn = nullptr;
  std::unordered_map<std::string, std::string> m_Prepared;  // SQL -> statement name
};

}  // namespace backend::server
