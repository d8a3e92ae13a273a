/*
 * Runs the game services of a World through sign-in, server credentials and achievements.
 * GameServices::Of(world) hands out the object under test, and a request such as Authenticate
 * takes a callback that reports the outcome. The tests tick the World once between making a
 * request and looking at its result. What the answer will be is arranged beforehand, through the
 * World's config, through behaviour() or by installing an issuer.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/services/GameServices.h"

namespace {

// Puts both of its inputs into the auth code, so a test can tell which player id reached it:
// "g-42" at nowMs 1000 gives "signed:g-42:1000". The platform is ignored.
class FixedIssuer final : public engine::GameServiceIssuer {
 public:
  engine::GameServiceCredentials Issue(const std::string& playerId, engine::RuntimePlatform, int64_t nowMs) override {
    engine::GameServiceCredentials c;
    c.playerId = playerId;
    c.serverAuthCode = "signed:" + playerId + ":" + std::to_string(nowMs);
    return c;
  }
};

TEST(GameServices, SignInAnswersOnTheNextFrame) {
  engine::World world;
  auto& services = engine::GameServices::Of(world);
  int answers = 0;
  bool signedIn = false;
  // The callback holds references to locals, so the tick that runs it must come while they are
  // still in scope.
  services.Authenticate([&](bool ok, const std::string&) {
    ++answers;
    signedIn = ok;
  });
  // Still zero, because Authenticate never answers from inside the call itself.
  EXPECT_EQ(answers, 0);
  world.Tick(1.0f / 60);
  EXPECT_EQ(answers, 1);
  EXPECT_TRUE(signedIn);
  EXPECT_TRUE(services.IsAuthenticated());
  EXPECT_EQ(services.LocalPlayerId(), "local-player");
  services.SignOut();
  EXPECT_FALSE(services.IsAuthenticated());
  // SignOut clears the id at once, with no tick in between.
  EXPECT_EQ(services.LocalPlayerId(), "");
}

TEST(GameServices, FailureComesFromTheWorldsConfig) {
  engine::WorldOptions options;
  // Has to be set before the World is built, since the options are moved into it.
  options.app.config["game_service_sign_in"] = "0";
  engine::World world(std::move(options));
  auto& services = engine::GameServices::Of(world);
  std::string error;
  services.Authenticate([&](bool, const std::string& e) { error = e; });
  world.Tick(1.0f / 60);
  EXPECT_FALSE(services.IsAuthenticated());
  EXPECT_EQ(error, "sign-in failed");
  bool called = false;
  // Without a sign-in the callback still runs, carrying no credentials. The flag matters: the
  // check inside the lambda would pass unnoticed if the lambda never ran.
  services.LoadServerCredentials([&](const auto& credentials, const std::string&) {
    called = true;
    EXPECT_FALSE(credentials.has_value());
  });
  world.Tick(1.0f / 60);
  EXPECT_TRUE(called);
}

TEST(GameServices, CredentialsComeFromTheInstalledIssuer) {
  engine::World world;
  auto& services = engine::GameServices::Of(world);
  services.SetIssuer(std::make_unique<FixedIssuer>());
  services.behaviour().playerId = "g-42";
  services.Authenticate({});
  world.Tick(1.0f / 60);
  std::optional<engine::GameServiceCredentials> got;
  services.LoadServerCredentials([&](const auto& credentials, const std::string&) { got = credentials; });
  world.Tick(1.0f / 60);
  // Stops the test here when empty, because the next lines dereference the optional.
  ASSERT_TRUE(got);
  EXPECT_EQ(got->playerId, "g-42");
  // rfind from position 0 is a prefix test. The time after the last colon is left out, as it
  // depends on the clock.
  EXPECT_EQ(got->serverAuthCode.rfind("signed:g-42:", 0), 0u);
}

TEST(GameServices, AchievementProgressOnlyGrowsAndNeedsASignIn) {
  engine::World world;
  auto& services = engine::GameServices::Of(world);
  services.ReportProgress("achievementCollector1", 50);
  EXPECT_EQ(services.Progress("achievementCollector1"), 0.0);
  services.Authenticate({});
  world.Tick(1.0f / 60);
  services.ReportProgress("achievementCollector1", 75);
  // Lower than the 75 already stored, so it changes nothing.
  services.ReportProgress("achievementCollector1", 15);
  services.ReportProgress("achievementCollector2", 250);
  EXPECT_EQ(services.Progress("achievementCollector1"), 75.0);
  std::vector<engine::GameServices::Achievement> loaded;
  services.LoadAchievements([&](const auto& list) { loaded = list; });
  world.Tick(1.0f / 60);
  ASSERT_EQ(loaded.size(), 2u);
  EXPECT_FALSE(loaded[0].completed());
  EXPECT_TRUE(loaded[1].completed());
}

}  // namespace
