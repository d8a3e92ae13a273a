#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "backend/server/storage/SqlValue.h"

namespace backend::server {

enum class SqlEngine { Sqlite, Postgres };

// An open transaction on one connection. SQL is written once for both engines:
//  - parameters are "?" (translated to $1, $2, ... for PostgreSQL); values are always bound, never spliced;
//  - every statement is prepared once per connection and reused;
//  - portable SQL only: BIGINT/TEXT/DOUBLE PRECISION columns, INSERT ... ON CONFLICT (...) DO UPDATE/NOTHING,
//    RETURNING, COALESCE; no AUTOINCREMENT/SERIAL (ids are made by the caller);
//  - where PostgreSQL cannot infer a parameter's type (arithmetic on it, SELECT ?), write CAST(? AS BIGINT).
class Transaction {
 public:
  virtual ~Transaction() = default;

  // Runs a statement; answers the number of rows it changed.
  virtual std::int64_t Execute(std::string_view sql, const SqlParams& params = {}) = 0;
  virtual std::vector<SqlRow> Query(std::string_view sql, const SqlParams& params = {}) = 0;
  // The first row, if any.
  std::optional<SqlRow> QueryOne(std::string_view sql, const SqlParams& params = {});

  [[nodiscard]] virtual SqlEngine Engine() const = 0;

  // PostgreSQL: runs this transaction at READ COMMITTED instead (before its first statement). SQLite has one
  // writer at a time and ignores it.
  virtual void UseReadCommitted() {}
};

}  // namespace backend::server
