/*
 * Open picks the engine from the URL's prefix, and Migrate brings the schema up to date through
 * that engine's virtual hooks. Migrate holds the migration lock throughout, creates the
 * bookkeeping table, then passes each step to RunScript with a gate that skips recorded numbers. A
 * failing step releases the lock and propagates, leaving the earlier steps applied.
 */
#include "backend/server/storage/Database.h"

#include <chrono>

#include "backend/server/storage/Migration.h"
#include "backend/server/storage/PostgresDatabase.h"
#include "backend/server/storage/SqliteDatabase.h"

namespace backend::server {

std::unique_ptr<Database> Database::Open(const std::string& url, const DatabaseOptions& options) {
  if (url.starts_with("sqlite:")) {
    // Skips the seven characters of the prefix: "sqlite:data/app.db" gives the path "data/app.db".
    const std::string path = url.substr(7);
    if (path.empty()) throw DbError(DbError::Kind::Connection, "sqlite URL without a path");
    return std::make_unique<SqliteDatabase>(path, options);
  }
  if (url.starts_with("postgresql://") || url.starts_with("postgres://")) {
    return std::make_unique<PostgresDatabase>(url, options);
  }
  throw DbError(DbError::Kind::Connection, "database URL must start with sqlite: or postgresql://");
}

int Database::Migrate() {
  LockMigrations(true);
  int applied = 0;
  try {
    RunScript(
        "CREATE TABLE IF NOT EXISTS schema_migrations (number BIGINT PRIMARY KEY, name TEXT NOT NULL, "
        "applied_at BIGINT NOT NULL)",
        [](Transaction&) { return true; });
    for (const Migration& step : AllMigrations()) {
      const auto now =
          std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
              .count();
      bool ran = false;
      RunScript(std::string(step.SqlFor(Engine())), [&](Transaction& tx) {
        ran = false;
        if (tx.QueryOne("SELECT 1 FROM schema_migrations WHERE number = ?", {std::int64_t{step.number}})) return false;
        // The number is recorded before the script runs but in the same transaction, so a script
        // that fails takes its record with it and the step is tried again at the next Migrate.
        tx.Execute("INSERT INTO schema_migrations (number, name, applied_at) VALUES (?, ?, ?)",
                   {std::int64_t{step.number}, std::string(step.name), std::int64_t{now}});
        ran = true;
        return true;
      });
      if (ran) ++applied;
    }
  } catch (...) {
    LockMigrations(false);
    throw;
  }
  LockMigrations(false);
  return applied;
}

}  // namespace backend::server
