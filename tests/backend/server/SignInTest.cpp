// Sign-in by device id, custom id and game-service identity, with their refusals.
#include <set>

#include "ServerFixture.h"
#include "backend/protocol/GameServiceToken.h"
#include "backend/server/core/ServerClock.h"

namespace backend::test {
namespace {

using protocol::GameServiceToken;

// Signs in over HTTP with credentials the tests issue themselves. SetUp creates a secret and a key
// pair and starts the server with the secret and the public key, while the body helpers sign with
// the secret and the private key, so a good credential verifies and a changed one does not.
// Credentials are stamped with the system time; the rate-limit tests use device and custom ids
// instead and move the server clock. A test needing other settings restarts the server first.
constexpr const char* kKeyUrl = "https://gc.lumen.test/keys/1.key";

class SignInTest : public ServerFixture {
 protected:
  // A skip in the base SetUp returns from that method alone, so it is checked here before a server
  // is started. The keys have to exist before StartServer, which hands them over as configuration.
  void SetUp() override {
    ServerFixture::SetUp();
    if (IsSkipped()) return;
    m_Secret = GameServiceToken::GenerateSecret();
    m_Keys = GameServiceToken::GenerateKeyPair();
    StartServer({{"gameService", {{"googleSecret", m_Secret}, {"gameCenterKeys", {{kKeyUrl, m_Keys.publicKey}}}}}},
                false);
  }

  // A positive age moves the issue time into the past, which yields a correctly signed but
  // outdated code.
  nlohmann::json GoogleBody(const std::string& player, bool create, std::int64_t ageSeconds = 0) {
    const auto now = server::ServerClock::SystemNowMs() / 1000 - ageSeconds;
    return {{"provider", "google"},
            {"serverAuthCode", GameServiceToken::IssueServerAuthCode(m_Secret, player, now)},
            {"createAccount", create}};
  }

  // The identity is stamped in milliseconds, unlike the server auth code above, which counts
  // seconds. The key URL tells the server which configured public key to check with.
  nlohmann::json GameCenterBody(const std::string& player, bool create, const std::string& keyUrl = kKeyUrl) {
    const auto id =
        GameServiceToken::IssueIdentity(m_Keys.privateKey, keyUrl, player, server::ServerClock::SystemNowMs());
    return {{"provider", "gamecenter"}, {"playerId", id.playerId},   {"publicKeyUrl", id.publicKeyUrl},
            {"salt", id.salt},          {"signature", id.signature}, {"timestamp", id.timestamp},
            {"createAccount", create}};
  }

