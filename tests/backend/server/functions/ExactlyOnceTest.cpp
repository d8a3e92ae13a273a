#include <map>

#include "FunctionsFixture.h"

namespace backend::test {
namespace {

constexpr int kRacers = 50;

// 50 requests released together, as a player with many devices or a client retrying in a loop would send them.
class ExactlyOnce : public FunctionsTest {
 protected:
  // How often each result text came back; every request must have been answered 200.
  std::map<std::string, int> RaceCalls(const Player& player, const std::string& name, const nlohmann::json& args) {
    nlohmann::json body = {{"name", name}};
    if (!args.is_null()) body["args"] = args;
    return Tally(Parallel(kRacers, "/v1/functions/execute", body, player));
  }

  static std::map<std::string, int> Tally(const std::vector<TestClient::Answer>& answers) {
    std::map<std::string, int> tally;
    for (const auto& answer : answers) {
      EXPECT_EQ(answer.status, 200) << answer.text;
      if (answer.status == 200) ++tally[answer.body.value("result", "<none>")];
    }
    return tally;
  }
};

TEST_P(ExactlyOnce, DailyRewardAdvertAndRating) {
  SetClock("2026-08-05T10:00:00Z");
  const Player player = SignIn();
  EXPECT_EQ(RaceCalls(player, "ClaimDailyReward", {{"watchAd", true}}),
            (std::map<std::string, int>{{"0", 49}, {"50", 1}}));
  EXPECT_EQ(RaceCalls(player, "FinishWatchGemAd", nullptr), (std::map<std::string, int>{{"0", 49}, {"10", 1}}));
  EXPECT_EQ(RaceCalls(player, "RateGame", {{"addGem", true}}), (std::map<std::string, int>{{"0", 49}, {"100", 1}}));
  EXPECT_EQ(Gems(player), 160);
}

TEST_P(ExactlyOnce, PurchasesSpendTheBalanceAndNeverMore) {
  const Player player = SignIn();
  GiveGems(player, 260);  // five Gold1 at 50, with 10 left over
  EXPECT_EQ(RaceCalls(player, "ValidateShopGoldPurchase", {{"IAPIndex", "6"}}),
            (std::map<std::string, int>{{"0_0", 45}, {"50_70", 5}}));
  EXPECT_EQ(Gems(player), 10);
  const auto shown = nlohmann::json::parse(Admin({"player", "show", player.id}).out);
  EXPECT_EQ(shown["ledger"].size(), 6u);  // the grant and five purchases
}

// Two instances share nothing but the database, so the rule holds across them as well.
TEST_P(ExactlyOnce, PurchasesRacedAcrossTwoServers) {
  StartSecondServer();
  const Player player = SignIn();
  GiveGems(player, 400);  // four FoilBasicPack at 100
  EXPECT_EQ(RaceCalls(player, "ValidateShopPackPurchase", {{"IAPIndex", "27"}}),
            (std::map<std::string, int>{{"0_-1", 46}, {"100_101", 4}}));
  EXPECT_EQ(Gems(player), 0);
}

TEST_P(ExactlyOnce, GrantAcknowledgement) {
  const Player player = SignIn();
  ASSERT_EQ(Admin({"grant-gems", player.id, "300"}).exitCode, 0);
  const nlohmann::json body = {{"name", "SetCustomGemAdd"}, {"args", {{"playerID", player.id}, {"customGemAdd", "0"}}}};
  EXPECT_EQ(Tally(Parallel(kRacers, "/v1/scripts/execute", body, player)),
            (std::map<std::string, int>{{"0", 49}, {"300", 1}}));
  EXPECT_EQ(Gems(player), 300);
}

TEST_P(ExactlyOnce, MonthlyRewardAndPointBudget) {
  SetClock("2026-08-05T10:00:00Z");
  Player player = SignIn();
  // 50 additions of 100 against a budget of 2500 an hour: exactly 25 land.
  EXPECT_EQ(RaceCalls(player, "AddGlobalPoint", {{"addAmount", 100}}),
            (std::map<std::string, int>{{"0", 25}, {"100", 25}}));
  EXPECT_EQ(Result(player, "GetPlayerLeaderboardStat"), "2500_0");

  SetClock("2026-09-01T01:00:00Z");
  player = SignInAs(player.customId);  // the ticket of August has expired
  const nlohmann::json claim = {{"LastMonthRank", 0}, {"DestinyLevel", 0}, {"LeaderboardVersion", 9}};
  EXPECT_EQ(RaceCalls(player, "ValidateMonthlyReward", claim), (std::map<std::string, int>{{"0", 49}, {"10000", 1}}));
  EXPECT_EQ(Gems(player), 10000);
}

LUMEN_FUNCTIONS_BOTH_ENGINES(ExactlyOnce);

}  // namespace
}  // namespace backend::test
