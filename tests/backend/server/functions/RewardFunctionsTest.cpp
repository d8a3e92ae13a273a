/*
 * Checks against a running server what each reward call pays, when it pays again and that the gem
 * balance agrees. The tests sign in fresh players, call functions by name and compare the paid
 * amount as text, where "0" means nothing was paid. Time limits are tested by moving the test
 * clock, not by waiting.
 */
#include "FunctionsFixture.h"

namespace backend::test {
namespace {

class RewardFunctions : public FunctionsTest {};

TEST_P(RewardFunctions, DailyRewardOncePerServerDay) {
  SetClock("2026-06-10T09:00:00Z");
  const Player player = SignIn();
  ASSERT_TRUE(Result(player, "GetServerTimestamp").ends_with(":true"));
  EXPECT_EQ(Result(player, "ClaimDailyReward", {{"watchAd", true}}), "50");
  EXPECT_EQ(ReadOnly(player, "CanClaimDailyReward"), "0");
  EXPECT_EQ(Result(player, "ClaimDailyReward", {{"watchAd", true}}), "0");
  EXPECT_EQ(Gems(player), 50);

  // One second before midnight UTC is still the same server day.
  SetClock("2026-06-10T23:59:59Z");
  EXPECT_EQ(Result(player, "ClaimDailyReward", {{"watchAd", true}}), "0");
  EXPECT_TRUE(Result(player, "GetServerTimestamp").ends_with(":false"));

  // This claim comes just 15 hours after the first and still pays: the limit follows the calendar
  // day, not a span of 24 hours.
  SetClock("2026-06-11T00:00:00Z");
  ASSERT_TRUE(Result(player, "GetServerTimestamp").ends_with(":true"));
  EXPECT_EQ(ReadOnly(player, "CanClaimDailyReward"), "1");
  EXPECT_EQ(Result(player, "ClaimDailyReward", {{"watchAd", true}}), "50");
  EXPECT_EQ(Gems(player), 100);
  EXPECT_EQ(ReadOnly(player, "TotalGemAmount"), "100");
}

// A claim made before the day's first timestamp request leaves the verdict's flag at 0.
TEST_P(RewardFunctions, VerdictAfterAClaimKeepsTheRewardClaimed) {
  SetClock("2026-06-12T09:00:00Z");
  const Player player = SignIn();
  EXPECT_EQ(Result(player, "ClaimDailyReward", {{"watchAd", true}}), "50");
  // Still the day's first timestamp request, so it answers true although the reward is already
  // taken.
  ASSERT_TRUE(Result(player, "GetServerTimestamp").ends_with(":true"));
  EXPECT_EQ(ReadOnly(player, "CanClaimDailyReward"), "0");
}

TEST_P(RewardFunctions, GemAdvertPaysAgainOnlyAfterTheCooldown) {
  SetClock("2026-06-10T09:00:00Z");
  const Player player = SignIn();
  EXPECT_EQ(Result(player, "FinishWatchGemAd"), "10");
  // At 44 seconds nothing is paid, at 45 it is. The refused call must not restart the wait, or the
  // next one would pay 0.
  SetClock("2026-06-10T09:00:44Z");
  EXPECT_EQ(Result(player, "FinishWatchGemAd"), "0");
  SetClock("2026-06-10T09:00:45Z");
  EXPECT_EQ(Result(player, "FinishWatchGemAd"), "10");
  EXPECT_EQ(Gems(player), 20);
}

TEST_P(RewardFunctions, RatingRewardOncePerAccount) {
  const Player player = SignIn();
  EXPECT_EQ(Result(player, "RateGame", {{"addGem", true}}), "100");
  EXPECT_EQ(Result(player, "RateGame", {{"addGem", true}}), "0");
  EXPECT_EQ(ReadOnly(player, "HasRatedGame"), "1");
  EXPECT_EQ(Gems(player), 100);
}

// A limit or balance shared between accounts would show up in b's answers or in totals other than
// 50 + 100 = 150.
TEST_P(RewardFunctions, RewardsOfOnePlayerLeaveOthersAlone) {
  SetClock("2026-06-10T09:00:00Z");
  const Player a = SignIn();
  const Player b = SignIn();
  EXPECT_EQ(Result(a, "ClaimDailyReward", {{"watchAd", true}}), "50");
  EXPECT_EQ(Result(a, "RateGame", {{"addGem", true}}), "100");
  EXPECT_EQ(Result(b, "ClaimDailyReward", {{"watchAd", true}}), "50");
  EXPECT_EQ(Result(b, "RateGame", {{"addGem", true}}), "100");
  EXPECT_EQ(Gems(a), 150);
  EXPECT_EQ(Gems(b), 150);
}

LUMEN_FUNCTIONS_BOTH_ENGINES(RewardFunctions);

}  // namespace
}  // namespace backend::test
