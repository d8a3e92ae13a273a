// The storage layer on both engines: one SQL text, bound parameters, retried transactions.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <future>
#include <thread>
#include <vector>

#include "TestDatabase.h"
#include "backend/server/core/Statistics.h"
#include "backend/server/storage/SqlDialect.h"

namespace backend::test {
namespace {

using server::Transaction;

// SetUp makes a separate TestDatabase for each test, so a body may count all rows of a table
// without meeting those of another test.
class StorageTest : public ::testing::TestWithParam<Engine> {
 protected:
  void SetUp() override {
    // GTEST_SKIP returns from SetUp with m_Db still null; googletest then leaves out the body, so
    // the bodies use m_Db without a check.
    if (TestDatabase::Unavailable(GetParam())) GTEST_SKIP() << "no PostgreSQL cluster";
    m_Db = std::make_unique<TestDatabase>(GetParam());
  }
  std::unique_ptr<TestDatabase> m_Db;
};

TEST_P(StorageTest, ParametersAreBoundNeverSpliced) {
  auto& db = m_Db->Direct();
  // Pasted into the SQL text, the quote and bracket would close the value list and start a second
  // statement; bound, the whole string has to come back unchanged.
  const std::string hostile = "x'); DROP TABLE players; --";
  db.WithTransaction([&](Transaction& tx) {
    tx.Execute("INSERT INTO players (player_id, display_name, created_ms, last_login_ms) VALUES (?, ?, ?, ?)",
               {std::string("P1"), hostile, std::int64_t{1}, std::int64_t{2}});
  });
  const auto row = db.WithReadTransaction([&](Transaction& tx) {
    return tx.QueryOne("SELECT display_name, created_ms, last_login_ms FROM players WHERE player_id = ?", {"P1"});
  });
  ASSERT_TRUE(row.has_value());
  EXPECT_EQ(row->Text(0), hostile);
  EXPECT_EQ(row->Int(1), 1);
  EXPECT_EQ(row->Int(2), 2);
}

TEST_P(StorageTest, ABodyThatThrowsLeavesNothingBehind) {
  auto& db = m_Db->Direct();
  // The insert comes before the throw so that there is a row to roll back, and the exception must
  // reach the caller with its own type.
  EXPECT_THROW(db.WithTransaction([&](Transaction& tx) {
    tx.Execute("INSERT INTO players (player_id, created_ms, last_login_ms) VALUES ('P2', 1, 1)");
    throw std::runtime_error("refused");
  }),
               std::runtime_error);
  const auto count =
      db.WithReadTransaction([](Transaction& tx) { return tx.QueryOne("SELECT COUNT(*) FROM players")->Int(0); });
  EXPECT_EQ(count, 0);
}

TEST_P(StorageTest, RacingReadModifyWriteTransactionsLoseNoUpdate) {
  // Each thread reads the value and writes it back plus one: only retried conflicts keep the sum exact.
  auto& db = m_Db->Direct();
  db.WithTransaction([](Transaction& tx) {
    tx.Execute("INSERT INTO players (player_id, created_ms, last_login_ms) VALUES ('P3', 0, 0)");
  });
  server::DatabaseOptions options;
  // One connection per thread lets the transactions overlap. The other seven threads make 175
  // updates between them, so 200 attempts leave room for a transaction that is overtaken again and
  // again.
  options.poolSize = 8;
  options.maxAttempts = 200;
  auto shared = server::Database::Open(m_Db->Url(), options);
  constexpr int kThreads = 8;
  constexpr int kEach = 25;
  std::atomic<int> errors{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < kEach; ++i) {
        try {
          shared->WithTransaction([](Transaction& tx) {
            const auto value = tx.QueryOne("SELECT last_login_ms FROM players WHERE player_id = 'P3'")->Int(0);
            // The new value comes from the read in the same body, so a rerun after a conflict
            // starts from the current number. With the read outside, a retry would write a stale
            // one.
            tx.Execute("UPDATE players SET last_login_ms = ? WHERE player_id = 'P3'", {value + 1});
          });
        } catch (const std::exception&) {
          // An exception leaving a thread function would end the whole process, so failures are
          // counted here and checked after the join.
          ++errors;
        }
      }
    });
  }
  for (auto& t : threads) t.join();
  EXPECT_EQ(errors.load(), 0);
  const auto value = db.WithReadTransaction(
      [](Transaction& tx) { return tx.QueryOne("SELECT last_login_ms FROM players WHERE player_id = 'P3'")->Int(0); });
  EXPECT_EQ(value, kThreads * kEach);
}

