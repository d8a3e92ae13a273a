/*
 * Converts between tick counts, Unix seconds, calendar dates, local time and ISO 8601 text. Ticks
 * are 100 ns steps counted from 0001-01-01, and the kind tells whether they hold UTC, local wall
 * time or neither. Calendar work goes through day counts relative to 1970, while local conversions
 * ask the C library for the offset in force at that instant. An unspecified kind is converted as
 * if it were UTC.
 */
#include "engine/core/DateTime.h"

#include <cmath>
#include <cstdio>
#include <ctime>

namespace engine {

namespace {

// Days from 1970-01-01 to a civil date (proleptic Gregorian), after H. Hinnant's algorithm.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  // The year is made to start in March, so a leap day falls at its end and January and February
  // belong to the year before.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // For 1970-01-01, y is 1969, era 4, yoe 369 and doy 306, so doe is 135080; 4 * 146097 + 135080 -
  // 719468 gives 0.
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void CivilFromDays(int64_t z, int64_t& y, unsigned& m, unsigned& d) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const auto doe = static_cast<unsigned>(z - era * 146097);
  // Takes the leap days out of the day count first, so that dividing by 365 cannot run into the
  // next year.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  y = static_cast<int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = doy - (153 * mp + 2) / 5 + 1;
  m = mp + (mp < 10 ? 3 : -9);
  y += m <= 2;
}

// Plain division rounds toward zero; this rounds down, so -1 / 10 gives -1. Instants before the
// epoch thus fall in the earlier second or day, and the remainder stays non-negative.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

int64_t LocalUtcOffsetSeconds(int64_t utcUnixSeconds) {
  const auto t = static_cast<std::time_t>(utcUnixSeconds);
  std::tm local{};
  // A failed conversion counts as no offset.
  if (localtime_r(&t, &local) == nullptr) return 0;
  return local.tm_gmtoff;
}

DateTime DateTime::FromUnixSeconds(double seconds, DateTimeKind kind) {
  DateTime utc{kUnixEpochTicks + static_cast<int64_t>(std::llround(seconds * kTicksPerSecond)), DateTimeKind::Utc};
  if (kind == DateTimeKind::Local) return utc.ToLocal();
  utc.kind = kind;
  return utc;
}

DateTime DateTime::FromSystemClock(std::chrono::system_clock::time_point tp) {
  const auto ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(tp.time_since_epoch()).count() / 100;
  return DateTime{kUnixEpochTicks + ticks, DateTimeKind::Utc};
}

double DateTime::ToUnixSeconds() const {
  return static_cast<double>(ticks - kUnixEpochTicks) / kTicksPerSecond;
}

DateTime DateTime::ToUtc() const {
  if (kind != DateTimeKind::Local) return DateTime{ticks, DateTimeKind::Utc};
  // Local wall ticks: find the offset in force at that wall time (one correction step covers DST edges).
  const int64_t wall = FloorDiv(ticks - kUnixEpochTicks, kTicksPerSecond);
  int64_t offset = LocalUtcOffsetSeconds(wall);
  // The first lookup read the wall time as if it were UTC. For 10:00 at +02:00 it asked about
  // 10:00 UTC; this one asks about 08:00 UTC, the real instant.
  offset = LocalUtcOffsetSeconds(wall - offset);
  return DateTime{ticks - offset * kTicksPerSecond, DateTimeKind::Utc};
}

DateTime DateTime::ToLocal() const {
  if (kind == DateTimeKind::Local) return *this;
  const int64_t seconds = FloorDiv(ticks - kUnixEpochTicks, kTicksPerSecond);
  return DateTime{ticks + LocalUtcOffsetSeconds(seconds) * kTicksPerSecond, DateTimeKind::Local};
}

DateTime DateTime::AddSeconds(double seconds) const {
  return DateTime{ticks + static_cast<int64_t>(std::llround(seconds * kTicksPerSecond)), kind};
}

std::string DateTime::ToIso8601() const {
  const int64_t days = FloorDiv(ticks, kTicksPerSecond * 86400);
  const int64_t inDay = ticks - days * kTicksPerSecond * 86400;
  int64_t y = 0;
  unsigned m = 0;
  unsigned d = 0;
  // Days here count from 0001-01-01 but CivilFromDays counts from 1970, so the negative day number
  // of year 1 is added.
  CivilFromDays(days + DaysFromCivil(1, 1, 1), y, m, d);
  const int64_t secs = inDay / kTicksPerSecond;
  const int64_t frac = inDay % kTicksPerSecond;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04lld-%02u-%02uT%02lld:%02lld:%02lld.%07lld", static_cast<long long>(y), m, d,
                static_cast<long long>(secs / 3600), static_cast<long long>(secs / 60 % 60),
                static_cast<long long>(secs % 60), static_cast<long long>(frac));
  std::string text = buf;
  if (kind == DateTimeKind::Utc) {
    text += 'Z';
  } else if (kind == DateTimeKind::Local) {
    // The offset is the gap between the wall ticks and their UTC equivalent, so it is the one in
    // force at that date.
    const int64_t offset = (ticks - ToUtc().ticks) / kTicksPerSecond;
    const int64_t a = offset < 0 ? -offset : offset;
    std::snprintf(buf, sizeof buf, "%c%02lld:%02lld", offset < 0 ? '-' : '+', static_cast<long long>(a / 3600),
                  static_cast<long long>(a / 60 % 60));
    text += buf;
  }
  return text;
}

