#include "FunctionsFixture.h"

namespace backend::test {
namespace {

class TimeFunctions : public FunctionsTest {};

TEST_P(TimeFunctions, ServerTimeIsTheClockInUtcFields) {
  SetClock("2026-03-01T00:29:59Z");
  const Player player = SignIn();
  EXPECT_EQ(Result(player, "GetServerTimeNow"), "2026:3:1:0:29:59");
}

// "true" once per player and server day; the day turns at 00:00 UTC.
TEST_P(TimeFunctions, NewDayVerdictOncePerPlayerAndServerDay) {
  SetClock("2026-03-01T23:59:59Z");
  const Player a = SignIn();
  const Player b = SignIn();
  EXPECT_EQ(Result(a, "GetServerTimestamp"), "2026:3:1:23:59:59:true");
  EXPECT_EQ(Result(a, "GetServerTimestamp"), "2026:3:1:23:59:59:false");
  EXPECT_EQ(Result(b, "GetServerTimestamp"), "2026:3:1:23:59:59:true");
  EXPECT_EQ(ReadOnly(a, "CanClaimDailyReward"), "1");

  SetClock("2026-03-02T00:00:00Z");
  EXPECT_EQ(Result(a, "GetServerTimestamp"), "2026:3:2:0:0:0:true");
  EXPECT_EQ(Result(a, "GetServerTimestamp"), "2026:3:2:0:0:0:false");
}

// The counts: the run of consecutive login days, the run before it, and the mean run length.
TEST_P(TimeFunctions, DailyLoginCountsFollowConsecutiveDays) {
  const Player player = SignIn();
  const struct {
    const char* day;
    const char* count;
    const char* last;
    const char* average;
  } steps[] = {
      {"2026-04-01T08:00:00Z", "1", "0", "1"},
      {"2026-04-02T08:00:00Z", "2", "0", "2"},
      {"2026-04-03T23:00:00Z", "3", "0", "3"},
      {"2026-04-06T01:00:00Z", "1", "3", "2"},  // two days missed: a new run; 4 days in 2 runs
      {"2026-04-07T01:00:00Z", "2", "3", "2"},
  };
  for (const auto& step : steps) {
    SetClock(step.day);
    ASSERT_TRUE(Result(player, "GetServerTimestamp").ends_with(":true")) << step.day;
    EXPECT_EQ(ReadOnly(player, "DailyLoginCount"), step.count) << step.day;
    EXPECT_EQ(ReadOnly(player, "DailyLoginCountLast"), step.last) << step.day;
    EXPECT_EQ(ReadOnly(player, "DailyLoginCountAverage"), step.average) << step.day;
  }
}

TEST_P(TimeFunctions, GameStartTimestampCountsWholeSecondsSinceTheStoredOne) {
  SetClock("2026-05-10T12:00:00Z");
  const Player player = SignIn();
  EXPECT_EQ(Result(player, "GetGameStartTimestamp"), "0");  // nothing stored yet

  const auto stored = Call(player, "SetGameStartTimestamp");
  ASSERT_EQ(stored.status, 200) << stored.text;
  EXPECT_FALSE(stored.body.contains("result"));

  SetClock("2026-05-10T12:01:30.700Z");
  EXPECT_EQ(Result(player, "GetGameStartTimestamp"), "90");
  SetClock("2026-05-10T11:00:00Z");  // a clock set back reads as no time passed
  EXPECT_EQ(Result(player, "GetGameStartTimestamp"), "0");
}

LUMEN_FUNCTIONS_BOTH_ENGINES(TimeFunctions);

}  // namespace
}  // namespace backend::test
