#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The kind bits a date-time carries in saves: whether its ticks are UTC, local wall time, or neither.
enum class DateTimeKind : uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

// A calendar time as 100-nanosecond ticks since 0001-01-01 00:00, the unit the save format stores.
struct DateTime {
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01
  static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;       // 9999-12-31 23:59:59.9999999

  int64_t ticks = 0;
  DateTimeKind kind = DateTimeKind::Unspecified;

  static DateTime FromUnixSeconds(double seconds, DateTimeKind kind = DateTimeKind::Utc);
  static DateTime FromSystemClock(std::chrono::system_clock::time_point tp);
  [[nodiscard]] double ToUnixSeconds() const;  // the ticks read as UTC

  // Same instant in the other kind; Local uses this machine's time zone.
  [[nodiscard]] DateTime ToUtc() const;
  [[nodiscard]] DateTime ToLocal() const;

  // Round-trip text: seven fractional digits, "Z" for UTC, "+hh:mm" for local, nothing for unspecified.
  [[nodiscard]] std::string ToIso8601() const;
  static std::optional<DateTime> ParseIso8601(std::string_view text);

  // Seconds from `earlier` to this, both read as given (no kind conversion).
  [[nodiscard]] double SecondsSince(const DateTime& earlier) const {
    return static_cast<double>(ticks - earlier.ticks) / kTicksPerSecond;
  }
  [[nodiscard]] DateTime AddSeconds(double seconds) const;

  bool operator==(const DateTime&) const = default;
};

// Offset of this machine's local time from UTC at a UTC instant, in seconds.
int64_t LocalUtcOffsetSeconds(int64_t utcUnixSeconds);

}  // namespace engine
