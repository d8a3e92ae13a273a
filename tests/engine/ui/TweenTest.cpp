/*
 * Drives tweens by ticking a world by hand and reads the animated values back between ticks. A
 * tween is started on a target, shaped by chained calls for ease, delay, loops and completion, and
 * then moves only when the world ticks. The tests pin down when the start value is read, when the
 * completion callback runs, and what happens to a tween that is killed or loses its target. Linear
 * easing is chosen where exact midway values are checked.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/services/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::Ease;
using engine::GameObject;
using engine::Tween;
using engine::Vector3;
using engine::World;

// The members are initialised in the order they are declared and each needs the one before it, so
// that order must stay. Init runs in the constructor body, before a test can start a tween on the
// world.
struct TweenScene {
  World world;
  engine::Canvas& canvas = engine::Canvas::Create(world, "Canvas");
  GameObject& box = uitest::Box(canvas.gameObject(), "Box", {0, 0}, {100, 100});
  engine::RectTransform& rt = *box.GetComponent<engine::RectTransform>();
  TweenScene() { Tween::Init(world); }
};

TEST(Tween, EasesKeepTheirEndsAndShapes) {
  // Walks the enum by number, so OutBounce has to remain its last value for new eases to be
  // covered.
  for (int e = 0; e <= static_cast<int>(Ease::OutBounce); ++e) {
    SCOPED_TRACE(e);
    EXPECT_NEAR(engine::ApplyEase(static_cast<Ease>(e), 0.0f), 0.0f, 1e-5f);
    EXPECT_NEAR(engine::ApplyEase(static_cast<Ease>(e), 1.0f), 1.0f, 1e-5f);
  }
  // Half way in, the square gives 0.5 * 0.5 = 0.25, and the Out form mirrors it to 1 - 0.25 =
  // 0.75.
  EXPECT_FLOAT_EQ(engine::ApplyEase(Ease::InQuad, 0.5f), 0.25f);
  EXPECT_FLOAT_EQ(engine::ApplyEase(Ease::OutQuad, 0.5f), 0.75f);
  EXPECT_FLOAT_EQ(engine::ApplyEase(Ease::InOutCubic, 0.5f), 0.5f);
  EXPECT_GT(engine::ApplyEase(Ease::OutBack, 0.7f), 1.0f);  // overshoots before settling
}

TEST(Tween, MovesOverItsDurationAndCompletesOnce) {
  TweenScene s;
  int completed = 0;
  // The centred box starts at x 540, so half of the one second puts it at 590.
  Tween::Move(s.rt, {540 + 100, 960, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
  s.world.Tick(0.5f);
  EXPECT_NEAR(s.rt.localPosition().x, 590, 1e-3f);
  s.world.Tick(0.5f);
  // A tick past the end must neither move the box further nor run the callback again.
  s.world.Tick(0.5f);
  EXPECT_NEAR(s.rt.localPosition().x, 640, 1e-3f);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(Tween::ActiveCount(s.world), 0);
}

TEST(Tween, YoyoLoopsComeBackToTheStart) {
  TweenScene s;
  bool done = false;
  Tween::Scale(s.rt, {2, 2, 1}, 1.0f).SetEase(Ease::Linear).SetLoops(2, engine::LoopType::Yoyo).OnComplete([&] {
    done = true;
  });
  // Each loop lasts the full second, so 1.5 s is half way back from 2 to 1. The callback waits for
  // both loops.
  s.world.Tick(1.5f);
  EXPECT_NEAR(s.rt.localScale().x, 1.5f, 1e-4f);
  EXPECT_FALSE(done);
  s.world.Tick(0.5f);
  EXPECT_NEAR(s.rt.localScale().x, 1.0f, 1e-4f);
  EXPECT_TRUE(done);
}

TEST(Tween, DelayedTweenStartsFromWhereTheValueIsWhenItBegins) {
  TweenScene s;
  auto& group = s.box.AddComponent<engine::CanvasGroup>();
  Tween::Fade(group, 0.0f, 1.0f).SetDelay(1.0f).SetEase(Ease::Linear);
  s.world.Tick(0.5f);
  EXPECT_FLOAT_EQ(group.alpha(), 1.0f);
  // Changed during the delay, so the fade must run from 0.5: half of it gives 0.25, where a start
  // value read at creation would give 0.5.
  group.SetAlpha(0.5f);
  s.world.Tick(1.0f);  // 0.5 s of delay left, then half the fade
  EXPECT_NEAR(group.alpha(), 0.25f, 1e-4f);
}

TEST(Tween, DestroyingTheTargetDropsItsTweensWithoutCompletion) {
  TweenScene s;
  bool completed = false;
  Tween::Colour(*s.box.GetComponent<engine::Image>(), {1, 0, 0, 1}, 1.0f).OnComplete([&] { completed = true; });
  s.world.Tick(0.1f);
  s.box.Destroy();
  // Three seconds in all, well past the tween's one second, so a callback that was merely late
  // would show up.
  for (int i = 0; i < 30; ++i) s.world.Tick(0.1f);
  EXPECT_FALSE(completed);
  EXPECT_EQ(Tween::ActiveCount(s.world), 0);
}

TEST(Tween, KillStopsOrFinishes) {
  TweenScene s;
  std::vector<int> done;
  auto first = Tween::PunchScale(s.rt, {0.2f, 0.2f, 0}, 0.2f).OnComplete([&] { done.push_back(1); });
  Tween::Float(s.rt, 0, 10, 1.0f, [](float) {}).OnComplete([&] { done.push_back(2); });
  s.world.Tick(0.05f);
  EXPECT_GT(s.rt.localScale().x, 1.0f);
  // Killing by object reaches both tweens on the box, through its RectTransform. With complete set
  // they jump to their ends and run their callbacks in the order they were started.
  EXPECT_EQ(Tween::Kill(s.box, /*complete=*/true), 2);
  EXPECT_NEAR(s.rt.localScale().x, 1.0f, 1e-5f);  // a punch ends where it began
  EXPECT_EQ(done, (std::vector<int>{1, 2}));
  EXPECT_FALSE(first.IsActive());
  auto plain = Tween::Move(s.rt, {0, 0, 0}, 1.0f).OnComplete([&] { done.push_back(3); });
  // Kill on the handle alone does not complete, so 3 is never added even after its duration has
  // passed.
  plain.Kill();
  s.world.Tick(2.0f);
  EXPECT_EQ(done.size(), 2u);
}

TEST(Tween, CompletionMayChainTheNextTween) {
  TweenScene s;
  auto& image = *s.box.GetComponent<engine::Image>();
  // The callback starts a tween while the world is still ticking, so the tween list must cope with
  // growing at that point. The new fade advances from the next tick: 0.25 of 0.5 s gives alpha
  // 0.5.
  Tween::Fade(image, 0.0f, 0.5f).OnComplete([&] { Tween::Fade(image, 1.0f, 0.5f).SetEase(Ease::Linear); });
  s.world.Tick(0.5f);
  EXPECT_FLOAT_EQ(image.color().a, 0.0f);
  s.world.Tick(0.25f);
  EXPECT_NEAR(image.color().a, 0.5f, 1e-4f);
}

}  // namespace
