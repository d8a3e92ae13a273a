#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace backend::server::functions {

// Gems paid for a 0-based season rank range, both ends included.
struct SeasonRewardBand {
  int firstRank = 0;
  int lastRank = 0;
  std::int64_t gems = 0;
};

// The amounts and limits the server functions apply. Every value has a default; the config file's
// "rewards", "season", "accounts", "versions" and "shop" sections override them.
struct FunctionSettings {
  // "rewards"
  std::int64_t dailyGems = 50;
  std::int64_t advertGems = 10;
  std::int64_t advertCooldownSeconds = 45;
  std::int64_t ratingGems = 100;

  // "season"
  std::vector<SeasonRewardBand> seasonRewards = {
      {0, 0, 10000}, {1, 1, 5000}, {2, 2, 3000}, {3, 9, 1000}, {10, 99, 500}};
  std::int64_t maxPointsPerCall = 5000;
  std::int64_t maxPointsPerHour = 20000;
  std::int64_t maintenanceMinutes = 30;

  // "accounts"
  std::int64_t deletionGraceSeconds = 30LL * 24 * 3600;

  // "versions": OS type ("0" iOS, "1" Android) -> version text, used until `admin version set` stores one.
  std::map<std::string, std::string> gameVersions;

  // "shop": the table file; empty means content/shop/shop.json.
  std::string shopFile;

  [[nodiscard]] std::int64_t SeasonGemsForRank(int rank) const;

  // A version the client's check can read: digits with at most one decimal point ("1.52", not "1.5.2",
  // which it would read as 0).
  [[nodiscard]] static bool IsVersionText(const std::string& text);  // 0 for a rank no band covers

  // Reads the sections it knows from a config document; throws std::runtime_error naming a bad value.
  static FunctionSettings FromJson(const nlohmann::json& config);
};

}  // namespace backend::server::functions