TEST_P(StorageTest, MigrationsRunOnce) {
  auto& db = m_Db->Direct();
  // Direct() has already brought the schema up to date, so this pass has nothing left to apply.
  EXPECT_EQ(db.Migrate(), 0);
  const auto applied = db.WithReadTransaction(
      [](Transaction& tx) { return tx.QueryOne("SELECT COUNT(*) FROM schema_migrations")->Int(0); });
  EXPECT_GE(applied, 1);
}

INSTANTIATE_TEST_SUITE_P(Engines, StorageTest, ::testing::Values(Engine::Sqlite, Engine::Postgres), EngineParamName());

TEST(SqliteStorage, ReadersNeverWaitForQueuedWriters) {
  TestDatabase file(Engine::Sqlite);
  file.Direct();  // migrated
  server::DatabaseOptions options;
  // Fewer connections than the four writers: if each waiting writer held one, none would be left
  // for the read.
  options.poolSize = 2;
  auto db = server::Database::Open(file.Url(), options);
  std::promise<void> release;
  // A shared_future lets all the writers wait on one promise; those whose turn comes after
  // set_value pass straight through.
  const std::shared_future<void> released = release.get_future().share();
  std::atomic<int> writing{0};
  std::vector<std::thread> writers;
  for (int i = 0; i < 4; ++i) {
    writers.emplace_back([&, i] {
      db->WithTransaction([&](Transaction& tx) {
        tx.Execute("INSERT INTO players (player_id, created_ms, last_login_ms) VALUES (?, 0, 0)",
                   {"W" + std::to_string(i)});
        // Counted after the insert, so a value above zero means that a write has been made and its
        // transaction was held open.
        ++writing;
        released.wait();
      });
    });
  }
  while (writing.load() == 0) std::this_thread::yield();
  std::this_thread::sleep_for(std::chrono::milliseconds(50));  // lets the other writers reach the queue
  auto reader = std::async(std::launch::async, [&] {
    return db->WithReadTransaction(
        [](Transaction& tx) { return tx.QueryOne("SELECT COUNT(*) FROM players")->Int(0); });
  });
  // The outcome is stored and asserted only after the release and the joins: leaving the test here
  // with joinable threads would terminate the process.
  const bool answered = reader.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
  release.set_value();
  for (auto& writer : writers) writer.join();
  ASSERT_TRUE(answered) << "a read waited behind the writers";
  EXPECT_EQ(reader.get(), 0) << "the open write is not visible";
  const auto count =
      db->WithReadTransaction([](Transaction& tx) { return tx.QueryOne("SELECT COUNT(*) FROM players")->Int(0); });
  EXPECT_EQ(count, 4);
}

// The writer leaves checkpoints to a thread of its own: the log must still reach the database file.
TEST(SqliteStorage, TheLogReachesTheDatabaseFileWithoutTheWriterCheckpointing) {
  TestDatabase file(Engine::Sqlite);
  file.Direct();  // migrated
  const std::filesystem::path path = file.Url().substr(std::string("sqlite:").size());
  auto db = server::Database::Open(file.Url());
  db->WithTransaction([](Transaction& tx) { tx.Execute("CREATE TABLE filler (v TEXT)"); });
  const auto before = std::filesystem::file_size(path);
  // 60 commits of 25 rows with 4,000 characters make 6,000,000 bytes of text, so growth of
  // 4,000,000 bytes needs most of it to reach the file, not all.
  const std::string page(4000, 'x');
  for (int commit = 0; commit < 60; ++commit) {  // some 1,500 pages, past the checkpoint's threshold
    db->WithTransaction([&](Transaction& tx) {
      for (int row = 0; row < 25; ++row) tx.Execute("INSERT INTO filler (v) VALUES (?)", {page});
    });
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  // The file grows in the background at no fixed moment, so its size is polled until it suffices
  // or the deadline passes.
  while (std::filesystem::file_size(path) < before + 4'000'000 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_GE(std::filesystem::file_size(path), before + 4'000'000) << "the pages stayed in the log";
  const auto count = db->WithReadTransaction([](Transaction& tx) { return tx.QueryOne("SELECT COUNT(*) FROM filler")->Int(0); });
  EXPECT_EQ(count, 1500);
}

// A question mark inside single or double quotes is text and takes no number: the second real
// placeholder becomes $2 although two quoted marks stand before it.
TEST(SqlDialect, PlaceholdersOutsideQuotesBecomeNumbered) {
  EXPECT_EQ(server::ToPostgresPlaceholders("SELECT ? , '?' , \"a?\" FROM t WHERE a = ? AND b = ?"),
            "SELECT $1 , '?' , \"a?\" FROM t WHERE a = $2 AND b = $3");
}

}  // namespace
}  // namespace backend::test
