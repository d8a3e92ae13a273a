/*
 * Converts between Unix milliseconds, calendar fields and ISO 8601 text, in UTC and without the C
 * library's time zone functions. Format goes through FromUnixMs and CivilFromDays; Parse checks
 * the text's shape and ranges first, then goes back through ToUnixMs and DaysFromCivil. Both day
 * conversions count in 400-year eras of 146097 days.
 */
#include "backend/protocol/IsoTime.h"

#include <charconv>
#include <cstdio>

namespace backend::protocol {

namespace {

// Days from 1970-01-01 to the given civil date (H. Hinnant's algorithm).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // The year is counted from March, which puts the leap day last; January and February belong to
  // the year before.
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 719468 is the day count of 1970-01-01 in this scheme: era 4 gives 584388 and doe is 135080, so
  // that date returns 0.
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
  z += 719468;
  // Division truncates toward zero, so negative days are shifted first to round down.
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const auto doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  year = static_cast<int>(y + (m <= 2));
  month = static_cast<int>(m);
  day = static_cast<int>(d);
}

// Digits are checked one by one because from_chars alone would accept a minus sign or stop early
// at "1x".
bool ReadInt(std::string_view text, std::size_t pos, std::size_t len, int& out) {
  if (pos + len > text.size()) return false;
  for (std::size_t i = pos; i < pos + len; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
  }
  return std::from_chars(text.data() + pos, text.data() + pos + len, out).ec == std::errc();
}

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  // The month indexes the table, so it must be 1 to 12; Parse tests that before calling.
  return month == 2 && leap ? 29 : kDays[month - 1];
}

}  // namespace

CivilTime CivilTime::FromUnixMs(std::int64_t unixMs) {
  std::int64_t seconds = unixMs / 1000;
  // Rounds down for times before 1970: -1 ms becomes second -1, then day -1 with rest 86399, which
  // is 1969-12-31 23:59:59.
  if (unixMs % 1000 < 0) --seconds;
  std::int64_t days = seconds / 86400;
  std::int64_t rest = seconds % 86400;
  if (rest < 0) {
    rest += 86400;
    --days;
  }
  CivilTime t;
  CivilFromDays(days, t.year, t.month, t.day);
  t.hour = static_cast<int>(rest / 3600);
  t.minute = static_cast<int>(rest % 3600 / 60);
  t.second = static_cast<int>(rest % 60);
  return t;
}

std::int64_t CivilTime::ToUnixMs() const {
  const std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
  return ((days * 86400) + hour * 3600 + minute * 60 + second) * 1000;
}

std::string IsoTime::Format(std::int64_t unixMs) {
  const CivilTime t = CivilTime::FromUnixMs(unixMs);
  char buffer[32];
  // Milliseconds are dropped, so parsing the result gives back the whole second.
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02dZ", t.year, t.month, t.day, t.hour, t.minute,
                t.second);
  return buffer;
}

std::optional<std::int64_t> IsoTime::Parse(std::string_view text) {
  CivilTime t;
  // The length test comes first because the fixed positions read here and below reach index 18.
  if (text.size() < 19 || text[4] != '-' || text[7] != '-' || (text[10] != 'T' && text[10] != ' ') || text[13] != ':' ||
      text[16] != ':') {
    return std::nullopt;
  }
  if (!ReadInt(text, 0, 4, t.year) || !ReadInt(text, 5, 2, t.month) || !ReadInt(text, 8, 2, t.day) ||
      !ReadInt(text, 11, 2, t.hour) || !ReadInt(text, 14, 2, t.minute) || !ReadInt(text, 17, 2, t.second)) {
    return std::nullopt;
  }
  if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > DaysInMonth(t.year, t.month) || t.hour > 23 ||
      t.minute > 59 || t.second > 59) {
    return std::nullopt;
  }
  std::size_t pos = 19;
  int millis = 0;
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    int digits = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
      // Digits past the third are consumed but not rounded: ".1239" gives 123, and ".5" is scaled
      // to 500 below.
      if (digits < 3) millis = millis * 10 + (text[pos] - '0');
      ++digits;
      ++pos;
    }
    if (digits == 0) return std::nullopt;
    for (int i = digits; i < 3; ++i) millis *= 10;
  }
  const std::string_view zone = text.substr(pos);
  // Only UTC is accepted; another offset, a missing zone or trailing text is refused.
  if (zone != "Z" && zone != "+00:00") return std::nullopt;
  return t.ToUnixMs() + millis;
}

}  // namespace backend::protocol
