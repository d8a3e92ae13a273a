#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "ServerProcess.h"
#include "TestClient.h"
#include "TestDatabase.h"

namespace backend::test {

// One engine per parameter; each test gets a fresh database, a real server process on it, and a client.
// Tests that need other settings call StartServer(config) themselves before using Client().
class ServerFixture : public ::testing::TestWithParam<Engine> {
 protected:
  void SetUp() override;
  void TearDown() override;

  // (Re)starts the server with the given config laid over the defaults.
  void StartServer(const nlohmann::json& config = nlohmann::json::object(), bool testMode = true);
  // A second instance on the same database.
  std::unique_ptr<ServerProcess> StartAnother(const nlohmann::json& config = nlohmann::json::object());

  // Sets the test clock that test-mode servers read.
  void SetClock(const std::string& iso8601);

  TestDatabase& Db() { return *m_Db; }
  TestClient& Client() { return *m_Client; }
  ServerProcess& Server() { return *m_Server; }

  // Generous limits so that tests signing in often are not throttled; the limiter test sets its own.
  static nlohmann::json DefaultTestConfig();

 private:
  std::unique_ptr<TestDatabase> m_Db;
  std::unique_ptr<ServerProcess> m_Server;
  std::unique_ptr<TestClient> m_Client;
};

// Instantiates a ServerFixture suite on both engines with readable names.
#define LUMEN_BOTH_ENGINES(Suite)                                                                                 \
  INSTANTIATE_TEST_SUITE_P(Engines, Suite,                                                                        \
                           ::testing::Values(::backend::test::Engine::Sqlite, ::backend::test::Engine::Postgres), \
                           ::backend::test::EngineParamName())

}  // namespace backend::test
