/*
 * Works on a copy of the server's rows: it finds the player's new place by total, removes the old
 * row, inserts the new one and renumbers the rows between. Positions are 0-based, and badges and
 * rank texts are derived from them.
 */
#include "game/online/LeaderboardRows.h"

#include <algorithm>

namespace LeaderboardRows {

std::vector<LeaderboardData> PlacePlayer(std::vector<LeaderboardData> rows, const std::string& playerId,
                                         const std::string& playerName, int total) {
  int place = kShownRows;
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].statValue <= total) {
      place = static_cast<int>(i);
      break;
    }
  }
  const auto own = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.backendID == playerId; });
  int oldIndex = -1;
  if (own != rows.end()) {
    if (own->position == place && own->statValue == total) return rows;
    oldIndex = static_cast<int>(own - rows.begin());
    rows.erase(own);
    // Rows below the removed one closed up, so the insertion place counted from the old list moves with them.
    if (oldIndex < place) --place;
  }
  if (place > kShownRows - 1) return rows;
  place = std::min(place, static_cast<int>(rows.size()));
  rows.insert(rows.begin() + place, LeaderboardData{place, total, playerName, playerId});
  // Rows below the old place keep their numbers. Moving from index 5 to 2 raises only the rows now
  // at 3 to 5. A player new to the list pushes all lower rows down, so a full list returns 101
  // rows.
  const int end = oldIndex >= 0 ? oldIndex + 1 : static_cast<int>(rows.size());
  for (int i = place + 1; i < end && i < static_cast<int>(rows.size()); ++i) rows[i].position += 1;
  return rows;
}

int BadgeOf(int rank) {
  if (rank >= 0 && rank <= 2) return rank;
  if (rank >= 3 && rank <= 9) return 3;
  if (rank >= 10 && rank <= 99) return 4;
  return -1;
}

std::string RankText(int rank) { return rank == -1 ? "-" : std::to_string(rank + 1); }

}  // namespace LeaderboardRows
