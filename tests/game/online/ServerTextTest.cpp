/*
 * Checks how server text becomes numbers and dates: a bad number counts as zero, while a bad date
 * gives either the zero time or the stored login time.
 */
#include "game/online/ServerText.h"

#include <gtest/gtest.h>

#include "game/online/BackendLogin.h"
#include "tests/game/support/GameWorld.h"

namespace {

TEST(ServerText, NumbersThatAreNotNumbersCountAsZero) {
  EXPECT_EQ(ServerText::ToInt("42"), 42);
  EXPECT_EQ(ServerText::ToInt("-7"), -7);
  EXPECT_EQ(ServerText::ToInt("4x"), 0);
  EXPECT_EQ(ServerText::ToInt(""), 0);
  // The value is above 2147483647, and overflow gives zero, not the nearest limit.
  EXPECT_EQ(ServerText::ToInt("99999999999"), 0);
  EXPECT_EQ(static_cast<int>(ServerText::ToDecimal("90.7")), 90);
  EXPECT_EQ(ServerText::ToDecimal("1.5.2"), 0.0);  // an installed version like this raises no prompt
  EXPECT_EQ(ServerText::ToDecimal("0.1"), 0.1);
}

TEST(ServerText, ServerNowTextBecomesADateOnlyWhenItIsOne) {
  GameWorld game;
  const auto parsed = BackendLogin::GetDateTimeFromString("2024:3:1:0:29:59");
  EXPECT_EQ(parsed.ToIso8601().substr(0, 19), "2024-03-01T00:29:59");
  EXPECT_EQ(BackendLogin::GetDateTimeFromString("2024").ticks, 0);  // fewer than two fields: the zero time
  // A non-zero stored time lets the next check tell "unchanged" from the zero time.
  CPlayerData::S().m_LoginServerTime = parsed;
  EXPECT_EQ(BackendLogin::GetDateTimeFromString("2024:4:31:0:0:0"), parsed);  // no such day: unchanged
}

}  // namespace
