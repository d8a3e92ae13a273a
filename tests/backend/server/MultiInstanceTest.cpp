// Two server instances on one database are interchangeable: no state lives in a process.
#include <atomic>
#include <thread>

#include "ServerFixture.h"

namespace backend::test {
namespace {

// Runs the fixture's server and a second one on the same database, and sends requests of one
// player or device to both. A ticket issued by one must be accepted by the other, and writes must
// be visible across them at once. The concurrent tests split their threads evenly over the two
// ports, so races between processes' worth of state have to be settled by the database.
class MultiInstanceTest : public ServerFixture {};

TEST_P(MultiInstanceTest, TicketsAndDataAreSharedAcrossInstances) {
  const auto second = StartAnother();
  std::string player;
  const std::string ticket = Client().SignInCustom("roamer", &player);
  {
    TestClient other(second->Port());
    ASSERT_EQ(other.Post("/v1/data/update", {{"set", {{"k", "written on B"}}}}, ticket).status, 200);
    EXPECT_EQ(Client().Post("/v1/data/get", {{"keys", {"k"}}}, ticket).body["data"]["k"]["value"], "written on B");
    EXPECT_EQ(other.Post("/v1/account/info", {}, ticket).body["playerId"], player);
  }
  EXPECT_EQ(second->Stop(), 0);
}

TEST_P(MultiInstanceTest, ConcurrentFirstSignInsOfOneDeviceOnBothInstancesMakeOneAccount) {
  const auto second = StartAnother();
  const int ports[] = {Server().Port(), second->Port()};
  constexpr int kRequests = 16;
  std::vector<std::string> players(kRequests);
  std::vector<int> statuses(kRequests);
  std::vector<std::thread> threads;
  for (int i = 0; i < kRequests; ++i) {
    // The index is captured by value because the loop goes on changing it. Each thread writes only
    // its own slot of vectors sized beforehand, so no lock is needed.
    threads.emplace_back([&, i] {
      TestClient client(ports[i % 2]);
      const auto answer = client.Post("/v1/auth/device",
                                      {{"platform", "android"}, {"deviceId", "shared-phone"}, {"createAccount", true}});
      statuses[i] = answer.status;
      if (answer.status == 200) players[i] = answer.body["playerId"];
    });
  }
  // The slots may be read only after every thread has been joined.
  for (auto& t : threads) t.join();
  for (int i = 0; i < kRequests; ++i) {
    EXPECT_EQ(statuses[i], 200) << i;
    EXPECT_EQ(players[i], players[0]) << i;
  }
  // Equal player ids in the answers would not reveal a spare account left behind by a request that
  // lost the race; counting the rows does.
  const auto accounts = Db().Direct().WithReadTransaction(
      [](server::Transaction& tx) { return tx.QueryOne("SELECT COUNT(*) FROM players")->Int(0); });
  EXPECT_EQ(accounts, 1);
  EXPECT_EQ(second->Stop(), 0);
}

TEST_P(MultiInstanceTest, ConcurrentUpdatesOnBothInstancesAreAllKept) {
  const auto second = StartAnother();
  const std::string ticket = Client().SignInCustom("busy");
  const int ports[] = {Server().Port(), second->Port()};
  std::atomic<int> failures{0};
  std::vector<std::thread> threads;
  for (int i = 0; i < 20; ++i) {
    threads.emplace_back([&, i] {
      TestClient client(ports[i % 2]);
      // Every thread sets a key of its own, so an update that overwrote another's data would leave
      // fewer than 20 keys.
      const auto answer =
          client.Post("/v1/data/update", {{"set", {{"key" + std::to_string(i), std::to_string(i)}}}}, ticket);
      if (answer.status != 200) ++failures;
    });
  }
  for (auto& t : threads) t.join();
  EXPECT_EQ(failures.load(), 0);
  EXPECT_EQ(Client().Post("/v1/data/get", {}, ticket).body["data"].size(), 20u);
  EXPECT_EQ(second->Stop(), 0);
}

LUMEN_BOTH_ENGINES(MultiInstanceTest);

}  // namespace
}  // namespace backend::test
