#pragma once

#include <span>
#include <string_view>

#include "backend/server/storage/Transaction.h"

namespace backend::server {

// One schema step, compiled in from backend/server/**/migrations/NNN_name[.engine].sql.
struct Migration {
  int number = 0;
  std::string_view name;
  std::string_view sqliteSql;
  std::string_view postgresSql;

  [[nodiscard]] std::string_view SqlFor(SqlEngine engine) const {
    return engine == SqlEngine::Sqlite ? sqliteSql : postgresSql;
  }
};

// Every migration of the build, in number order (generated at configure time).
std::span<const Migration> AllMigrations();

}  // namespace backend::server
