#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "backend/server/storage/DbError.h"
#include "backend/server/storage/Transaction.h"

namespace backend::server {

struct DatabaseOptions {
  int poolSize = 8;          // connections kept open; a transaction waits for a free one
  int maxAttempts = 12;      // runs of a transaction body before a retryable failure is given up
  int busyTimeoutMs = 5000;  // SQLite: how long one statement waits for a lock
};

// The server's database: "sqlite:PATH" (one file, WAL mode) or "postgresql://..." (libpq).
//
//   db->WithTransaction([&](Transaction& tx) {
//     auto row = tx.QueryOne("SELECT value FROM player_data WHERE player_id = ? AND data_key = ?", {id, key});
//     tx.Execute("UPDATE ...", {...});
//     return result;
//   });
//
// The body runs inside one transaction (SERIALIZABLE on PostgreSQL, BEGIN IMMEDIATE on SQLite) and is run again
// from the start when the database reports a serialization failure, a deadlock, a busy lock or a unique key
// raced by a concurrent transaction; so the body must keep its effects inside the transaction (check before
// insert, then insert). An exception of any other kind rolls back and propagates; nothing is retried then.
// WithReadTransaction is the same for bodies that only read (a consistent snapshot, no write lock).
// WithSingleRead is for a body that runs one read statement, which always sees one snapshot: PostgreSQL runs it
// alone, as a transaction of its own, sparing BEGIN and COMMIT (a body that ran more statements would see a
// snapshot per statement). On SQLite it is a read transaction.
//
// Migrations: every file "NNN_name.sql" in a folder named "migrations" under backend/server/ is compiled into
// the server and applied once, in number order, at start (Migrate). A step that needs engine-specific SQL
// ships "NNN_name.sqlite.sql" and "NNN_name.postgresql.sql" instead. Numbers 1-99 are the core's, 100 and up
// the server functions'. Applied numbers are kept in the table schema_migrations; concurrent instances
// starting together apply each step once.
class Database {
 public:
  virtual ~Database() = default;

  // Throws DbError (Kind::Connection) when the URL is malformed or the database cannot be opened.
  static std::unique_ptr<Database> Open(const std::string& url, const DatabaseOptions& options = {});

  template <class Fn>
  auto WithTransaction(Fn&& body) {
    return Run(std::forward<Fn>(body), false);
  }
  template <class Fn>
  auto WithReadTransaction(Fn&& body) {
    return Run(std::forward<Fn>(body), true);
  }
  template <class Fn>
  auto WithSingleRead(Fn&& body) {
    using Result = std::invoke_result_t<Fn&, Transaction&>;
    std::optional<Result> result;
    RunSingleRead([&](Transaction& tx) { result.emplace(body(tx)); });
    return std::move(*result);
  }

  // Applies the migrations not yet applied; answers how many ran.
  int Migrate();

  [[nodiscard]] virtual SqlEngine Engine() const = 0;

 protected:
  // Runs body in a transaction with the retry rule above.
  virtual void RunTransaction(const std::function<void(Transaction&)>& body, bool readOnly) = 0;
  // Runs a body of one read statement (see WithSingleRead).
  virtual void RunSingleRead(const std::function<void(Transaction&)>& body) { RunTransaction(body, true); }
  // In one write transaction: runs gate, then, when it answered true, the script of several statements
  // (a migration step). Not retried: migrations run once at start.
  virtual void RunScript(const std::string& script, const std::function<bool(Transaction&)>& gate) = 0;
  // Serialises concurrent Migrate calls of several processes (a PostgreSQL advisory lock; nothing on SQLite,
  // whose write lock already does it).
  virtual void LockMigrations(bool lock) = 0;

 private:
  template <class Fn>
  auto Run(Fn&& body, bool readOnly) {
    using Result = std::invoke_result_t<Fn&, Transaction&>;
    if constexpr (std::is_void_v<Result>) {
      RunTransaction([&](Transaction& tx) { body(tx); }, readOnly);
    } else {
      std::optional<Result> result;
      RunTransaction([&](Transaction& tx) { result.emplace(body(tx)); }, readOnly);
      return std::move(*result);
    }
  }
};

}  // namespace backend::server
