/*
 * Checks how the player's own row is placed into a fetched leaderboard by a newer total, and how
 * ranks become badges and texts. Positions count from 0 and match the index in the list, with the
 * highest value first.
 */
#include "game/online/LeaderboardRows.h"

#include <gtest/gtest.h>

namespace {

// Values must be given in falling order. The row at playerIndex gets the id "me"; with -1 the
// player is absent.
std::vector<LeaderboardData> Board(std::vector<int> values, int playerIndex = -1) {
  std::vector<LeaderboardData> rows;
  for (size_t i = 0; i < values.size(); ++i) {
    const bool me = static_cast<int>(i) == playerIndex;
    rows.push_back({static_cast<int>(i), values[i], me ? "Me" : "P" + std::to_string(i), me ? "me" : "id" + std::to_string(i)});
  }
  return rows;
}

TEST(LeaderboardRows, ThePlayerMovesUpByTheCachedPointsAndTheRowsBetweenMoveDownOne) {
  // 350 beats the 340 in row 4 but not the 600 in row 3, so the player goes from 5 to 4 and the
  // 340 drops to 5.
  const auto rows = LeaderboardRows::PlacePlayer(Board({900, 800, 700, 600, 340, 300, 200}, 5), "me", "Me", 350);
  ASSERT_EQ(rows.size(), 7u);
  EXPECT_EQ(rows[4].backendID, "me");
  EXPECT_EQ(rows[4].position, 4);
  EXPECT_EQ(rows[4].statValue, 350);
  EXPECT_EQ(rows[5].statValue, 340);
  EXPECT_EQ(rows[5].position, 5);
  EXPECT_EQ(rows[6].position, 6);  // below the old place nothing moves
}

TEST(LeaderboardRows, AnAbsentPlayerEntersAFullBoardOnlyByReachingItsLastRow) {
  std::vector<int> values(100);
  for (int i = 0; i < 100; ++i) values[i] = 1000 - i * 8;  // the last row has 208
  const auto below = LeaderboardRows::PlacePlayer(Board(values), "me", "Me", 207);
  EXPECT_EQ(below.size(), 100u);
  const auto tie = LeaderboardRows::PlacePlayer(Board(values), "me", "Me", 208);
  // The new row is added and none is cut off, so the old last row ends at position 100.
  ASSERT_EQ(tie.size(), 101u);
  EXPECT_EQ(tie[99].backendID, "me");  // a tie places the player above
  EXPECT_EQ(tie[100].position, 100);
}

TEST(LeaderboardRows, ATotalBelowAShortListPlacesNoRowAndAnUnchangedRowStays) {
  // The list has room, but a total of 10 below its last value of 40 still adds no row.
  EXPECT_EQ(LeaderboardRows::PlacePlayer(Board({50, 40}), "me", "Me", 10).size(), 2u);
  const auto same = LeaderboardRows::PlacePlayer(Board({50, 40}, 1), "me", "Me", 40);
  ASSERT_EQ(same.size(), 2u);
  EXPECT_EQ(same[1].backendID, "me");
}

TEST(LeaderboardRows, BadgesAndRankTexts) {
  struct Case {
    int rank, badge;
    const char* text;
  };
  // Ranks count from 0 and texts from 1. Ranks 10 and 99 share badge 4, while rank 100 and the
  // missing rank -1 have none.
  for (const Case c : {Case{-1, -1, "-"}, Case{0, 0, "1"}, Case{2, 2, "3"}, Case{9, 3, "10"}, Case{10, 4, "11"},
                       Case{99, 4, "100"}, Case{100, -1, "101"}}) {
    EXPECT_EQ(LeaderboardRows::BadgeOf(c.rank), c.badge) << c.rank;
    EXPECT_EQ(LeaderboardRows::RankText(c.rank), c.text) << c.rank;
  }
}

}  // namespace
