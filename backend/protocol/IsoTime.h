#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace backend::protocol {

// Times on the wire are ISO 8601 in UTC: "2026-03-01T00:29:59Z" (milliseconds are dropped).
class IsoTime {
 public:
  static std::string Format(std::int64_t unixMs);
  // Accepts "YYYY-MM-DDTHH:MM:SS", optional ".fraction", and "Z" or "+00:00"; nullopt otherwise.
  static std::optional<std::int64_t> Parse(std::string_view text);
};

// Civil date of the proleptic Gregorian calendar, for month and day arithmetic in UTC.
struct CivilTime {
  int year = 1970;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;

  static CivilTime FromUnixMs(std::int64_t unixMs);
  [[nodiscard]] std::int64_t ToUnixMs() const;
};

}  // namespace backend::protocol
