/*
 * Checks the host that runs a world without a display: it steps 60 frames a second and moves a
 * manual clock along with them, so wall time plays no part. Sending the game to the background
 * moves the clock without running frames, and a world that has quit gets no more frames.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/headless/HeadlessHost.h"

namespace {

class PauseWatcher final : public engine::Component {
 public:
  std::vector<std::pair<bool, double>> seen;  // paused flag, seconds since the first frame's clock
  engine::DateTime origin;
  int frames = 0;

 protected:
  // Taken in the first frame, so a test must run one before it sends the game to the background.
  void Start() override { origin = world().GetClock().UtcNow(); }
  void Update() override { ++frames; }
  void OnApplicationPause(bool paused) override {
    seen.emplace_back(paused, world().GetClock().UtcNow().SecondsSince(origin));
  }
};

TEST(HeadlessHost, FixedStepMovesTheManualClock) {
  engine::World world;
  engine::HeadlessHost host(world);
  const auto start = world.GetClock().UtcNow();
  host.Run(2.0);
  // Two seconds at 60 frames a second.
  EXPECT_EQ(world.FrameCount(), 120u);
  EXPECT_FLOAT_EQ(world.DeltaTime(), 1.0f / 60.0f);
  EXPECT_NEAR(world.GetClock().UtcNow().SecondsSince(start), 2.0, 1e-5);
  EXPECT_NEAR(world.TimeSinceStart(), 2.0, 1e-5);
}

TEST(HeadlessHost, ReplacesARealClockWithAManualOneFromTheSameInstant) {
  engine::WorldOptions options;
  // Starts from the real clock to show that the host swaps it out when it is constructed.
  options.clock = std::make_unique<engine::SystemClock>();
  engine::World world(std::move(options));
  const auto before = world.GetClock().UtcNow();
  engine::HeadlessHost host(world);
  EXPECT_NE(dynamic_cast<engine::ManualClock*>(&world.GetClock()), nullptr);
  EXPECT_LT(std::abs(host.clock().UtcNow().SecondsSince(before)), 1.0);
  const auto frozen = host.clock().UtcNow();
  EXPECT_EQ(world.GetClock().UtcNow().SecondsSince(frozen), 0.0);  // no time passes without frames
}

TEST(HeadlessHost, BackgroundDeliversPauseThenResumeAcrossTheJump) {
  engine::World world;
  auto& watcher = world.CreateObject("Watcher").AddComponent<PauseWatcher>();
  engine::HeadlessHost host(world);
  host.Frame();
  host.Background(61.0);
  host.Frame();
  ASSERT_EQ(watcher.seen.size(), 2u);
  EXPECT_TRUE(watcher.seen[0].first);
  // The pause arrives before the clock jumps and the resume after it, which is how a component can
  // measure its absence.
  EXPECT_NEAR(watcher.seen[0].second, 0.0, 1e-6);
  EXPECT_FALSE(watcher.seen[1].first);
  EXPECT_NEAR(watcher.seen[1].second, 61.0, 1e-6);
  EXPECT_EQ(watcher.frames, 2);
}

TEST(HeadlessHost, StopsOnceTheWorldQuits) {
  engine::World world;
  engine::HeadlessHost host(world);
  host.Run(0.5);
  world.Quit();
  host.Run(10.0);
  // The 30 frames come from the first half second; the ten seconds after quitting add none.
  EXPECT_EQ(world.FrameCount(), 30u);
}

}  // namespace