std::optional<DateTime> DateTime::ParseIso8601(std::string_view s) {
  auto digits = [&](size_t pos, size_t count, int64_t& out) {
    if (pos + count > s.size()) return false;
    out = 0;
    for (size_t i = pos; i < pos + count; ++i) {
      if (s[i] < '0' || s[i] > '9') return false;
      out = out * 10 + (s[i] - '0');
    }
    return true;
  };
  int64_t y = 0, mo = 0, d = 0, h = 0, mi = 0, sec = 0;
  // The length test must come before the separators are indexed; digits checks its own bounds, so
  // it may run first.
  if (!digits(0, 4, y) || s.size() < 19 || s[4] != '-' || !digits(5, 2, mo) || s[7] != '-' || !digits(8, 2, d) ||
      (s[10] != 'T' && s[10] != ' ') || !digits(11, 2, h) || s[13] != ':' || !digits(14, 2, mi) || s[16] != ':' ||
      !digits(17, 2, sec))
    return std::nullopt;
  if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || sec > 59) return std::nullopt;
  size_t pos = 19;
  int64_t frac = 0;
  if (pos < s.size() && s[pos] == '.') {
    ++pos;
    int n = 0;
    while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') {
      // Digits past the seventh are finer than a tick and are dropped, not rounded. Shorter
      // fractions are padded below, so ".5" becomes 5000000 ticks.
      if (n < 7) frac = frac * 10 + (s[pos] - '0');
      ++n;
      ++pos;
    }
    if (n == 0) return std::nullopt;
    for (; n < 7; ++n) frac *= 10;
  }
  const int64_t days = DaysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d)) - DaysFromCivil(1, 1, 1);
  DateTime result{days * 86400 * kTicksPerSecond + (h * 3600 + mi * 60 + sec) * kTicksPerSecond + frac,
                  DateTimeKind::Unspecified};
  // Without a suffix the text does not say which clock it means, so the kind stays unspecified.
  if (pos == s.size()) return result;
  if (s[pos] == 'Z' && pos + 1 == s.size()) {
    result.kind = DateTimeKind::Utc;
    return result;
  }
  int64_t oh = 0, om = 0;
  if ((s[pos] == '+' || s[pos] == '-') && pos + 6 == s.size() && digits(pos + 1, 2, oh) && s[pos + 3] == ':' &&
      digits(pos + 4, 2, om)) {
    // The offset is subtracted to reach UTC: 12:00+02:00 is 10:00 UTC. The result is then given in
    // this machine's local time, so the offset written in the text is not kept.
    const int64_t offset = (oh * 3600 + om * 60) * (s[pos] == '-' ? -1 : 1);
    result.ticks -= offset * kTicksPerSecond;
    result.kind = DateTimeKind::Utc;
    return result.ToLocal();
  }
  return std::nullopt;
}

}  // namespace engine
