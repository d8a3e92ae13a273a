/*
 * Builds the settings from a config document and answers lookups on them. FromJson starts from the
 * struct's defaults and overwrites only the keys it finds, so a partial config is valid. A key
 * that is present but malformed throws instead of falling back to its default, and the exception
 * discards the half-filled settings.
 */
#include "backend/server/core/functions/FunctionSettings.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace backend::server::functions {

namespace {

// Leaves out untouched when the key is absent, which is how the default survives. A float such as
// 50.0 is refused, since only JSON integers pass.
void ReadCount(const nlohmann::json& section, const char* sectionName, const char* key, std::int64_t& out,
               std::int64_t minimum) {
  const auto it = section.find(key);
  if (it == section.end()) return;
  if (!it->is_number_integer() || it->get<std::int64_t>() < minimum) {
    throw std::runtime_error(std::string("config: ") + sectionName + "." + key +
                             " must be an integer >= " + std::to_string(minimum));
  }
  out = it->get<std::int64_t>();
}

// Null means the section is absent and its defaults stay; a section of another type throws.
const nlohmann::json* Section(const nlohmann::json& config, const char* name) {
  const auto it = config.find(name);
  if (it == config.end()) return nullptr;
  if (!it->is_object()) throw std::runtime_error(std::string("config: \"") + name + "\" must be an object");
  return &*it;
}

// Checks each band on its own; overlaps and gaps between bands are accepted.
std::vector<SeasonRewardBand> ReadBands(const nlohmann::json& list) {
  if (!list.is_array()) throw std::runtime_error("config: season.rewardGems must be an array");
  std::vector<SeasonRewardBand> bands;
  for (const auto& entry : list) {
    if (!entry.is_object() || !entry.contains("firstRank") || !entry.contains("gems") ||
        !entry["firstRank"].is_number_integer() || !entry["gems"].is_number_integer()) {
      throw std::runtime_error("config: season.rewardGems entries need integer firstRank and gems");
    }
    SeasonRewardBand band;
    band.firstRank = entry["firstRank"].get<int>();
    // Without lastRank the band covers a single rank: firstRank 3 alone means 3 to 3.
    band.lastRank = entry.value("lastRank", band.firstRank);
    band.gems = entry["gems"].get<std::int64_t>();
    if (band.firstRank < 0 || band.lastRank < band.firstRank || band.gems < 0) {
      throw std::runtime_error("config: season.rewardGems has a bad rank range or a negative amount");
    }
    bands.push_back(band);
  }
  return bands;
}

}  // namespace

// Needs at least one digit, so "." fails, while "5." and ".5" pass. The length limit of 16
// includes the point.
bool FunctionSettings::IsVersionText(const std::string& text) {
  if (text.empty() || text.size() > 16) return false;
  bool point = false;
  bool digit = false;
  for (const char c : text) {
    if (c >= '0' && c <= '9') {
      digit = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  return digit;
}

// The first matching band wins, so list order decides overlaps. With the defaults, rank 5 passes
// over the bands for 0, 1 and 2 and gets 1000 from 3 to 9; rank 100 matches none and gets 0.
std::int64_t FunctionSettings::SeasonGemsForRank(int rank) const {
  if (rank < 0) return 0;
  for (const SeasonRewardBand& band : seasonRewards) {
    if (rank >= band.firstRank && rank <= band.lastRank) return band.gems;
  }
  return 0;
}

FunctionSettings FunctionSettings::FromJson(const nlohmann::json& config) {
  FunctionSettings s;
  if (!config.is_object()) return s;
  if (const auto* rewards = Section(config, "rewards")) {
    ReadCount(*rewards, "rewards", "dailyGems", s.dailyGems, 0);
    ReadCount(*rewards, "rewards", "advertGems", s.advertGems, 0);
    ReadCount(*rewards, "rewards", "advertCooldownSeconds", s.advertCooldownSeconds, 0);
    ReadCount(*rewards, "rewards", "ratingGems", s.ratingGems, 0);
  }
  if (const auto* season = Section(config, "season")) {
    ReadCount(*season, "season", "maxPointsPerCall", s.maxPointsPerCall, 1);
    ReadCount(*season, "season", "maxPointsPerHour", s.maxPointsPerHour, 1);
    ReadCount(*season, "season", "maintenanceMinutes", s.maintenanceMinutes, 0);
    // The configured list replaces the default bands as a whole, so an empty array pays nothing
    // for any rank.
    if (season->contains("rewardGems")) s.seasonRewards = ReadBands((*season)["rewardGems"]);
  }
  if (const auto* accounts = Section(config, "accounts")) {
    // Starts at -1 to tell an absent key from a configured 0, which means no grace at all. 7 days
    // become 604800 seconds.
    std::int64_t days = -1;
    ReadCount(*accounts, "accounts", "deletionGraceDays", days, 0);
    if (days >= 0) s.deletionGraceSeconds = days * 24 * 3600;
    // Read after the days, so when both keys are given the seconds win.
    ReadCount(*accounts, "accounts", "deletionGraceSeconds", s.deletionGraceSeconds, 0);
  }
  if (const auto* versions = Section(config, "versions")) {
    for (const auto& [os, version] : versions->items()) {
      if ((os != "0" && os != "1") || !version.is_string() || !IsVersionText(version.get<std::string>())) {
        throw std::runtime_error("config: versions maps \"0\" (iOS) and \"1\" (Android) to a decimal version text");
      }
      s.gameVersions[os] = version.get<std::string>();
    }
  }
  if (const auto* shop = Section(config, "shop")) {
    const auto it = shop->find("file");
    if (it != shop->end()) {
      if (!it->is_string()) throw std::runtime_error("config: shop.file must be a string");
      s.shopFile = it->get<std::string>();
    }
  }
  return s;
}

}  // namespace backend::server::functions
