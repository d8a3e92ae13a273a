/*
 * Steps a world by calls instead of by real time. Run turns seconds into a count of frames, and
 * Frame passes each one to the frame driver if there is one, or else ticks the world itself.
 */
#include "engine/headless/HeadlessHost.h"

#include <cmath>
#include <memory>

#include "engine/core/Clock.h"
#include "engine/core/World.h"

namespace engine {

HeadlessHost::HeadlessHost(World& world) : world_(&world) {
  clock_ = dynamic_cast<ManualClock*>(&world.GetClock());
  if (clock_ == nullptr) {
    auto manual = std::make_unique<ManualClock>(world.GetClock().UtcNow());
    // Taken before the move, because the world owns the clock from then on.
    clock_ = manual.get();
    world.SetClock(std::move(manual));
  }
}

ManualClock& HeadlessHost::clock() const { return *clock_; }

int64_t HeadlessHost::FramesFor(double seconds) {
  // Written as a negation so that NaN gives 0 too. Otherwise 0.02 s is 1.2 frames and gives 1.
  if (!(seconds > 0.0)) return 0;
  return static_cast<int64_t>(std::llround(seconds * kFramesPerSecond));
}

void HeadlessHost::Frame() {
  if (world_->IsQuitting()) return;
  if (frameDriver_) {
    frameDriver_();
    return;
  }
  world_->Tick(kFrameSeconds);
}

void HeadlessHost::Run(double seconds) {
  const int64_t frames = FramesFor(seconds);
  for (int64_t i = 0; i < frames && !world_->IsQuitting(); ++i) Frame();
}

void HeadlessHost::Background(double seconds) {
  if (world_->IsQuitting()) return;
  world_->SetPaused(true);
  if (seconds > 0.0) clock_->Advance(seconds);
  world_->SetPaused(false);
}

}  // namespace engine
