/*
 * Drives a scrolling list screen with simulated touches and checks opening, closing, the search
 * for the end of the list and the spring at both ends. Build wires up a small screen and must come
 * first in each test; Drag then feeds the pointer one step per frame. Results are read from the
 * screen's own fields once enough frames have passed for the movement to settle.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/CEventManager.h"
#include "game/core/GameInstance.h"
#include "game/core/events/AllEvents.h"
#include "game/screens/GenericSliderScreen.h"
#include "game/services/TouchManager.h"
#include "tests/game/support/GameWorld.h"

namespace {

// A list screen over the portrait canvas: rows of 200 units hang from the top of a moving group; the comparer
// marks the bottom of the view at canvas height 200.
class SliderScreenTest : public ::testing::Test {
 protected:
  // The order matters: the screen's fields are set before the first frame, in which it gathers its
  // rows, and the rows are shown again only after that.
  void Build(int rows) {
    engine::Canvas& canvas = engine::Canvas::Create(g.world, "Canvas");
    engine::GameObject& group = g.world.CreateObject("ScreenGroup", &canvas.gameObject());
    auto& view = group.AddComponent<engine::RectTransform>();
    view.Stretch();
    view.SetPivot({0.5f, 1});  // the moving group's offset 0 is the top of the view
    auto& slider = g.world.CreateObject("Slider", &group).AddComponent<engine::RectTransform>();
    slider.SetAnchors({0.5f, 1}, {0.5f, 1});
    slider.SetPivot({0.5f, 1});
    slider.SetSizeDelta({1000, 0});
    for (int i = 0; i < rows; ++i) {
      auto& row = g.world.CreateObject("Row" + std::to_string(i), &slider.gameObject()).AddComponent<engine::RectTransform>();
      row.SetAnchors({0.5f, 1}, {0.5f, 1});
      row.SetSizeDelta({1000, 200});
      // Positions are row centres, measured down from the slider's top. Row 0 is centred at -100
      // and covers 0 to -200; with twelve rows the last is centred at -2300 and ends at -2400.
      row.SetAnchoredPosition({0, -100.0f - 200.0f * static_cast<float>(i)});
    }
    auto& comparer = g.world.CreateObject("Comparer", &group).AddComponent<engine::RectTransform>();
    comparer.SetAnchors({0.5f, 0}, {0.5f, 0});
    comparer.SetSizeDelta({0, 0});
    // On a canvas 1920 high this leaves 1720 units of view above the comparer, the figure used for
    // the expected end position.
    comparer.SetAnchoredPosition({0, 200});
    auto& end = g.world.CreateObject("End", &group).AddComponent<engine::RectTransform>();
    end.SetSizeDelta({0, 0});

    // The screen's logic sits outside the group it shows and hides, so it stays active while the
    // group is hidden.
    engine::GameObject& logic = g.world.CreateObject("Screen");
    screen = &logic.AddComponent<GenericSliderScreen>();
    screen->m_ScreenGroup = &group;
    screen->m_PoolUIGrp = &slider.gameObject();
    screen->m_SliderGrp = &slider;
    screen->m_ScrollEndComparer = &comparer;
    screen->m_ScrollEndPos = &end;
    screen->m_ScrollEndPosOffsetYAmount = -100;  // the bottom edge of the last row
    touch = TouchManager::Instance();
    g.Frame();  // gathers the list (every row hidden) and hides the screen
    // Tests that want an empty list hide the rows again themselves.
    for (engine::GameObject* row : screen->m_UIList) row->SetActive(true);
    CEventManager::Queue<CServerEvent_FinishBackendDataLoading>();
    g.Frame(3);
  }
  // The finger drags by dy screen pixels over `frames` frames; `lift` ends the press.
  void Drag(float dy, int frames, bool lift = true) {
    // Every drag starts from the middle of the screen and is split into equal steps with a frame
    // each, so the screen sees a moving finger and not one jump: 1200 over 30 frames is 40 per
    // frame. A positive dy moves the finger up.
    engine::Input& input = engine::Input::Of(g.world);
    engine::Vector2 at{540, 960};
    input.FeedPointerDown(at);
    g.Frame();
    for (int i = 0; i < frames; ++i) {
      at.y += dy / static_cast<float>(frames);
      input.FeedPointerMove(at);
      g.Frame();
    }
    if (lift) {
      input.FeedPointerUp(at);
      g.Frame();
    }
  }
  // Compares the vertical middles of the two markers, which have no height of their own. Zero
  // means that the end marker lies on the comparer.
  float EndGap() const {
    const auto mid = [](const engine::RectTransform* rt) {
      const engine::Rect r = rt->CanvasRect();
      return r.y + r.height / 2;
    };
    return mid(screen->m_ScrollEndComparer) - mid(screen->m_ScrollEndPos);
  }

  GameWorld g;
  GenericSliderScreen* screen = nullptr;
  TouchManager* touch = nullptr;
};

TEST_F(SliderScreenTest, OpeningAnOpenScreenClosesIt) {
  Build(3);
  screen->OpenScreen();
  EXPECT_TRUE(screen->m_IsScreenOpen);
  EXPECT_TRUE(screen->m_ScreenGroup->activeSelf());
  g.Frame();
  EXPECT_FALSE(GameInstance::S().m_CanDragMainMenuSlider) << "the pages behind hold still";
  screen->OpenScreen();
  EXPECT_FALSE(screen->m_IsScreenOpen);
  EXPECT_FALSE(screen->m_ScreenGroup->activeSelf());
  EXPECT_TRUE(GameInstance::S().m_CanDragMainMenuSlider);
  // With the flag off, the first call below opens the closed screen and the second must leave it
  // open.
  screen->m_CloseIfScreenOpened = false;
  screen->OpenScreen();
  screen->OpenScreen();
  EXPECT_TRUE(screen->m_IsScreenOpen);
}

TEST_F(SliderScreenTest, CloseIsRefusedWhileTheFingerDrags) {
  Build(3);
  screen->OpenScreen();
  // The press is not lifted, so the close request arrives while the drag is still going on.
  Drag(200, 10, /*lift=*/false);
  screen->CloseScreen();
  EXPECT_TRUE(screen->m_IsScreenOpen);
}