  std::string m_Secret;
  GameServiceToken::KeyPair m_Keys;
};

TEST_P(SignInTest, UnknownIdentityWithoutCreationIsAccountNotFoundThenCreationMakesOneAccount) {
  struct Case {
    const char* path;
    nlohmann::json identity;
  };
  const Case cases[] = {
      {"/v1/auth/device", {{"platform", "android"}, {"deviceId", "android-1"}}},
      {"/v1/auth/device", {{"platform", "ios"}, {"deviceId", "android-1"}}},  // same text, other kind
      {"/v1/auth/custom", {{"customId", "desktop-1"}}},
  };
  std::set<std::string> players;
  for (const auto& c : cases) {
    // The cases are const, so the creation flag is set on a copy and switched between requests.
    auto body = c.identity;
    body["createAccount"] = false;
    const auto refused = Client().Post(c.path, body);
    EXPECT_EQ(refused.status, 400) << c.path;
    EXPECT_EQ(refused.ErrorCode(), 1001) << c.path;
    EXPECT_EQ(refused.body["error"], "AccountNotFound");

    body["createAccount"] = true;
    const auto created = Client().Post(c.path, body);
    ASSERT_EQ(created.status, 200) << created.text;
    EXPECT_TRUE(created.body["newlyCreated"].get<bool>());
    const std::string player = created.body["playerId"];
    players.insert(player);

    // Signing in again, with or without creation, reaches the same player with a new ticket.
    body["createAccount"] = false;
    const auto again = Client().Post(c.path, body);
    ASSERT_EQ(again.status, 200);
    EXPECT_EQ(again.body["playerId"], player);
    EXPECT_FALSE(again.body["newlyCreated"].get<bool>());
    // Signing in again issues another ticket instead of returning the earlier one.
    EXPECT_NE(again.body["sessionTicket"], created.body["sessionTicket"]);
  }
  // Three cases, three accounts: "android-1" as an Android id and as an iOS id must not lead to
  // the same player.
  EXPECT_EQ(players.size(), 3u);
}

TEST_P(SignInTest, GoogleAndGameCenterCredentialsThatVerifySignIn) {
  const auto google = Client().Post("/v1/auth/gameservice", GoogleBody("g-player", true));
  ASSERT_EQ(google.status, 200) << google.text;
  const auto gameCenter = Client().Post("/v1/auth/gameservice", GameCenterBody("G:123", true));
  ASSERT_EQ(gameCenter.status, 200) << gameCenter.text;
  EXPECT_NE(google.body["playerId"], gameCenter.body["playerId"]);

  // A fresh code for the same Google player reaches the same account.
  const auto again = Client().Post("/v1/auth/gameservice", GoogleBody("g-player", false));
  ASSERT_EQ(again.status, 200);
  EXPECT_EQ(again.body["playerId"], google.body["playerId"]);
  const auto info = Client().Post("/v1/account/info", {}, again.body["sessionTicket"]);
  // The stored id carries the provider in front, not just the player's id at that provider.
  EXPECT_EQ(info.body["gameServiceId"], "google:g-player");
}

TEST_P(SignInTest, AServerAuthCodeIsGoodForOneSignInOrLink) {
  // A refused attempt leaves the code unspent: the game asks before creating, then sends the same code again.
  auto body = GoogleBody("once", false);
  EXPECT_EQ(Client().Post("/v1/auth/gameservice", body).ErrorCode(), 1001);
  body["createAccount"] = true;
  const auto first = Client().Post("/v1/auth/gameservice", body);
  ASSERT_EQ(first.status, 200) << first.text;

  // The body is the one that has just succeeded and its account now exists, so neither age nor a
  // missing account can explain the refusal.
  EXPECT_EQ(Client().Post("/v1/auth/gameservice", body).ErrorCode(), 1100) << "the code was spent";
  const std::string otherTicket = Client().SignInCustom("someone-else");
  // The player is signed in and forces the link, yet the code is still checked first.
  auto link = body;
  link["forceLink"] = true;
  EXPECT_EQ(Client().Post("/v1/link/gameservice", link, otherTicket).ErrorCode(), 1100)
      << "a spent code cannot move the account either";
}

TEST_P(SignInTest, CredentialsThatDoNotVerifyAreRefused) {
  auto tamperedCode = GoogleBody("victim", true);
  std::string code = tamperedCode["serverAuthCode"];
  // Swaps a character for a different one in the part after the last dot. It is not the very last
  // character, because in Base64 that one may hold bits a decoder ignores, and the change might
  // then go unnoticed.
  code[code.size() - 3] = code[code.size() - 3] == 'A' ? 'B' : 'A';
  tamperedCode["serverAuthCode"] = code;

  // Issued an hour ago and otherwise correct.
  const auto stale = GoogleBody("victim", true, 3600);
  auto otherSecret = GoogleBody("victim", true);
  // Right form, player and time; just the secret differs from the server's.
  otherSecret["serverAuthCode"] = GameServiceToken::IssueServerAuthCode(GameServiceToken::GenerateSecret(), "victim",
                                                                        server::ServerClock::SystemNowMs() / 1000);

  auto forgedPlayer = GameCenterBody("G:1", true);
  forgedPlayer["playerId"] = "G:2";  // signature was made for G:1
  // The signature itself is genuine, but no key is configured for this URL.
  const auto unknownKeyUrl = GameCenterBody("G:1", true, "https://attacker.example/key");

  // 1100 means the credential was checked and failed; 1101 means the server has no key to check it
  // with.
  const std::pair<nlohmann::json, int> cases[] = {
      {tamperedCode, 1100}, {stale, 1100}, {otherSecret, 1100}, {forgedPlayer, 1100}, {unknownKeyUrl, 1101},
  };
  for (const auto& [body, code_] : cases) {
    const auto answer = Client().Post("/v1/auth/gameservice", body);
    EXPECT_EQ(answer.ErrorCode(), code_) << body.dump();
    EXPECT_GE(answer.status, 400);
  }
}

TEST_P(SignInTest, MalformedSignInBodiesAreInvalidParams) {
  // Covers an unsupported platform or provider, a missing, empty or overlong id, and wrong types:
  // the number 12 is not turned into text, nor "yes" into a flag.
  const std::pair<const char*, nlohmann::json> cases[] = {
      {"/v1/auth/device", {{"platform", "windows"}, {"deviceId", "x"}}},
      {"/v1/auth/device", {{"platform", "android"}}},
      {"/v1/auth/device", {{"platform", "android"}, {"deviceId", ""}}},
      {"/v1/auth/device", {{"platform", "android"}, {"deviceId", std::string(129, 'x')}}},
      {"/v1/auth/device", {{"platform", "android"}, {"deviceId", 12}}},
      {"/v1/auth/custom", {{"customId", "x"}, {"createAccount", "yes"}}},
      {"/v1/auth/gameservice", {{"provider", "steam"}}},
  };
  for (const auto& [path, body] : cases) {
    const auto answer = Client().Post(path, body);
    EXPECT_EQ(answer.status, 400) << path << " " << body.dump();
    EXPECT_EQ(answer.ErrorCode(), 1000) << answer.text;
  }
}

TEST_P(SignInTest, GameServiceSignInIsRefusedWhenNoKeyIsConfigured) {
  // Starts again without any game-service key. The code sent below is still well formed and fresh,
  // so the answer is 1101 for lack of a key, not 1100.
  StartServer({}, false);
  const auto answer = Client().Post("/v1/auth/gameservice", GoogleBody("p", true));
  EXPECT_EQ(answer.status, 400);
  EXPECT_EQ(answer.ErrorCode(), 1101);
}

TEST_P(SignInTest, FailedSignInsAreLimitedPerIdentityAndPerAddress) {
  StartServer({{"rateLimit", {{"maxFailuresPerIdentity", 3}, {"maxFailuresPerAddress", 6}, {"windowSeconds", 300}}}},
              true);
  SetClock("2026-05-10T12:00:00Z");
  const nlohmann::json guessed = {{"platform", "android"}, {"deviceId", "guessed"}, {"createAccount", false}};
  // An unknown account counts as a failure, so these three use up the identity's limit and half of
  // the address's six.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Client().Post("/v1/auth/device", guessed).ErrorCode(), 1001);
  // The identity is now blocked, even with account creation.
  auto create = guessed;
  create["createAccount"] = true;
  // With the flag set this would otherwise create the account, so the limit is applied before
  // creation.
  const auto blocked = Client().Post("/v1/auth/device", create);
  EXPECT_EQ(blocked.status, 429);
  EXPECT_EQ(blocked.ErrorCode(), 1199);
  // Other identities from the same address still work until the address has 6 failures.
  for (int i = 0; i < 3; ++i) {
    // Leaving out the flag acts like false. All three get 1001, which shows that the blocked
    // request above was not counted: with it the address would have reached 6 after two of them,
    // and the third would have been 429.
    EXPECT_EQ(Client().Post("/v1/auth/custom", {{"customId", "other" + std::to_string(i)}}).ErrorCode(), 1001);
  }
  // An identity never tried before, so the refusal comes from the address: 3 + 3 = 6 failures.
  EXPECT_EQ(Client().Post("/v1/auth/custom", {{"customId", "fresh"}, {"createAccount", true}}).status, 429);
  // After the window both counts start again.
  SetClock("2026-05-10T12:05:01Z");
  // 301 seconds after the start, one past the window. The identity that was blocked can now create
  // its account.
  EXPECT_EQ(Client().Post("/v1/auth/device", create).status, 200);
}

TEST_P(SignInTest, NewAccountsAreLimitedPerAddress) {
  StartServer({{"rateLimit", {{"maxAccountsPerAddress", 3}, {"windowSeconds", 300}}},
               {"http", {{"trustedProxies", {"127.0.0.1"}}}}},
              true);
  SetClock("2026-05-10T12:00:00Z");
  const auto signIn = [&](const std::string& address, const std::string& id) {
    return Client().PostForwarded(address, "/v1/auth/custom", {{"customId", id}, {"createAccount", true}});
  };
  // These three creations use up the address's limit.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(signIn("203.0.113.5", "new" + std::to_string(i)).status, 200);
  const auto refused = signIn("203.0.113.5", "new3");
  EXPECT_EQ(refused.status, 429);
  EXPECT_EQ(refused.ErrorCode(), 1199);
  // Existing accounts still sign in from there, with the creation flag the game always sends.
  EXPECT_EQ(signIn("203.0.113.5", "new0").status, 200);
  // Another address has a count of its own; after the window the first may create again.
  EXPECT_EQ(signIn("198.51.100.7", "elsewhere").status, 200);
  SetClock("2026-05-10T12:05:01Z");
  // The id refused before is accepted once the 300 seconds have passed.
  EXPECT_EQ(signIn("203.0.113.5", "new3").status, 200);
}

LUMEN_BOTH_ENGINES(SignInTest);

}  // namespace
}  // namespace backend::test
