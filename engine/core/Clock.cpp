/*
 * Reads UTC from the system clock, or from a stored instant that moves only when told to.
 */
#include "engine/core/Clock.h"

#include <chrono>

namespace engine {

DateTime SystemClock::UtcNow() const { return DateTime::FromSystemClock(std::chrono::system_clock::now()); }

ManualClock::ManualClock(DateTime startUtc) : now_(startUtc.ToUtc()) {}

void ManualClock::Advance(double seconds) { now_ = now_.AddSeconds(seconds); }

}  // namespace engine