TEST_F(SliderScreenTest, EndSearchFindsTheLastRowAndTheListStopsThere) {
  Build(12);  // 2400 units of rows in a view of about 1720
  screen->OpenScreen();
  g.Frame(5);
  ASSERT_TRUE(screen->m_CanEvaluateMaxScrollPos);
  EXPECT_TRUE(screen->m_UseAccurateMaxPos) << "the end marker starts below the view";
  // The pull of 1200 is well past the 680 units the list can move, so it reaches the end whatever
  // the exact speed.
  Drag(1200, 30);  // finger up: the list scrolls towards its end
  g.Frame(120);
  EXPECT_TRUE(screen->m_MaxPosFound);
  EXPECT_TRUE(screen->m_MaxPosAccurateFound);
  // Twelve rows of 200 less the visible 1720 leaves 680 units to scroll. The tolerance allows for
  // the end being found while the list is moving.
  EXPECT_NEAR(screen->m_MaxPosX, 2400.0f - 1720.0f, 5.0f);
  EXPECT_NEAR(screen->m_LerpPosX, screen->m_MaxPosX, 2.0f);
  EXPECT_LT(std::fabs(EndGap()), 5.0f) << "at the end, the last row's bottom sits on the view's bottom";
  // The limit is known by now, so this pull tests the spring and not the search.
  Drag(800, 20);  // further pulls past the end spring back
  g.Frame(120);
  EXPECT_NEAR(screen->m_LerpPosX, screen->m_MaxPosX, 2.0f);
}

TEST_F(SliderScreenTest, NoShownRowsTakeTheComparerAsTheEnd) {
  Build(4);
  for (engine::GameObject* row : screen->m_UIList) row->SetActive(false);
  screen->OpenScreen();
  // The flag is set while the screen is open, so it takes a close and another open for the search
  // to run with it.
  screen->m_EvalSliderMaxOnOpen = true;
  screen->OpenScreen();  // closes
  screen->OpenScreen();  // opens and searches the end again
  g.Frame(10);
  // With no row to hang from, the end marker becomes a child of the comparer. The gap between them
  // is then nothing, which gives the maximum of exactly 0 below: the list cannot scroll.
  EXPECT_EQ(&screen->m_ScrollEndPos->gameObject().parent()->GetComponent<engine::RectTransform>()->gameObject(),
            &screen->m_ScrollEndComparer->gameObject());
  EXPECT_TRUE(screen->m_MaxPosFound);
  EXPECT_TRUE(screen->m_MaxPosAccurateFound);
  EXPECT_EQ(screen->m_MaxPosX, 0.0f);
}

TEST_F(SliderScreenTest, PullPastTheTopStopsAtTheHardLimitAndSpringsBack) {
  Build(12);
  screen->OpenScreen();
  g.Frame(5);
  Drag(-600, 20, /*lift=*/false);  // finger down: pulls the top of the list down
  // The finger stays down and still for these frames, so the list holds at its limit instead of
  // springing back.
  g.Frame(30);
  EXPECT_FLOAT_EQ(screen->m_PosX, -screen->m_MinHardLimit);
  EXPECT_NEAR(screen->m_LerpPosX, -100.0f, 1.0f);
  // The release is at the point where the drag ended, 960 - 600 = 360, so lifting adds no
  // movement.
  engine::Input::Of(g.world).FeedPointerUp({540, 360});
  g.Frame(120);
  EXPECT_FLOAT_EQ(screen->m_PosX, 0.0f);
  EXPECT_NEAR(screen->m_LerpPosX, 0.0f, 0.5f);
}

TEST_F(SliderScreenTest, MinimiseTogglesTheTopOffsetAndSearchesTheEndAgain) {
  Build(2);
  auto& panel = g.world.CreateObject("Panel", screen->m_ScreenGroup).AddComponent<engine::RectTransform>();
  panel.Stretch();
  // The panel starts at the same offset as the minimised position, so the first press enlarges it
  // and the second brings it back.
  GenericSliderScreen::SetTopOffset(panel, -300);
  EXPECT_FLOAT_EQ(GenericSliderScreen::TopOffset(panel), -300);
  screen->m_AnimGrp = &panel;
  screen->m_DefaultMinimizedY = -300;
  screen->OnPressMinMaximize();
  EXPECT_FLOAT_EQ(GenericSliderScreen::TopOffset(panel), -100);
  // Resizing the panel changes how much of the list is visible, so the old end position no longer
  // holds and is marked unknown until the search has run again.
  EXPECT_EQ(screen->m_MaxPosX, GenericSliderScreen::kUnknownMaxPos);
  screen->OnPressMinMaximize();
  EXPECT_FLOAT_EQ(GenericSliderScreen::TopOffset(panel), -300);
}

}  // namespace
