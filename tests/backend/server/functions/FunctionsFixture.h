#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "AdminRun.h"
#include "ServerProcess.h"
#include "TestClient.h"
#include "TestDatabase.h"

namespace backend::test {

struct Player {
  std::string id;
  std::string ticket;
  std::string customId;
};

// A fresh database and a real lumen-server in test mode with the amounts of FunctionsConfig(), per test.
class FunctionsTest : public ::testing::TestWithParam<Engine> {
 protected:
  void SetUp() override;
  void TearDown() override;

  // rewards 50/10/100, advert cooldown 45 s, points 1000 per call and 2500 per hour, seasons from 2026-01,
  // a 30-day deletion grace, iOS version "1.5", and the shop of test_shop.json.
  static nlohmann::json FunctionsConfig();

  TestClient& Client() { return *m_Client; }
  [[nodiscard]] bool ServerRunning() const { return m_Server && m_Server->Running(); }

  Player SignIn();
  Player SignInAs(const std::string& customId);
  TestClient::Answer Call(const Player& player, const std::string& name, const nlohmann::json& args = nullptr);
  TestClient::Answer Script(const Player& player, const std::string& name, const nlohmann::json& args);
  // The result text of a successful call; fails the test on any other answer.
  std::string Result(const Player& player, const std::string& name, const nlohmann::json& args = nullptr);
  std::string ReadOnly(const Player& player, const std::string& key);  // "" when absent
  std::int64_t Gems(const Player& player);                             // the "GemAmount" mirror

  // `lumen-server admin --db URL --config FILE [--test-mode] ARGS...`
  AdminRun Admin(const std::vector<std::string>& args, bool testMode = true);
  // Sets the test clock through the admin tool, failing the test when refused.
  void SetClock(const std::string& iso8601);
  // Gives the player gems through the operator's grant and its acknowledgement.
  void GiveGems(const Player& player, std::int64_t gems);

  // Sends the same POST n times at once, from n threads on connections opened beforehand; answers in order.
  // With a second instance started, the requests alternate between the two servers.
  std::vector<TestClient::Answer> Parallel(int n, const std::string& path, const nlohmann::json& body,
                                           const Player& player);
  // Another lumen-server on the same database, as behind a load balancer; answers its port.
  int StartSecondServer(const nlohmann::json& config = FunctionsConfig());

 private:
  std::unique_ptr<TestDatabase> m_Db;
  std::unique_ptr<ServerProcess> m_Server;
  std::unique_ptr<ServerProcess> m_SecondServer;
  std::unique_ptr<TestClient> m_Client;
  std::string m_ConfigPath;
  int m_Players = 0;
};

#define LUMEN_FUNCTIONS_BOTH_ENGINES(Suite)                                                                       \
  INSTANTIATE_TEST_SUITE_P(Engines, Suite,                                                                        \
                           ::testing::Values(::backend::test::Engine::Sqlite, ::backend::test::Engine::Postgres), \
                           [](const auto& engineInfo) { return ::backend::test::EngineName(engineInfo.param); })

}  // namespace backend::test
