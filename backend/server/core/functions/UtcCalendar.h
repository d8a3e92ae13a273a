#pragma once

#include <cstdint>
#include <string>

namespace backend::server::functions {

// The day and hour arithmetic of the server functions on the server clock (UTC milliseconds).
// The server day starts at 00:00 UTC.
class UtcCalendar {
 public:
  // Whole days since 1970-01-01 (floored, so instants before 1970 stay on the right day).
  static std::int64_t DayNumber(std::int64_t unixMs);
  static std::int64_t HourNumber(std::int64_t unixMs);
  // "year:month:day:hour:minute:second", plain decimals without padding, as the time functions answer.
  static std::string ColonText(std::int64_t unixMs);
  // Whether the instant falls in the first `minutes` minutes of its calendar month.
  static bool InMonthStartWindow(std::int64_t unixMs, std::int64_t minutes);
};

}  // namespace backend::server::functions
