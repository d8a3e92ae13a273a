#pragma once

#include <cstdint>
#include <string>

namespace backend::server {

// Leaderboard seasons are calendar months in UTC. The configured first season ("YYYY-MM") is version 1 and
// each later month the next number; an instant before the first season still reads as version 1.
class SeasonCalendar {
 public:
  // Throws std::runtime_error when firstSeason is not "YYYY-MM".
  explicit SeasonCalendar(const std::string& firstSeason);

  [[nodiscard]] std::int64_t VersionAt(std::int64_t unixMs) const;
  // First instant (UTC ms) of the season with that version.
  [[nodiscard]] std::int64_t SeasonStartMs(std::int64_t version) const;

 private:
  int m_FirstYear = 2024;
  int m_FirstMonth = 1;
};

}  // namespace backend::server
