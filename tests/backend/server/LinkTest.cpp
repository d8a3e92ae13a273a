// Linking device ids and game-service accounts to the signed-in player.
#include "ServerFixture.h"
#include "backend/protocol/GameServiceToken.h"
#include "backend/server/core/ServerClock.h"

namespace backend::test {
namespace {

using protocol::GameServiceToken;

class LinkTest : public ServerFixture {
 protected:
  void SetUp() override {
    ServerFixture::SetUp();
    if (IsSkipped()) return;
    m_Secret = GameServiceToken::GenerateSecret();
    StartServer({{"gameService", {{"googleSecret", m_Secret}}}}, false);
  }

  nlohmann::json Google(const std::string& player, bool force) {
    return {{"provider", "google"},
            {"serverAuthCode",
             GameServiceToken::IssueServerAuthCode(m_Secret, player, server::ServerClock::SystemNowMs() / 1000)},
            {"forceLink", force}};
  }

  static nlohmann::json Android(const std::string& id, bool force) {
    return {{"platform", "android"}, {"deviceId", id}, {"forceLink", force}};
  }

  nlohmann::json Info(const std::string& ticket) { return Client().Post("/v1/account/info", {}, ticket).body; }

  std::string m_Secret;
};

TEST_P(LinkTest, DeviceLinkPaths) {
  std::string alice;
  std::string bob;
  const std::string aliceTicket = Client().SignInCustom("alice", &alice);
  const std::string bobTicket = Client().SignInCustom("bob", &bob);

  EXPECT_EQ(Client().Post("/v1/link/device", Android("phone-a", false), aliceTicket).status, 200);
  EXPECT_EQ(Info(aliceTicket)["androidDeviceId"], "phone-a");
  // Linking what the player already has is fine.
  EXPECT_EQ(Client().Post("/v1/link/device", Android("phone-a", false), aliceTicket).status, 200);
  // The player has another device of that kind.
  EXPECT_EQ(Client().Post("/v1/link/device", Android("phone-b", false), aliceTicket).ErrorCode(), 1012);
  // The device belongs to someone else.
  const auto claimed = Client().Post("/v1/link/device", Android("phone-a", false), bobTicket);
  EXPECT_EQ(claimed.status, 400);
  EXPECT_EQ(claimed.ErrorCode(), 1118);
  EXPECT_EQ(claimed.body["error"], "LinkedIdentifierAlreadyClaimed");
  // Forcing moves it; the device now signs in as Bob.
  EXPECT_EQ(Client().Post("/v1/link/device", Android("phone-a", true), bobTicket).status, 200);
  EXPECT_TRUE(Info(aliceTicket)["androidDeviceId"].is_null());
  const auto signIn = Client().Post("/v1/auth/device", {{"platform", "android"}, {"deviceId", "phone-a"}});
  EXPECT_EQ(signIn.body["playerId"], bob);
  // An iOS id is its own kind.
  EXPECT_EQ(Client().Post("/v1/link/device", {{"platform", "ios"}, {"deviceId", "phone-a"}}, aliceTicket).status, 200);
  EXPECT_EQ(Info(aliceTicket)["iosDeviceId"], "phone-a");
}

TEST_P(LinkTest, GameServiceLinkPaths) {
  const std::string aliceTicket = Client().SignInCustom("alice");
  std::string bob;
  const std::string bobTicket = Client().SignInCustom("bob", &bob);

  EXPECT_EQ(Client().Post("/v1/link/gameservice", Google("gp-1", false), bobTicket).status, 200);
  EXPECT_EQ(Client().Post("/v1/link/gameservice", Google("gp-2", false), bobTicket).ErrorCode(), 1012);
  const auto claimed = Client().Post("/v1/link/gameservice", Google("gp-1", false), aliceTicket);
  EXPECT_EQ(claimed.ErrorCode(), 1119);
  EXPECT_EQ(claimed.body["error"], "LinkedAccountAlreadyClaimed");
  // Signing in through the game service reaches the owner, as the client's restart after 1119 expects.
  auto signIn = Google("gp-1", false);
  signIn.erase("forceLink");
  EXPECT_EQ(Client().Post("/v1/auth/gameservice", signIn).body["playerId"], bob);
  // A link with a code that does not verify links nothing.
  auto forged = Google("gp-3", false);
  forged["serverAuthCode"] = "lgs1.e30.AAAA";
  EXPECT_EQ(Client().Post("/v1/link/gameservice", forged, aliceTicket).ErrorCode(), 1100);
  EXPECT_TRUE(Info(aliceTicket)["gameServiceId"].is_null());
}

TEST_P(LinkTest, LinkNeedsATicket) { EXPECT_EQ(Client().Post("/v1/link/device", Android("x", false)).status, 401); }

LUMEN_BOTH_ENGINES(LinkTest);

}  // namespace
}  // namespace backend::test
