#pragma once

#include <cstdint>
#include <functional>

namespace engine {

class World;
class ManualClock;

// Runs a world without a window at a fixed 60 frames per second: every frame is 1/60 s of game time and moves
// the world's manual clock by as much (a world with another clock gets a manual one from the same instant, so
// make the host before anything keeps a reference to the world's clock).
class HeadlessHost {
 public:
  static constexpr int kFramesPerSecond = 60;
  static constexpr float kFrameSeconds = 1.0f / kFramesPerSecond;

  explicit HeadlessHost(World& world);

  [[nodiscard]] World& world() const { return *world_; }
  [[nodiscard]] ManualClock& clock() const;

  // One frame; nothing once the world has quit.
  void Frame();
  // Lets another backend run the frames (the window, drawing each one at the same fixed step); the clock and
  // the script's timing stay this host's.
  void SetFrameDriver(std::function<void()> frame) { frameDriver_ = std::move(frame); }
  // The whole frames that fit in `seconds` (rounded to the nearest); stops when the world quits.
  void Run(double seconds);
  // The app goes to the background for `seconds`: the pause notification, the clock jumps, the resume
  // notification. No frame runs in between, as on a phone.
  void Background(double seconds);

  [[nodiscard]] static int64_t FramesFor(double seconds);

 private:
  World* world_;
  ManualClock* clock_;
  std::function<void()> frameDriver_;
};

}  // namespace engine
