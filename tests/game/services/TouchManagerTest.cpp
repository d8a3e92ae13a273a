/*
 * Plays scripted fingers into a world's input and checks what the touch manager makes of them. The
 * fixture's helpers feed one position as both pointer and touch 0 and then run one frame, so the
 * manager's fields can be read right after each call. The path table sends press, moves and lift
 * through one parameterized test; the others cover the drag ratio, a second finger, snapping, hit
 * testers and lookup by finger ID.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/services/TouchManager.h"
#include "tests/game/support/GameWorld.h"

namespace {

// A recorded finger: pressed at the screen centre, moved evenly by (dx, dy) over `frames` frames, then lifted
// where it stopped.
struct FingerPath {
  const char* name;
  // Whole displacement in pixels; positive dx is right and positive dy is up.
  float dx, dy;
  int frames;
  bool drag, dragHorizontal;
  // A swipe needs both distance and speed: 200 px in 0.1 s sets one of these, while 200 px in 0.5
  // s and 100 px in 0.1 s set none.
  bool swipeX, swipeXn, swipeY, swipeYn;
  float bonusX, bonusY;  // the fling bonus left in the ratio after release
};

class TouchManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { touch = TouchManager::Instance(); }

  void Press(engine::Vector2 at) {
    input().FeedPointerDown(at);
    input().FeedTouch(0, engine::TouchPhase::Began, at);
    g.Frame();
  }
  void MoveTo(engine::Vector2 at) {
    input().FeedPointerMove(at);
    input().FeedTouch(0, engine::TouchPhase::Moved, at);
    g.Frame();
  }
  void Lift(engine::Vector2 at) {
    input().FeedPointerUp(at);
    input().FeedTouch(0, engine::TouchPhase::Ended, at);
    g.Frame();
  }
  engine::Input& input() { return engine::Input::Of(g.world); }

  GameWorld g;
  TouchManager* touch = nullptr;
};

// 1080x1920 screen. Frames count the press frame; the release comes one frame after the last move, so a path of
// n frames has been held (n) / 60 s when the finger lifts.
const FingerPath kPaths[] = {
    {"wobble_15px", 15, -12, 10, false, false, false, false, false, false, 0, 0},
    {"flick_right_200px_in_0_1s", 200, 0, 6, false, true, true, false, false, false, 0.06f, 0},
    {"flick_left_200px_in_0_1s", -200, 0, 6, false, true, false, true, false, false, -0.06f, 0},
    {"flick_up_200px_in_0_1s", 0, 200, 6, true, false, false, false, true, false, 0, 0.06f},
    {"flick_down_200px_in_0_1s", 0, -200, 6, true, false, false, false, false, true, 0, -0.06f},
    {"slow_right_200px_in_0_5s", 200, 0, 30, false, true, false, false, false, false, 0, 0},
    {"short_flick_100px", 100, 0, 6, false, true, false, false, false, false, 0, 0},
    {"diagonal_locks_vertical", 25, 60, 12, true, false, false, false, false, false, 0, 0},
};

class TouchPaths : public TouchManagerTest, public ::testing::WithParamInterface<FingerPath> {};

TEST_P(TouchPaths, AxisSwipesAndTap) {
  const FingerPath& p = GetParam();
  bool sawDrag = false, sawDragH = false;
  bool tapAllowedDuringPress = true;
  const engine::Vector2 start{540, 960};
  Press(start);
  // The press took the first frame, so 6 frames leave 5 moves, at 1/5 to 5/5 of the path: 40 px
  // each for a 200 px flick.
  for (int i = 1; i < p.frames; ++i) {
    MoveTo(start + engine::Vector2{p.dx, p.dy} * (static_cast<float>(i) / static_cast<float>(p.frames - 1)));
    // The drag may be recognised on any move, so one frame with the flag set is enough; for the
    // tap below, one frame without it is.
    sawDrag |= touch->m_IsDragging;
    sawDragH |= touch->m_IsDraggingHorizontally;
    tapAllowedDuringPress &= touch->m_AllowButtonPress;
    if (touch->m_IsDragging) {
      EXPECT_EQ(touch->m_DragRatioX, 0.0f) << "a vertical drag moves nothing sideways";
    }
    if (touch->m_IsDraggingHorizontally) {
      EXPECT_EQ(touch->m_DragRatioY, 0.0f);
    }
  }
  Lift(start + engine::Vector2{p.dx, p.dy});
  EXPECT_EQ(sawDrag, p.drag);
  EXPECT_EQ(sawDragH, p.dragHorizontal);
  EXPECT_EQ(tapAllowedDuringPress, !(p.drag || p.dragHorizontal)) << "a drag is never a tap";
  // Read after the release frame: the swipe flags must still be set then, unlike m_IsPressed
  // below.
  EXPECT_EQ(touch->m_IsQuickSwipeX, p.swipeX);
  EXPECT_EQ(touch->m_IsQuickSwipeXn, p.swipeXn);
  EXPECT_EQ(touch->m_IsQuickSwipeY, p.swipeY);
  EXPECT_EQ(touch->m_IsQuickSwipeYn, p.swipeYn);
  EXPECT_NEAR(touch->m_DragRatioX, p.bonusX, 1e-4f);
  EXPECT_NEAR(touch->m_DragRatioY, p.bonusY, 1e-4f);
  EXPECT_FALSE(touch->m_IsPressed);
  EXPECT_TRUE(touch->m_AllowButtonPress);
  EXPECT_EQ(touch->m_LerpSpeed, touch->m_DefaultLerpSpeed);
}

INSTANTIATE_TEST_SUITE_P(Recorded, TouchPaths, ::testing::ValuesIn(kPaths),
                         [](const ::testing::TestParamInfo<FingerPath>& path) { return std::string(path.param.name); });

TEST_F(TouchManagerTest, DragRatioIsTheFramesMovementOverTheScreen) {
  Press({540, 960});
  MoveTo({540, 1000});  // 40 px: a vertical drag is recognised
  MoveTo({540, 1048});
  MoveTo({540, 1096});
  EXPECT_TRUE(touch->m_IsDragging);
  EXPECT_EQ(touch->m_LerpSpeed, TouchManager::kDraggingLerpSpeed);
  // Only the last frame counts: 1096 - 1048 = 48 px of 1920, or 0.025, not the 136 px since the
  // press.
  EXPECT_NEAR(touch->m_DragRatioY, 48.0f / 1920.0f, 1e-6f);
  // Released slowly, the ratio decays towards zero while no finger is down.
  for (int i = 0; i < 40; ++i) MoveTo({540, 1096});
  Lift({540, 1096});
  g.Frame(30);
  EXPECT_NEAR(touch->m_DragRatioY, 0.0f, 1e-3f);
}

TEST_F(TouchManagerTest, SecondFingerCancelsTheGestureAndTheTap) {
  Press({540, 960});
  MoveTo({640, 960});
  // Without a running drag the checks below would pass without proving a cancel.
  ASSERT_TRUE(touch->m_IsDraggingHorizontally);
  input().FeedTouch(1, engine::TouchPhase::Began, {200, 200});
  g.Frame();
  EXPECT_FALSE(touch->m_IsPressed);
  EXPECT_FALSE(touch->m_IsDraggingHorizontally);
  // A cancelled gesture keeps the tap blocked, whereas a normal release allows it again.
  EXPECT_FALSE(touch->m_AllowButtonPress);
  EXPECT_EQ(touch->m_DragRatioX, 0.0f);
}

// Asking spends the answer: the first call of a press returns true and the next false. Each
// direction keeps its own, so asking one leaves the other untouched.
TEST_F(TouchManagerTest, SnappingIsReportedOncePerPress) {
  Press({540, 960});
  EXPECT_TRUE(touch->IsSnappingToFinger());
  EXPECT_FALSE(touch->IsSnappingToFinger());
  EXPECT_TRUE(touch->IsSnappingToFingerHorizontally());
  EXPECT_FALSE(touch->IsSnappingToFingerHorizontally());
}

TEST_F(TouchManagerTest, ADragSwitchesTheHitTestersOffUntilRelease) {
  engine::Canvas& canvas = engine::Canvas::Create(g.world, "Canvas");
  auto* raycaster = canvas.gameObject().GetComponent<engine::GraphicRaycaster>();
  Press({540, 960});
  EXPECT_TRUE(raycaster->enabled());
  MoveTo({540, 700});
  EXPECT_FALSE(raycaster->enabled());
  Lift({540, 700});
  EXPECT_TRUE(raycaster->enabled());
}

TEST_F(TouchManagerTest, TouchPositionById) {
  EXPECT_EQ(touch->GetTouchFingerID(), -1);
  input().FeedPointerDown({10, 20});
  input().FeedTouch(3, engine::TouchPhase::Began, {30, 40});
  g.Frame();
  EXPECT_EQ(touch->GetTouchFingerID(), 3);
  EXPECT_EQ(touch->GetTouchPositionUsingID(3), (engine::Vector2{30, 40}));
  // ID -1 stands for the pointer, which was fed a different position from the touch so that the
  // two sources can be told apart; an unknown ID gives the zero vector.
  EXPECT_EQ(touch->GetTouchPositionUsingID(-1), (engine::Vector2{10, 20}));
  EXPECT_EQ(touch->GetTouchPositionUsingID(7), (engine::Vector2{}));
}

}  // namespace
