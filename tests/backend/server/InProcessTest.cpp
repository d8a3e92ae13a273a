// The server hosted inside another program, as the game hosts its own: start on a thread, serve, stop.
#include <gtest/gtest.h>

#include "TestClient.h"
#include "TestDatabase.h"
#include "backend/protocol/GameServiceToken.h"
#include "backend/server/LumenServer.h"
#include "backend/server/core/ServerClock.h"

namespace backend::test {
namespace {

TEST(InProcessServer, StartsOnAnyFreePortServesAndStops) {
  TestDatabase db(Engine::Sqlite);
  server::ServerOptions options;
  options.databaseUrl = db.Url();
  server::LumenServer server(options);
  server.Start();
  ASSERT_GT(server.Port(), 0);
  {
    TestClient client(server.Port());
    EXPECT_EQ(client.Get("/healthz").text, "ok");
    EXPECT_FALSE(client.SignInCustom("embedded").empty());
  }
  server.Stop();
  EXPECT_EQ(TestClient(server.Port()).Get("/healthz").status, 0) << "still answering after Stop";

  // A second server on the same file finds the account: everything lives in the database.
  server::LumenServer again(options);
  again.Start();
  TestClient client(again.Port());
  EXPECT_EQ(client.Post("/v1/auth/custom", {{"customId", "embedded"}}).body["newlyCreated"], false);
  again.Stop();
}

// A host may stop its server at any moment, also before the server's thread has begun to serve. A stop that
// never returns fails here by the test's time-out; a stopped server must not keep its port (a client would
// connect and wait for an answer that never comes).
TEST(InProcessServer, StopsAtOnceAfterStartAndFreesThePort) {
  TestDatabase db(Engine::Sqlite);
  server::ServerOptions options;
  options.databaseUrl = db.Url();
  server::LumenServer first(options);
  first.Start();
  const int port = first.Port();
  first.Stop();
  options.port = port;  // the stopped server let its port go while it still exists
  for (int cycle = 0; cycle < 50; ++cycle) {
    server::LumenServer server(options);
    server.Start();
    ASSERT_EQ(server.Port(), port) << "cycle " << cycle;
    server.Stop();
  }
  server::LumenServer last(options);
  last.Start();
  EXPECT_EQ(TestClient(port).Get("/healthz").text, "ok");
  last.Stop();
}

TEST(InProcessServer, AHostHandsItsOwnGameServiceKeyInTheOptions) {
  TestDatabase db(Engine::Sqlite);
  const std::string secret = protocol::GameServiceToken::GenerateSecret();
  server::ServerOptions options;
  options.databaseUrl = db.Url();
  options.configOverrides = {{"gameService", {{"googleSecret", secret}}}};
  server::LumenServer server(options);
  server.Start();
  {
    TestClient client(server.Port());
    const auto code = protocol::GameServiceToken::IssueServerAuthCode(secret, "local-player",
                                                                      server::ServerClock::SystemNowMs() / 1000);
    const auto answer = client.Post("/v1/auth/gameservice",
                                    {{"provider", "google"}, {"serverAuthCode", code}, {"createAccount", true}});
    EXPECT_EQ(answer.status, 200) << answer.text;
  }
  server.Stop();
}

}  // namespace
}  // namespace backend::test
