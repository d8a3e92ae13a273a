#pragma once

#include "engine/core/DateTime.h"

namespace engine {

// The UTC and local clocks the game reads. Injectable: tests and the headless backend move time by hand.
class Clock {
 public:
  virtual ~Clock() = default;
  [[nodiscard]] virtual DateTime UtcNow() const = 0;
  [[nodiscard]] virtual DateTime LocalNow() const { return UtcNow().ToLocal(); }
  // Called once per frame with the frame's duration; a real clock ignores it.
  virtual void OnFrame(double /*seconds*/) {}
};

class SystemClock final : public Clock {
 public:
  [[nodiscard]] DateTime UtcNow() const override;
};

// Time that moves only with frames and explicit jumps, for deterministic runs.
class ManualClock final : public Clock {
 public:
  explicit ManualClock(DateTime startUtc);
  [[nodiscard]] DateTime UtcNow() const override { return now_; }
  void OnFrame(double seconds) override { Advance(seconds); }
  void Advance(double seconds);
  void Set(DateTime utc) { now_ = utc.ToUtc(); }

 private:
  DateTime now_;
};

}  // namespace engine
