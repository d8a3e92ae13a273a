#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace backend::protocol {

// One row: 0-based position, statistic value, display name ("" when the player has none), account id.
struct LeaderboardEntry {
  std::int64_t position = 0;
  std::int64_t value = 0;
  std::string displayName;
  std::string playerId;
};

// Answer of /v1/leaderboard/get: the statistic version the rows belong to, and the rows in rank order.
struct LeaderboardResult {
  std::int64_t version = 0;
  std::vector<LeaderboardEntry> entries;
};

void to_json(nlohmann::json& j, const LeaderboardEntry& e);
void from_json(const nlohmann::json& j, LeaderboardEntry& e);
void to_json(nlohmann::json& j, const LeaderboardResult& r);
void from_json(const nlohmann::json& j, LeaderboardResult& r);

}  // namespace backend::protocol
