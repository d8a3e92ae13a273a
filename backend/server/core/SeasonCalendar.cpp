/*
 * Converts between instants and season numbers by counting months from the first season, which the
 * constructor parses and range-checks.
 */
#include "backend/server/core/SeasonCalendar.h"

#include <stdexcept>

#include "backend/protocol/IsoTime.h"

namespace backend::server {

SeasonCalendar::SeasonCalendar(const std::string& firstSeason) {
  if (firstSeason.size() != 7 || firstSeason[4] != '-') throw std::runtime_error("season must be YYYY-MM");
  try {
    m_FirstYear = std::stoi(firstSeason.substr(0, 4));
    m_FirstMonth = std::stoi(firstSeason.substr(5, 2));
  } catch (const std::exception&) {
    throw std::runtime_error("season must be YYYY-MM");
  }
  if (m_FirstMonth < 1 || m_FirstMonth > 12) throw std::runtime_error("season month must be 01-12");
}

std::int64_t SeasonCalendar::VersionAt(std::int64_t unixMs) const {
  const auto t = protocol::CivilTime::FromUnixMs(unixMs);
  // From 2024-11 to February 2025 is 12 + (2 - 11) = 3 months, hence version 4.
  const std::int64_t months = (static_cast<std::int64_t>(t.year) - m_FirstYear) * 12 + (t.month - m_FirstMonth);
  return months < 0 ? 1 : months + 1;
}

std::int64_t SeasonCalendar::SeasonStartMs(std::int64_t version) const {
  // The month is zero-based so that division and remainder split the index: 2024-11 with version 4
  // gives 24298 + 3 = 24301, year 2025, month 2.
  const std::int64_t index = (m_FirstYear * 12LL + (m_FirstMonth - 1)) + (version - 1);
  protocol::CivilTime t;
  t.year = static_cast<int>(index / 12);
  t.month = static_cast<int>(index % 12) + 1;
  return t.ToUnixMs();
}

}  // namespace backend::server
