/*
 * Builds a chain for each test, database first, then a server process on it, then a client for the
 * server's port, and takes it down in reverse. SetClock writes to the database, not to a server,
 * so test-mode servers on the same database share one time.
 */
#include "ServerFixture.h"

#include "backend/protocol/IsoTime.h"
#include "backend/server/core/ServerClock.h"

namespace backend::test {

nlohmann::json ServerFixture::DefaultTestConfig() {
  return {{"rateLimit",
           {{"maxFailuresPerIdentity", 1000}, {"maxFailuresPerAddress", 100000}, {"maxAccountsPerAddress", 100000}}},
          {"database", {{"poolSize", 4}}},
          {"http", {{"threads", 8}}}};
}

void ServerFixture::SetUp() {
  if (TestDatabase::Unavailable(GetParam())) GTEST_SKIP() << "no PostgreSQL cluster (LUMEN_TEST_PG_URL_FILE unset)";
  m_Db = std::make_unique<TestDatabase>(GetParam());
  StartServer();
}

void ServerFixture::TearDown() {
  m_Client.reset();
  // Null when SetUp skipped the test, since TearDown runs even then.
  if (m_Server) {
    EXPECT_TRUE(m_Server->Running()) << "the server died during the test:\n" << m_Server->Log();
    EXPECT_EQ(m_Server->Stop(), 0) << "the server did not stop cleanly on SIGTERM";
  }
  m_Server.reset();
  m_Db.reset();
}

void ServerFixture::StartServer(const nlohmann::json& config, bool testMode) {
  // Stops the old server before the new one starts; assigning over it would run both on the
  // database for a while.
  m_Client.reset();
  m_Server.reset();
  nlohmann::json merged = DefaultTestConfig();
  // Merges key by key: {"http": {"threads": 2}} keeps the default rateLimit and poolSize. A null
  // value removes its key.
  if (config.is_object()) merged.merge_patch(config);
  m_Server = std::make_unique<ServerProcess>(ServerProcess::Options{m_Db->Url(), m_Db->Folder(), merged, testMode});
  m_Client = std::make_unique<TestClient>(m_Server->Port());
}

std::unique_ptr<ServerProcess> ServerFixture::StartAnother(const nlohmann::json& config) {
  nlohmann::json merged = DefaultTestConfig();
  if (config.is_object()) merged.merge_patch(config);
  return std::make_unique<ServerProcess>(ServerProcess::Options{m_Db->Url(), m_Db->Folder(), merged, true});
}

void ServerFixture::SetClock(const std::string& iso8601) {
  const auto ms = protocol::IsoTime::Parse(iso8601);
  ASSERT_TRUE(ms.has_value()) << iso8601;
  Db().Direct().WithTransaction([&](server::Transaction& tx) { server::ServerClock::SetTestClock(tx, *ms); });
}

}  // namespace backend::test
