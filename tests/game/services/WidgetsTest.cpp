/*
 * Drives small interface components with fed input and checks their callbacks, events and visible
 * state. Each test builds its own world and the objects it needs, runs frames, and then looks at
 * the result. Where a test counts events on the bus, a counting listener is put in the world
 * before the trigger, and a few frames pass before the count is read.
 */
#include <gtest/gtest.h>

#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/CEventManager.h"
#include "game/core/GameInstance.h"
#include "game/core/events/AllEvents.h"
#include "game/services/CRaycastTouch.h"
#include "game/services/CanvasFadeListener.h"
#include "game/services/CloseApp.h"
#include "game/services/OpenLevel.h"
#include "game/services/SliderUI.h"
#include "game/services/TouchDragUI.h"
#include "tests/game/support/GameWorld.h"

namespace {

// Counts the events of one class that reach the bus.
template <class E>
struct Counter : engine::Component {
  int count = 0;
  // Filled only when E is CEventPlayer_TouchReleased; empty for other events.
  std::vector<engine::Vector3> releases;
  void OnEnable() override { CEventManager::AddListener(this, &Counter::On); }
  void OnDisable() override { CEventManager::RemoveListener(this, &Counter::On); }
  void On(const E& e) {
    ++count;
    // The compile-time test keeps m_ReleaseVector out of the other instantiations, whose event
    // classes need not have such a field.
    if constexpr (std::is_same_v<E, CEventPlayer_TouchReleased>) releases.push_back(e.m_ReleaseVector);
  }
};

// Both anchors sit at the parent's corner (0, 0) and the size is zero, so x is the point's
// distance from that corner in canvas units.
engine::RectTransform& Point(engine::World& world, engine::GameObject& parent, const char* name, float x) {
  auto& rt = world.CreateObject(name, &parent).AddComponent<engine::RectTransform>();
  rt.SetAnchors({0, 0}, {0, 0});
  rt.SetSizeDelta({0, 0});
  rt.SetAnchoredPosition({x, 100});
  return rt;
}

TEST(SliderUI, PercentFollowsThePointerAndTheText) {
  GameWorld g;
  engine::Canvas& canvas = engine::Canvas::Create(g.world, "Canvas");
  engine::GameObject& root = canvas.gameObject();
  auto& slider = g.world.CreateObject("Slider", &root).AddComponent<SliderUI>();
  slider.m_StartPoint = &Point(g.world, root, "Start", 100);
  slider.m_EndPoint = &Point(g.world, root, "End", 500);
  slider.m_Handle = &Point(g.world, root, "Handle", 0);
  slider.m_Text = &g.world.CreateObject("Text", &root).AddComponent<engine::Text>();
  float reported = -1;
  slider.m_OnValueChanged = [&](float p) { reported = p; };

  // The track runs from 100 to 500, so 300 is (300 - 100) / 400 = 0.5.
  slider.OnPointerAt(300);
  EXPECT_FLOAT_EQ(reported, 0.5f);
  EXPECT_EQ(slider.m_Text->text(), "127");  // 255 x 50 %, floored
  EXPECT_FLOAT_EQ(slider.m_Handle->localPosition().x, slider.m_StartPoint->localPosition().x + 200);
  // Unclamped this would be (900 - 100) / 400 = 2.
  slider.OnPointerAt(900);  // past the end: clamped
  EXPECT_FLOAT_EQ(reported, 1.0f);
  EXPECT_EQ(slider.m_Text->text(), "255");

  // A value no percent can take, so a callback would show.
  reported = -1;
  slider.m_PercentMultiplier = 100;
  slider.m_DecimalAmount = 1;
  // 0.256 x 100 is 25.6, printed with the one decimal asked for.
  slider.SetSliderPosByPercent(0.256f);
  EXPECT_EQ(reported, -1) << "placing by percent raises no callback";
  EXPECT_EQ(slider.m_Text->text(), "25.6");
}

TEST(SliderUI, APressDragsTheHandleInALetterboxedWindow) {
  GameWorld g;
  engine::Screen::Of(g.world).SetSize(2160, 1920);  // a wide window: 540-pixel bars left and right of the canvas
  engine::Canvas& canvas = engine::Canvas::Create(g.world, "Canvas");
  engine::GameObject& root = canvas.gameObject();
  auto& slider = g.world.CreateObject("Slider", &root).AddComponent<SliderUI>();
  slider.m_StartPoint = &Point(g.world, root, "Start", 100);
  slider.m_EndPoint = &Point(g.world, root, "End", 500);
  slider.m_Handle = &Point(g.world, root, "Handle", 0);
  float reported = -1;
  bool released = false;
  slider.m_OnValueChanged = [&](float p) { reported = p; };
  slider.m_OnRelease = [&] { released = true; };
  engine::Input& input = engine::Input::Of(g.world);
  // Window x 840 less the 540-pixel bar is canvas x 300, the middle of the track.
  input.FeedPointerDown({540 + 300, 960});
  g.Frame();
  slider.OnPress();
  EXPECT_FLOAT_EQ(reported, 0.5f);
  // Canvas x 200 gives (200 - 100) / 400 = 0.25. No further press call is made: the slider follows
  // the pointer, and later notices its release, during the frame.
  input.FeedPointerMove({540 + 200, 960});
  g.Frame();
  EXPECT_FLOAT_EQ(reported, 0.25f) << "the held handle follows the finger";
  input.FeedPointerUp({540 + 200, 960});
  g.Frame();
  EXPECT_TRUE(released);
}

TEST(TouchDragUI, ShownFromTouchToRelease) {
  GameWorld g;
  engine::Canvas& canvas = engine::Canvas::Create(g.world, "Canvas");
  engine::GameObject& root = canvas.gameObject();
  engine::GameObject& ui = g.world.CreateObject("DragUI", &root);
  // Kept inactive until its icons and line are assigned, so the component is first enabled with
  // all of them in place.
  ui.SetActive(false);
  auto& drag = ui.AddComponent<TouchDragUI>();
  drag.m_StartIcon = &Point(g.world, root, "StartIcon", 0).gameObject();
  drag.m_CurrentIcon = &Point(g.world, root, "CurrentIcon", 0).gameObject();
  drag.m_Line = &Point(g.world, root, "Line", 0).gameObject();
  ui.SetActive(true);
  EXPECT_FALSE(drag.m_StartIcon->activeSelf()) << "hidden from the start";
  auto& touch = g.world.CreateObject("Touch").AddComponent<CRaycastTouch>();
  engine::Input& input = engine::Input::Of(g.world);
  input.FeedPointerDown({300, 400});
  g.Frame();
  // Called by hand once a frame has taken in the pointer press.
  touch.TouchScreenButton();
  g.Frame(2);
  EXPECT_TRUE(drag.IsShown());
  EXPECT_TRUE(drag.m_Line->activeSelf());
  EXPECT_FLOAT_EQ(drag.m_StartIcon->GetComponent<engine::RectTransform>()->anchoredPosition().x, 300.0f);
  input.FeedPointerUp({500, 400});
  g.Frame(3);
  EXPECT_FALSE(drag.IsShown());
  EXPECT_FALSE(drag.m_CurrentIcon->activeSelf());
}

TEST(CloseApp, BackKeyOpensOnePromptPerPress) {
  struct Case {
    engine::RuntimePlatform platform;
    int expected;
  };
  for (const Case c : {Case{engine::RuntimePlatform::Desktop, 1}, Case{engine::RuntimePlatform::IPhonePlayer, 1},
                       Case{engine::RuntimePlatform::Android, 0}}) {
    engine::WorldOptions options;
    // The platform is part of the options, so it must be set before the world is built, and each
    // case gets a world of its own.
    options.app.platform = c.platform;
    GameWorld g(std::move(options));
    auto& quitting = g.world.CreateObject("Counter").AddComponent<Counter<CEventPlayer_PlayerQuiting>>();
    g.world.CreateObject("CloseApp").AddComponent<CloseApp>();
    engine::Input::Of(g.world).FeedKeyDown(engine::KeyCode::Escape);
    // Three frames for one key press, so a prompt repeated per frame would raise the count.
    g.Frame(3);
    // On Android the shop turns the back key into its back event, which opens the quit confirmation instead.
    EXPECT_EQ(quitting.count, c.expected);
  }
}

TEST(OpenLevel, OpensOncePerComponent) {
  GameWorld g;
  auto& changes = g.world.CreateObject("Counter").AddComponent<Counter<CEventPlayer_ChangeScene>>();
  auto& opener = g.world.CreateObject("Opener").AddComponent<OpenLevel>();
  opener.m_CurrentScreenIndex = 3;
  // Two calls on one component must give a single scene change, with the opener's index 3 ending
  // up in GameInstance.
  opener.OpenLevelName();
  opener.OpenLevelName();
  g.Frame(2);
  EXPECT_EQ(changes.count, 1);
  EXPECT_EQ(GameInstance::S().m_CurrentSceneIndex, 3);
}

TEST(CRaycastTouch, AnnouncesTheTouchAndItsReleaseAsScreenFractions) {
  GameWorld g;
  auto& started = g.world.CreateObject("Started").AddComponent<Counter<CEventPlayer_TouchScreen>>();
  auto& released = g.world.CreateObject("Released").AddComponent<Counter<CEventPlayer_TouchReleased>>();
  auto& touch = g.world.CreateObject("Touch").AddComponent<CRaycastTouch>();
  engine::Input& input = engine::Input::Of(g.world);
  input.FeedPointerDown({540, 960});
  g.Frame();
  touch.TouchScreenButton();
  input.FeedPointerMove({810, 480});
  g.Frame();
  // The vector runs from press to release as shares of the 1080x1920 screen: (810 - 540) / 1080 =
  // 0.25 and (480 - 960) / 1920 = -0.25.
  input.FeedPointerUp({810, 480});
  g.Frame(3);
  EXPECT_EQ(started.count, 1);
  ASSERT_EQ(released.releases.size(), 1u);
  EXPECT_FLOAT_EQ(released.releases[0].x, 0.25f);
  EXPECT_FLOAT_EQ(released.releases[0].y, -0.25f);
}

TEST(CanvasFadeListener, FullScreenScreensLockTheMainInterface) {
  GameWorld g;
  engine::GameObject& main = g.world.CreateObject("Main");
  auto& group = main.AddComponent<engine::CanvasGroup>();
  main.AddComponent<CanvasFadeListener>();
  // Both flags follow the event's value: false stops the group from reacting and from catching
  // hits, true restores both.
  CEventManager::Queue<CEventPlayer_SetCanvasGroupVisibility>(false);
  g.Frame(2);
  EXPECT_FALSE(group.interactable());
  EXPECT_FALSE(group.blocksRaycasts());
  CEventManager::Queue<CEventPlayer_SetCanvasGroupVisibility>(true);
  g.Frame(2);
  EXPECT_TRUE(group.interactable());
  EXPECT_TRUE(group.blocksRaycasts());
}

}  // namespace
