/*
 * Turns Unix milliseconds into day and hour numbers, text and a month-start check, with floored
 * division for the numbers and protocol::CivilTime for the calendar fields.
 */
#include "backend/server/core/functions/UtcCalendar.h"

#include "backend/protocol/IsoTime.h"

namespace backend::server::functions {

namespace {
constexpr std::int64_t kMsPerDay = 86'400'000;
constexpr std::int64_t kMsPerHour = 3'600'000;

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  // C++ division truncates toward zero: -1 ms over a day gives 0 with a remainder, and this step
  // down makes it day -1.
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}
}  // namespace

std::int64_t UtcCalendar::DayNumber(std::int64_t unixMs) { return FloorDiv(unixMs, kMsPerDay); }

std::int64_t UtcCalendar::HourNumber(std::int64_t unixMs) { return FloorDiv(unixMs, kMsPerHour); }

std::string UtcCalendar::ColonText(std::int64_t unixMs) {
  const auto t = protocol::CivilTime::FromUnixMs(unixMs);
  return std::to_string(t.year) + ":" + std::to_string(t.month) + ":" + std::to_string(t.day) + ":" +
         std::to_string(t.hour) + ":" + std::to_string(t.minute) + ":" + std::to_string(t.second);
}

bool UtcCalendar::InMonthStartWindow(std::int64_t unixMs, std::int64_t minutes) {
  const auto t = protocol::CivilTime::FromUnixMs(unixMs);
  // The bound is exclusive: with minutes at 30, 00:29 on the 1st is inside and 00:30 is not.
  return t.day == 1 && (static_cast<std::int64_t>(t.hour) * 60 + t.minute) < minutes;
}

}  // namespace backend::server::functions
