#pragma once

#include <string>
#include <vector>

#include "game/core/events/ServerPayloads.h"

// The top-100 rows as the leaderboard screen shows them, with the player placed live by the points the
// server has not counted yet.
namespace LeaderboardRows {

constexpr int kShownRows = 100;

// Places the player (total = confirmed + cached points) among `rows` (server order): the player's row goes
// to the first place whose value is at most the total, the rows between the new and the old place move down
// one, and a total below the whole list (or a list of 100 that it does not reach) places no row.
std::vector<LeaderboardData> PlacePlayer(std::vector<LeaderboardData> rows, const std::string& playerId,
                                         const std::string& playerName, int total);

// The badge a rank shows (0 first, 1 second, 2 third, 3 places 4-10, 4 places 11-100), -1 for none.
int BadgeOf(int rank);
// The rank text: "-" for -1, else the 1-based place.
std::string RankText(int rank);

}  // namespace LeaderboardRows
