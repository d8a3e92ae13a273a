#include "FunctionsFixture.h"

namespace backend::test {
namespace {

class SeasonFunctions : public FunctionsTest {
 protected:
  std::int64_t BoardPoints(const Player& player, std::int64_t version) {
    const auto answer =
        Client().Post("/v1/leaderboard/get",
                      {{"statistic", "GlobalPoint"}, {"start", 0}, {"max", 100}, {"version", version}}, player.ticket);
    EXPECT_EQ(answer.status, 200) << answer.text;
    for (const auto& entry : answer.body["entries"]) {
      if (entry["playerId"] == player.id) return entry["value"].get<std::int64_t>();
    }
    return 0;
  }

  static nlohmann::json Claim(std::int64_t claimedRank, std::int64_t versionAfterEnded) {
    return {{"LastMonthRank", claimedRank}, {"DestinyLevel", 0}, {"LeaderboardVersion", versionAfterEnded}};
  }
};

// 1000 per call and 2500 per hour in the test config; the answer is what was actually added.
TEST_P(SeasonFunctions, PointAdditionsArePositiveAndWithinTheBudgets) {
  SetClock("2026-03-15T10:00:00Z");  // season 3 (seasons start 2026-01)
  const Player player = SignIn();
  const std::pair<nlohmann::json, const char*> steps[] = {
      {0, "0"}, {-50, "0"}, {1500, "1000"}, {"1000", "1000"}, {1000, "500"}, {10, "0"},
  };
  for (const auto& [amount, added] : steps) {
    EXPECT_EQ(Result(player, "AddGlobalPoint", {{"addAmount", amount}}), added) << amount.dump();
  }
  EXPECT_EQ(BoardPoints(player, 3), 2500);

  SetClock("2026-03-15T11:00:00Z");  // a new hour, a new budget
  EXPECT_EQ(Result(player, "AddGlobalPoint", {{"addAmount", 700}}), "700");
  EXPECT_EQ(Result(player, "GetPlayerLeaderboardStat"), "3200_0");
  EXPECT_EQ(Call(player, "AddGlobalPoint", {{"addAmount", "lots"}}).status, 400);
}

TEST_P(SeasonFunctions, EachCalendarMonthIsANewSeason) {
  SetClock("2026-03-31T23:59:59Z");
  const Player player = SignIn();
  GiveGems(player, 7);
  EXPECT_EQ(Result(player, "AddGlobalPoint", {{"addAmount", 300}}), "300");
  EXPECT_EQ(Result(player, "GetPlayerLeaderboardStat"), "300_7");
  SetClock("2026-04-01T00:00:00Z");
  EXPECT_EQ(Result(player, "GetPlayerLeaderboardStat"), "0_7");
  EXPECT_EQ(Result(player, "AddGlobalPoint", {{"addAmount", 40}}), "40");
  EXPECT_EQ(BoardPoints(player, 3), 300);
  EXPECT_EQ(BoardPoints(player, 4), 40);
}

// Gems come from the rank the server computes, whatever rank the client names; one claim per ended season.
TEST_P(SeasonFunctions, MonthlyRewardPaysTheRealRankOnceAfterTheMaintenanceWindow) {
  SetClock("2026-03-31T10:00:00Z");  // tickets last a day, so the season ends within it
  std::vector<Player> players;
  for (const int points : {900, 800, 700, 600}) {
    players.push_back(SignIn());
    ASSERT_EQ(Result(players.back(), "AddGlobalPoint", {{"addAmount", points}}), std::to_string(points));
  }
  const Player idle = SignIn();

  EXPECT_EQ(Result(players[1], "ValidateMonthlyReward", Claim(0, 4)), "0");  // season 3 has not ended

  SetClock("2026-04-01T00:29:59Z");  // maintenance: the client is told to come back
  const auto early = Call(players[1], "ValidateMonthlyReward", Claim(1, 4));
  EXPECT_EQ(early.status, 503) << early.text;

  SetClock("2026-04-01T00:30:00Z");
  const std::pair<int, const char*> expected[] = {{1, "5000"}, {0, "10000"}, {3, "1000"}, {2, "3000"}};
  for (const auto& [index, gems] : expected) {
    EXPECT_EQ(Result(players[static_cast<size_t>(index)], "ValidateMonthlyReward", Claim(0, 4)), gems) << index;
  }
  EXPECT_EQ(Result(players[1], "ValidateMonthlyReward", Claim(1, 4)), "0");  // second claim
  EXPECT_EQ(Gems(players[1]), 5000);
  EXPECT_EQ(ReadOnly(players[1], "LeaderboardVersion"), "4");
  EXPECT_EQ(ReadOnly(players[1], "LeaderboardLastMonthRanking"), "1");

  EXPECT_EQ(Result(idle, "ValidateMonthlyReward", Claim(-1, 4)), "0");  // no points, no rank
  EXPECT_EQ(ReadOnly(idle, "LeaderboardLastMonthRanking"), "-1");
  EXPECT_EQ(ReadOnly(idle, "LeaderboardVersion"), "4");
}

LUMEN_FUNCTIONS_BOTH_ENGINES(SeasonFunctions);

}  // namespace
}  // namespace backend::test
