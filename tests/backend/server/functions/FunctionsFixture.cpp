/*
 * Gives each test a new database, a server process on it and a client, plus helpers that act as
 * player or as operator. Player calls go over HTTP with the ticket from sign-in; operator commands
 * run as a separate program on the same database and configuration. Parallel opens its connections
 * first and then sends from many threads at once, to one server or in turn to two. TearDown also
 * checks that the servers survived the test.
 */
#include "FunctionsFixture.h"

#include "RawConnection.h"

#include <fstream>
#include <latch>
#include <random>
#include <thread>

namespace backend::test {

// The server and the admin program get the same values. The sign-in limits are set high because
// the tests create their players from one machine.
nlohmann::json FunctionsTest::FunctionsConfig() {
  return {
      {"rateLimit",
       {{"maxFailuresPerIdentity", 1000}, {"maxFailuresPerAddress", 100000}, {"maxAccountsPerAddress", 100000}}},
      {"database", {{"poolSize", 8}}},
      {"http", {{"threads", 16}}},
      {"rewards", {{"dailyGems", 50}, {"advertGems", 10}, {"advertCooldownSeconds", 45}, {"ratingGems", 100}}},
      {"season", {{"maxPointsPerCall", 1000}, {"maxPointsPerHour", 2500}, {"maintenanceMinutes", 30}}},
      {"accounts", {{"deletionGraceDays", 30}}},
      {"versions", {{"0", "1.5"}}},
      {"leaderboard", {{"firstSeason", "2026-01"}}},
      {"shop", {{"file", std::string(LUMEN_SOURCE_DIR) + "/tests/backend/server/functions/test_shop.json"}}},
  };
}

void FunctionsTest::SetUp() {
  // After a skip googletest still calls TearDown, which therefore has to cope with null pointers.
  if (TestDatabase::Unavailable(GetParam())) GTEST_SKIP() << "no PostgreSQL cluster (LUMEN_TEST_PG_URL_FILE unset)";
  m_Db = std::make_unique<TestDatabase>(GetParam());
  m_ConfigPath = m_Db->Folder() + "/functions-admin.json";
  // The admin program takes its configuration from a file, while the server gets the same JSON
  // through its options. The temporary stream closes at the end of the statement, so the file is
  // complete before use.
  std::ofstream(m_ConfigPath) << FunctionsConfig().dump(2);
  m_Server =
      std::make_unique<ServerProcess>(ServerProcess::Options{m_Db->Url(), m_Db->Folder(), FunctionsConfig(), true});
  m_Client = std::make_unique<TestClient>(m_Server->Port());
}

int FunctionsTest::StartSecondServer(const nlohmann::json& config) {
  m_SecondServer = std::make_unique<ServerProcess>(ServerProcess::Options{m_Db->Url(), m_Db->Folder(), config, true});
  return m_SecondServer->Port();
}

void FunctionsTest::TearDown() {
  // The client goes first and the database last, since the servers work on it until they are
  // stopped.
  m_Client.reset();
  if (m_SecondServer) {
    // EXPECT and not ASSERT, so that a dead server is reported and the rest of the cleanup still
    // runs.
    EXPECT_TRUE(m_SecondServer->Running()) << "the second server died during the test:\n" << m_SecondServer->Log();
    m_SecondServer->Stop();
  }
  if (m_Server) {
    EXPECT_TRUE(m_Server->Running()) << "the server died during the test:\n" << m_Server->Log();
    m_Server->Stop();
  }
  m_Server.reset();
  m_Db.reset();
}

Player FunctionsTest::SignIn() {
  // The counter keeps the ids of one test apart; the random part sets them apart from other tests
  // and runs.
  const std::string customId =
      "functions-" + std::to_string(++m_Players) + "-" + std::to_string(std::random_device{}());
  return SignInAs(customId);
}

Player FunctionsTest::SignInAs(const std::string& customId) {
  Player player;
  player.customId = customId;
  player.ticket = m_Client->SignInCustom(customId, &player.id);
  return player;
}

TestClient::Answer FunctionsTest::Call(const Player& player, const std::string& name, const nlohmann::json& args) {
  nlohmann::json body = {{"name", name}};
  // Null leaves "args" out of the request, whereas an empty object is sent as one; tests use both
  // forms.
  if (!args.is_null()) body["args"] = args;
  return m_Client->Post("/v1/functions/execute", body, player.ticket);
}

TestClient::Answer FunctionsTest::Script(const Player& player, const std::string& name, const nlohmann::json& args) {
  return m_Client->Post("/v1/scripts/execute", {{"name", name}, {"args", args}}, player.ticket);
}

std::string FunctionsTest::Result(const Player& player, const std::string& name, const nlohmann::json& args) {
  const auto answer = Call(player, name, args);
  // The checks run from left to right, so "result" is looked up only in an object. A failure is
  // recorded without stopping the test, which goes on with an empty text.
  if (answer.status != 200 || !answer.body.is_object() || !answer.body.contains("result") ||
      !answer.body["result"].is_string()) {
    ADD_FAILURE() << name << " answered " << answer.status << " " << answer.text;
    return "";
  }
  return answer.body["result"].get<std::string>();
}

std::string FunctionsTest::ReadOnly(const Player& player, const std::string& key) {
  const auto answer = m_Client->Post("/v1/data/read-only/get", {{"keys", {key}}}, player.ticket);
  EXPECT_EQ(answer.status, 200) << answer.text;
  if (answer.status != 200 || !answer.body["data"].contains(key)) return "";
  return answer.body["data"][key].value("value", "");
}

std::int64_t FunctionsTest::Gems(const Player& player) {
  const std::string text = ReadOnly(player, "GemAmount");
  // A player who has had no gems yet may lack the key, which counts as 0.
  return text.empty() ? 0 : std::stoll(text);
}

AdminRun FunctionsTest::Admin(const std::vector<std::string>& args, bool testMode) {
  std::vector<std::string> words = {"admin", "--db", m_Db->Url(), "--config", m_ConfigPath};
  // Without the flag a test can check that a command is refused outside test mode.
  if (testMode) words.emplace_back("--test-mode");
  words.insert(words.end(), args.begin(), args.end());
  return RunServerProgram(words);
}

void FunctionsTest::SetClock(const std::string& iso8601) {
  const AdminRun run = Admin({"clock", "set", iso8601});
  // ASSERT returns from this helper only: the calling test goes on, already marked as failed.
  ASSERT_EQ(run.exitCode, 0) << run.out;
}

void FunctionsTest::GiveGems(const Player& player, std::int64_t gems) {
  const AdminRun run = Admin({"grant-gems", player.id, std::to_string(gems)});
  ASSERT_EQ(run.exitCode, 0) << run.out;
  // The operator's grant merely waits until its player acknowledges it, so this second step is
  // what changes the balance. It collects whatever is pending, including an earlier grant.
  const auto ack = Script(player, "SetCustomGemAdd", {{"playerID", player.id}, {"customGemAdd", "0"}});
  ASSERT_EQ(ack.status, 200) << ack.text;
}

std::vector<TestClient::Answer> FunctionsTest::Parallel(int n, const std::string& path, const nlohmann::json& body,
                                                        const Player& player) {
  // The server's accept queue is short (the HTTP library's default backlog), so the connections are opened at a
  // pace it can accept; the requests themselves are then released together.
  std::vector<std::unique_ptr<RawConnection>> connections;
  for (int i = 0; i < n; ++i) {
    // With a second server, odd indexes go to it: 50 requests split into 25 and 25.
    const bool second = m_SecondServer && i % 2 == 1;
    connections.push_back(std::make_unique<RawConnection>(second ? m_SecondServer->Port() : m_Server->Port()));
    std::this_thread::sleep_for(std::chrono::milliseconds(3));
  }
  // Sized before the threads start, so that each writes to its own element and no lock is needed.
  std::vector<TestClient::Answer> answers(static_cast<size_t>(n));
  std::latch start(n);
  std::vector<std::thread> threads;
  const std::string text = body.dump();
  for (int i = 0; i < n; ++i) {
    threads.emplace_back([&, i] {
      // No thread passes until all n have arrived, which makes the requests overlap as closely as
      // possible.
      start.arrive_and_wait();
      answers[static_cast<size_t>(i)] = connections[static_cast<size_t>(i)]->Post(path, text, player.ticket);
    });
  }
  // The threads hold references to the locals of this function, so they must end before it
  // returns.
  for (auto& thread : threads) thread.join();
  return answers;
}

}  // namespace backend::test
