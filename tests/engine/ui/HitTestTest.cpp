/*
 * Sends taps, presses and releases at canvas points and checks which button gets the click. A tap
 * goes to the frontmost graphic that accepts raycasts, and from there to the button that graphic
 * belongs to, if there is one. Sibling order, canvas sorting, masks, groups and the raycaster
 * decide what counts as frontmost or reachable. Button::Press clicks from script without a point,
 * yet obeys the same restrictions and logs why it refuses.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiInput.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::Button;
using engine::Canvas;
using engine::CanvasGroup;
using engine::GameObject;
using engine::UiInput;
using engine::Vector2;
using engine::World;

// Two overlapping buttons on a panel: A at the left, B to its right, overlapping in the middle.
struct Scene {
  World world;
  Canvas& canvas = Canvas::Create(world, "Canvas");
  GameObject& panel = uitest::Box(canvas.gameObject(), "Panel", {0, 0}, {800, 800});
  GameObject& a = uitest::Box(panel, "A", {-50, 0}, {200, 200});
  GameObject& b = uitest::Box(panel, "B", {50, 0}, {200, 200});
  std::vector<std::string> clicks;

  Scene() {
    // Clicks are recorded in order, so one comparison covers several taps. The listeners capture
    // this, so the scene must not move.
    a.AddComponent<Button>().onClick.AddListener([this] { clicks.push_back("A"); });
    b.AddComponent<Button>().onClick.AddListener([this] { clicks.push_back("B"); });
  }
  // The canvas centre is (540, 960), so A spans x 390 to 590 and B 490 to 690. 540 lies in both,
  // 400 in A alone.
  static constexpr Vector2 kOverlap{540, 960};
  static constexpr Vector2 kOnlyA{400, 960};
};

TEST(HitTest, LaterSiblingIsOnTop) {
  Scene s;
  EXPECT_EQ(UiInput::Tap(s.world, Scene::kOverlap), s.b.GetComponent<Button>());
  // Index 0 puts B beneath A, so the same point now reaches A.
  s.b.SetSiblingIndex(0);
  UiInput::Tap(s.world, Scene::kOverlap);
  UiInput::Tap(s.world, Scene::kOnlyA);
  EXPECT_EQ(s.clicks, (std::vector<std::string>{"B", "A", "A"}));
}

TEST(HitTest, TapOnLabelClicksTheButtonItBelongsTo) {
  Scene s;
  // Spans x 405 to 455, so the first tap at 400 just misses it and hits A directly. Only the later
  // tap at its centre goes through the label.
  uitest::Box(s.a, "Label", {-60, 0}, {50, 50});  // clear of B
  UiInput::Tap(s.world, Scene::kOnlyA);
  GameObject& label = *s.world.Find("Canvas/Panel/A/Label");
  const auto hits = UiInput::RaycastAll(s.world, label.GetComponent<engine::RectTransform>()->CanvasRect().center());
  // front() on an empty vector is undefined, so the test has to stop here if nothing was hit.
  ASSERT_FALSE(hits.empty());
  EXPECT_EQ(&hits.front()->gameObject(), &label);
  UiInput::Tap(s.world, label.GetComponent<engine::RectTransform>()->CanvasRect().center());
  EXPECT_EQ(s.clicks, (std::vector<std::string>{"A", "A"}));
}

TEST(HitTest, OverlayWithoutButtonSwallowsTheTap) {
  Scene s;
  // Added after the panel, so it lies over everything in it. Having no button, it uses up the tap
  // and nothing is clicked.
  uitest::Box(s.canvas.gameObject(), "Blocker", {0, 0}, {1080, 1920});
  EXPECT_EQ(UiInput::Tap(s.world, Scene::kOnlyA), nullptr);
  // An overlay that is not a raycast target lets the tap through.
  s.world.Find("Canvas/Blocker")->GetComponent<engine::Image>()->SetRaycastTarget(false);
  UiInput::Tap(s.world, Scene::kOnlyA);
  EXPECT_EQ(s.clicks, (std::vector<std::string>{"A"}));
}

TEST(HitTest, CanvasGroupsDecideWhatTapsReach) {
  struct Case {
    const char* name;
    bool interactable, blocks, childIgnoresParent;
    std::vector<std::string> clicks;
  };
  // The second and third cases both end without a click but for different reasons: one stops the
  // tap at B, the other makes the panel's graphics invisible to it.
  const Case cases[] = {
      {"open group", true, true, false, {"B"}},
      {"not interactable: the tap stops on B and does nothing", false, true, false, {}},
      {"not blocking: taps pass through the panel's buttons", true, false, false, {}},
      {"a child group that ignores its parents stays interactable", false, true, true, {"B"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new scene for each case, so groups and clicks do not carry over.
    Scene s;
    auto& group = s.panel.AddComponent<CanvasGroup>();
    group.SetInteractable(c.interactable);
    group.SetBlocksRaycasts(c.blocks);
    // B's own group is left at its defaults, and those alone now apply to it.
    if (c.childIgnoresParent) s.b.AddComponent<CanvasGroup>().SetIgnoreParentGroups(true);
    UiInput::Tap(s.world, Scene::kOverlap);
    EXPECT_EQ(s.clicks, c.clicks);
  }
}

TEST(HitTest, EffectiveAlphaMultipliesThroughParents) {
  Scene s;
  s.panel.AddComponent<CanvasGroup>().SetAlpha(0.5f);
  s.b.AddComponent<CanvasGroup>().SetAlpha(0.5f);
  // B is under both groups, 0.5 × 0.5 = 0.25, while A is only under the panel's. Once B ignores
  // its parents, its own 0.5 is what remains.
  EXPECT_FLOAT_EQ(s.b.GetComponent<engine::Image>()->EffectiveColor().a, 0.25f);
  EXPECT_FLOAT_EQ(s.a.GetComponent<engine::Image>()->EffectiveColor().a, 0.5f);
  s.b.GetComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
  EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(s.b), 0.5f);
}

TEST(HitTest, InactiveObjectsAndDisabledRaycasterTakeNoTaps) {
  Scene s;
  s.b.SetActive(false);
  // With B hidden, the tap falls through to A. That is the single click expected; the later one
  // finds the raycaster off.
  UiInput::Tap(s.world, Scene::kOverlap);
  s.canvas.gameObject().GetComponent<engine::GraphicRaycaster>()->SetEnabled(false);
  UiInput::Tap(s.world, Scene::kOnlyA);
  EXPECT_EQ(s.clicks, (std::vector<std::string>{"A"}));
}

TEST(HitTest, PressAndReleaseMustLandOnTheSameButton) {
  Scene s;
  UiInput::PointerDown(s.world, Scene::kOnlyA);
  // 640 is beyond A's right edge at 590, so press and release find different buttons and neither
  // is clicked.
  EXPECT_EQ(UiInput::PointerUp(s.world, {640, 960}), nullptr);  // slid off onto B
  // Hit testing switched off mid-press (a drag began): the release clicks nothing.
  UiInput::PointerDown(s.world, Scene::kOnlyA);
  auto* raycaster = s.canvas.gameObject().GetComponent<engine::GraphicRaycaster>();
  raycaster->SetEnabled(false);
  EXPECT_EQ(UiInput::PointerUp(s.world, Scene::kOnlyA), nullptr);
  // Even when hit testing is back on before the release arrives.
  UiInput::PointerDown(s.world, Scene::kOnlyA);
  // Switching off drops the pending press for good. Looking at the raycaster only on release would
  // miss this, as it is on again by then.
  raycaster->SetEnabled(false);
  raycaster->SetEnabled(true);
  EXPECT_EQ(UiInput::PointerUp(s.world, Scene::kOnlyA), nullptr);
  EXPECT_TRUE(s.clicks.empty());
  // An ordinary press still works, so the abandoned ones left nothing behind. It comes after the
  // check for no clicks because it adds one.
  UiInput::PointerDown(s.world, Scene::kOnlyA);
  EXPECT_EQ(UiInput::PointerUp(s.world, Scene::kOnlyA), s.a.GetComponent<Button>());
}

TEST(HitTest, RectMaskClipsChildrenOutsideIt) {
  World world;
  Canvas& canvas = Canvas::Create(world, "Canvas");
  GameObject& viewport = uitest::Box(canvas.gameObject(), "Viewport", {0, 0}, {400, 400});
  viewport.GetComponent<engine::Image>()->SetRaycastTarget(false);
  viewport.AddComponent<engine::RectMask>();
  // Spans y 1090 to 1190, while the viewport ends at 1160. The tap at 1120 is inside both; the one
  // at 1175 is on the row but outside the mask.
  GameObject& row = uitest::Box(viewport, "Row", {0, 180}, {300, 100});  // half of it scrolled out of view
  int clicks = 0;
  row.AddComponent<Button>().onClick.AddListener([&] { ++clicks; });
  UiInput::Tap(world, {540, 960 + 160});  // inside the viewport
  UiInput::Tap(world, {540, 960 + 215});  // on the row, but clipped away
  EXPECT_EQ(clicks, 1);
  engine::Rect clip;
  // Returns whether a mask applies and fills in its rectangle: 540 − 200 = 340 and 960 − 200 =
  // 760.
  ASSERT_TRUE(engine::RectMask::ClipRectFor(row, clip));
  EXPECT_EQ(clip, (engine::Rect{340, 760, 400, 400}));
}

TEST(HitTest, HigherSortingOrderCanvasIsOnTop) {
  Scene s;
  Canvas& popup = Canvas::Create(s.world, "Popup");
  GameObject& ok = uitest::Box(popup.gameObject(), "Ok", {0, 0}, {300, 300});
  ok.AddComponent<Button>().onClick.AddListener([&] { s.clicks.push_back("Ok"); });
  // The popup was created last, yet the lower order puts it underneath: the order outweighs
  // creation.
  popup.SetSortingOrder(-1);  // below the main canvas now
  UiInput::Tap(s.world, Scene::kOverlap);
  popup.SetSortingOrder(5);
  UiInput::Tap(s.world, Scene::kOverlap);
  EXPECT_EQ(s.clicks, (std::vector<std::string>{"B", "Ok"}));
}

TEST(HitTest, ScriptPressHonoursTheSameRules) {
  struct Case {
    const char* name;
    void (*setup)(Scene&);
    bool clicked;
    const char* logged;
  };
  // Each setup changes one thing about a working scene. A null log text means that the log is not
  // checked for that case.
  const Case cases[] = {
      {"plain", [](Scene&) {}, true, nullptr},
      {"not interactable", [](Scene& s) { s.b.GetComponent<Button>()->SetInteractable(false); }, false,
       "not interactable"},
      {"parent group not interactable", [](Scene& s) { s.panel.AddComponent<CanvasGroup>().SetInteractable(false); },
       false, "not interactable"},
      {"parent group lets taps through", [](Scene& s) { s.panel.AddComponent<CanvasGroup>().SetBlocksRaycasts(false); },
       false, "lets taps through"},
      {"hidden", [](Scene& s) { s.panel.SetActive(false); }, false, "not active"},
      {"button disabled", [](Scene& s) { s.b.GetComponent<Button>()->SetEnabled(false); }, false, "not active"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene s;
    c.setup(s);
    // Created after the setup, so only messages from the press are searched.
    engine::LogCapture log;
    EXPECT_EQ(Button::Press(s.b), c.clicked);
    EXPECT_EQ(s.clicks.size(), c.clicked ? 1u : 0u);
    if (c.logged != nullptr) {
      EXPECT_TRUE(log.Contains(c.logged));
    }
  }
  Scene s;
  engine::LogCapture log;
  // The panel holds buttons but is not one itself, and Press does not search its children.
  EXPECT_FALSE(Button::Press(s.panel));
  EXPECT_TRUE(log.Contains("Canvas/Panel: no button there"));
}

}  // namespace
