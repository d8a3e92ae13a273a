// Player data and read-only data.
#include <atomic>
#include <thread>
#include <vector>

#include "ServerFixture.h"
#include "backend/server/core/Accounts.h"
#include "backend/server/core/KeyValueStore.h"

namespace backend::test {
namespace {

using server::DataTable;
using server::KeyValueStore;

class DataTest : public ServerFixture {};

TEST_P(DataTest, SetReadAndRemoveKeys) {
  // The clock is set by hand so that the `updated` stamp can be compared exactly.
  SetClock("2026-02-01T08:00:00Z");
  const std::string ticket = Client().SignInCustom("saver");
  // The cloud save's card group: six keys, about 2500 bytes each.
  nlohmann::json set;
  for (int i = 1; i <= 5; ++i) set["m_CardCollectedList" + std::to_string(i)] = std::string(2500, '1');
  // An empty value is still a stored value: the key must come back with "", unlike a key that was
  // never written, which is left out of the answer.
  set["m_ChampionCardCollectedList"] = "";
  ASSERT_EQ(Client().Post("/v1/data/update", {{"set", set}}, ticket).status, 200);
  ASSERT_EQ(Client().Post("/v1/data/update", {{"set", {{"m_FamePoint", "12"}}}}, ticket).status, 200);

  const auto some =
      Client().Post("/v1/data/get", {{"keys", {"m_FamePoint", "m_ChampionCardCollectedList", "absent"}}}, ticket);
  ASSERT_EQ(some.status, 200) << some.text;
  // Three keys are asked for and two come back; the absent one causes neither an error nor a null
  // entry.
  EXPECT_EQ(some.body["data"].size(), 2u);
  EXPECT_EQ(some.body["data"]["m_FamePoint"]["value"], "12");
  EXPECT_EQ(some.body["data"]["m_FamePoint"]["updated"], "2026-02-01T08:00:00Z");
  EXPECT_EQ(some.body["data"]["m_ChampionCardCollectedList"]["value"], "");

  const auto all = Client().Post("/v1/data/get", {}, ticket);
  // A request without a key list returns the whole table: five numbered lists, the champion list
  // and the fame points make seven. It also shows that the second update added to the first and
  // did not replace it.
  EXPECT_EQ(all.body["data"].size(), 7u);

  // Removing every key of the table at once, including ones that were never written.
  nlohmann::json remove = nlohmann::json::array();
  // The list is built from the answer itself, so it names exactly what is stored. The extra key
  // pushed after it must not make the update fail.
  for (const auto& [key, value] : all.body["data"].items()) remove.push_back(key);
  remove.push_back("TotalTimePassed");
  ASSERT_EQ(Client().Post("/v1/data/update", {{"remove", remove}}, ticket).status, 200);
  EXPECT_TRUE(Client().Post("/v1/data/get", {}, ticket).body["data"].empty());
}

TEST_P(DataTest, EachPlayerSeesOnlyTheirOwnData) {
  const std::string a = Client().SignInCustom("a");
  const std::string b = Client().SignInCustom("b");
  ASSERT_EQ(Client().Post("/v1/data/update", {{"set", {{"k", "from a"}}}}, a).status, 200);
  // Both players use the same key on purpose. If rows were not kept apart by player, this second
  // write would replace the first and player a would read "from b".
  ASSERT_EQ(Client().Post("/v1/data/update", {{"set", {{"k", "from b"}}}}, b).status, 200);
  EXPECT_EQ(Client().Post("/v1/data/get", {{"keys", {"k"}}}, a).body["data"]["k"]["value"], "from a");
  EXPECT_EQ(Client().Post("/v1/data/get", {{"keys", {"k"}}}, b).body["data"]["k"]["value"], "from b");
}

TEST_P(DataTest, UpdatesOverTheBoundsAreRefusedWhole) {
  StartServer(
      {{"data", {{"maxKeysPerUpdate", 4}, {"maxKeyLength", 10}, {"maxValueBytes", 100}, {"maxKeysPerPlayer", 6}}}});
  const std::string ticket = Client().SignInCustom("bounded");
  struct Case {
    nlohmann::json body;
    int errorCode;
  };
  // Updates over a bound get 1120 and updates of the wrong shape get 1000. Keys to set and keys to
  // remove count together: in the second case one plus four makes five, over the bound of four.
  // The long key has 11 characters against 10 and the long value 101 bytes against 100. Naming one
  // key in both lists counts as a wrong shape.
  const Case cases[] = {
      {{{"set", {{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}, {"e", "5"}}}}, 1120},
      {{{"set", {{"a", "1"}}}, {"remove", {"b", "c", "d", "e"}}}, 1120},
      {{{"set", {{"abcdefghijk", "1"}}}}, 1120},
      {{{"set", {{"", "1"}}}}, 1120},
      {{{"set", {{"a", std::string(101, 'v')}}}}, 1120},
      {{{"set", {{"a", 5}}}}, 1000},
      {{{"set", {"a", "b"}}}, 1000},
      {{{"remove", "a"}}, 1000},
      {{{"set", {{"a", "1"}}}, {"remove", {"a"}}}, 1000},
  };
  for (const auto& c : cases) {
    const auto answer = Client().Post("/v1/data/update", c.body, ticket);
    EXPECT_EQ(answer.status, 400) << c.body.dump();
    EXPECT_EQ(answer.ErrorCode(), c.errorCode) << c.body.dump() << " " << answer.text;
  }
  // Several refused bodies also held pairs that would be accepted alone, such as "a" with "1". An
  // empty table shows that none of them was written before the refusal.
  EXPECT_TRUE(Client().Post("/v1/data/get", {}, ticket).body["data"].empty()) << "a refused update wrote something";

  // The per-player key count: four fit, then two more, then the seventh is refused and not kept.
  ASSERT_EQ(
      Client().Post("/v1/data/update", {{"set", {{"a", "1"}, {"b", "1"}, {"c", "1"}, {"d", "1"}}}}, ticket).status,
      200);
  // The cap of six has to be reached in two updates, because one update may carry only four keys.
  ASSERT_EQ(Client().Post("/v1/data/update", {{"set", {{"e", "1"}, {"f", "1"}}}}, ticket).status, 200);
  EXPECT_EQ(Client().Post("/v1/data/update", {{"set", {{"g", "1"}}}}, ticket).ErrorCode(), 1120);
  EXPECT_EQ(Client().Post("/v1/data/get", {}, ticket).body["data"].size(), 6u);
  // Overwriting an existing key is still allowed at the cap.
  EXPECT_EQ(Client().Post("/v1/data/update", {{"set", {{"a", "2"}}}}, ticket).status, 200);
}

TEST_P(DataTest, ReadOnlyDataIsWrittenByTheServerAndOnlyRead) {
  std::string player;
  const std::string ticket = Client().SignInCustom("reader", &player);
  // The rows are written straight through the store in one transaction, playing the server's part,
  // because the client's update goes to another table. The time is in milliseconds: 1,700,000,000
  // seconds after the epoch is 2023-11-14T22:13:20Z, which is what the answer must show.
  Db().Direct().WithTransaction([&](server::Transaction& tx) {
    KeyValueStore::Set(tx, DataTable::ReadOnly, player, "GemAmount", "250", 1'700'000'000'000);
    KeyValueStore::Set(tx, DataTable::ReadOnly, player, "CustomCall", "SkipTutorial", 1'700'000'000'000);
  });
  const auto read =
      Client().Post("/v1/data/read-only/get", {{"keys", {"GemAmount", "CustomCall", "HasRatedGame"}}}, ticket);
  ASSERT_EQ(read.status, 200);
  EXPECT_EQ(read.body["data"]["GemAmount"]["value"], "250");
  EXPECT_EQ(read.body["data"]["GemAmount"]["updated"], "2023-11-14T22:13:20Z");
  EXPECT_EQ(read.body["data"]["CustomCall"]["value"], "SkipTutorial");
  EXPECT_FALSE(read.body["data"].contains("HasRatedGame"));

  // The client's own update writes its own table, never the read-only one.
  ASSERT_EQ(Client().Post("/v1/data/update", {{"set", {{"GemAmount", "999999"}}}}, ticket).status, 200);
  // The same key now exists in both tables with different values, so a read from the wrong one
  // would show 999999.
  EXPECT_EQ(Client().Post("/v1/data/read-only/get", {}, ticket).body["data"]["GemAmount"]["value"], "250");
}

TEST_P(DataTest, SigningInCancelsADeletionMark) {
  std::string player;
  Client().SignInCustom("leaving", &player);
  // The mark lives in two places, a column of the player's row and a read-only key the client can
  // see. Both are set here, and the next sign-in has to clear both: the key becomes "0" and is not
  // removed, while the column goes back to NULL.
  Db().Direct().WithTransaction([&](server::Transaction& tx) {
    tx.Execute("UPDATE players SET deletion_marked_ms = 1 WHERE player_id = ?", {player});
    KeyValueStore::Set(tx, DataTable::ReadOnly, player, "IsDeletingAccount", "1", 1);
  });
  const std::string ticket = Client().SignInCustom("leaving");
  EXPECT_EQ(Client()
                .Post("/v1/data/read-only/get", {{"keys", {"IsDeletingAccount"}}}, ticket)
                .body["data"]["IsDeletingAccount"]["value"],
            "0");
  const auto mark = Db().Direct().WithReadTransaction([&](server::Transaction& tx) {
    return tx.QueryOne("SELECT deletion_marked_ms FROM players WHERE player_id = ?", {player})->IsNull(0);
  });
  EXPECT_TRUE(mark);
}

TEST_P(DataTest, TextHoldingUPlus0000IsRefusedAndStoresNothing) {
  const std::string ticket = Client().SignInCustom("nul");
  ASSERT_EQ(Client().Post("/v1/data/update", {{"set", {{"save", "kept"}}}}, ticket).status, 200);
  using namespace std::string_literals;
  // The s suffix keeps the whole text; a plain literal would end at the zero character. "save\0x"s
  // has six characters, and code that cut it at the zero would be left with "save", the key stored
  // above. Such a cut would therefore show up as an overwritten or removed value.
  const nlohmann::json bodies[] = {
      {{"set", {{"save\0x"s, "overwrite?"}}}},
      {{"set", {{"save", "before\0after"s}}}},
      {{"remove", {"save\0x"s}}},
  };
  for (const auto& body : bodies) {
    const auto answer = Client().Post("/v1/data/update", body, ticket);
    EXPECT_EQ(answer.status, 400) << body.dump();
    EXPECT_EQ(answer.ErrorCode(), 1000) << answer.text;
  }
  const auto data = Client().Post("/v1/data/get", {}, ticket);
  ASSERT_EQ(data.body["data"].size(), 1u) << data.text;
  EXPECT_EQ(data.body["data"]["save"]["value"], "kept");
  EXPECT_EQ(Client().Post("/v1/account/display-name", {{"displayName", "Nul\0Name"s}}, ticket).status, 400);
}

TEST_P(DataTest, ConcurrentUpdatesOfOnePlayerAllSucceed) {
  // Two devices saving at once, many times over: every update must land, none may fail on a lost race.
  const std::string ticket = Client().SignInCustom("busy");
  constexpr int kThreads = 8;
  constexpr int kUpdates = 40;
  std::atomic<int> failed{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      // Each thread has its own client, so the requests really overlap on the server and do not
      // wait for one shared connection.
      TestClient client(Server().Port());
      for (int i = 0; i < kUpdates; ++i) {
        // The shared key makes all threads compete for one row, while the thread's own key shows
        // whether its updates were kept.
        const nlohmann::json set = {{"shared", std::to_string(i)}, {"own" + std::to_string(t), std::to_string(i)}};
        if (client.Post("/v1/data/update", {{"set", set}}, ticket).status != 200) ++failed;
      }
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(failed.load(), 0);
  const auto data = Client().Post("/v1/data/get", {}, ticket);
  // Eight own keys and the shared one make nine. Only thread 0 writes own0, and it does so in
  // order, so its last value must be 39.
  EXPECT_EQ(data.body["data"].size(), static_cast<std::size_t>(kThreads + 1));
  EXPECT_EQ(data.body["data"]["own0"]["value"], std::to_string(kUpdates - 1));
}

LUMEN_BOTH_ENGINES(DataTest);

}  // namespace
}  // namespace backend::test
