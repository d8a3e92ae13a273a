/*
 * Places boxes on a canvas and compares the resulting rectangles with hand-worked ones. Anchors
 * pick a point or a span in the parent, the pivot and anchored position set the box against it,
 * and the size delta is added to the span. Later tests add parent scale, a parent resize, rotation
 * and hit testing on top of that. Expected numbers rest on the canvas being 1080x1920 unless a
 * test sets another size.
 */
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::Canvas;
using engine::GameObject;
using engine::Rect;
using engine::RectTransform;
using engine::Vector2;
using engine::World;

// The tolerance of a thousandth of a unit absorbs float rounding from scales and rotations.
void ExpectRect(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.width, expected.width, 1e-3f);
  EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

struct AnchorCase {
  const char* name;
  Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  Rect canvasRect;
};

// For the centred case the anchor is (540, 960), the position moves the pivot to (550, 980), and
// half of 200x100 taken off gives the corner (450, 930). When the anchors are apart, the size
// delta adds to their span: 1080 - 100 = 980 wide.
TEST(RectTransform, AnchorsPivotAndSizePlaceTheRectOnTheCanvas) {
  const AnchorCase cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {200, 100}, {450, 930, 200, 100}},
      {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -200}, {50, 100, 980, 1720}},
      {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {20, -30}, {300, 150}, {20, 1740, 300, 150}},
      {"bottom bar stretched across", {0, 0}, {1, 0}, {0.5f, 0}, {0, 40}, {0, 200}, {0, 40, 1080, 200}},
      {"pivot off centre shifts the box", {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 0}, {0, 0}, {100, 100}, {440, 960, 100, 100}},
  };
  for (const AnchorCase& c : cases) {
    SCOPED_TRACE(c.name);
    World world;
    Canvas& canvas = Canvas::Create(world, "Canvas");
    GameObject& obj = world.CreateObject("Box", &canvas.gameObject());
    auto& rt = obj.AddComponent<RectTransform>();
    rt.SetAnchors(c.anchorMin, c.anchorMax);
    rt.SetPivot(c.pivot);
    rt.SetAnchoredPosition(c.anchoredPosition);
    rt.SetSizeDelta(c.sizeDelta);
    ExpectRect(rt.CanvasRect(), c.canvasRect);
    ExpectRect(rt.RectInParent(), c.canvasRect);  // the canvas' own space is canvas space
  }
}

TEST(RectTransform, NestedRectFollowsParentScaleAndAnchors) {
  World world;
  Canvas& canvas = Canvas::Create(world, "Canvas");
  GameObject& panel = uitest::Box(canvas.gameObject(), "Panel", {0, 0}, {400, 400});
  panel.GetComponent<RectTransform>()->SetLocalScale({2, 2, 1});
  GameObject& corner = uitest::Box(panel, "Corner", {0, 0}, {100, 100});
  auto& rt = *corner.GetComponent<RectTransform>();
  rt.SetAnchors({1, 1}, {1, 1});
  rt.SetPivot({1, 1});
  // The panel's own space runs from -200 to 200 because its pivot is central. The corner box hangs
  // by its top-right pivot from (200, 200), so it starts at (100, 100), and the panel's scale does
  // not show here.
  ExpectRect(rt.RectInParent(), {100, 100, 100, 100});
  // On the canvas the panel's scale of 2 counts: 540 + 2 * 100 = 740, 960 + 2 * 100 = 1160, and
  // the sides double to 200.
  ExpectRect(rt.CanvasRect(), {740, 1160, 200, 200});
}

TEST(RectTransform, LocalPositionAndAnchoredPositionAgree) {
  World world;
  Canvas& canvas = Canvas::Create(world, "Canvas");
  GameObject& obj = uitest::Box(canvas.gameObject(), "Box", {0, 0}, {100, 100});
  auto& rt = *obj.GetComponent<RectTransform>();
  rt.SetAnchors({0, 1}, {0, 1});
  rt.SetLocalPosition({300, 1500, 2});
  // The anchor sits at the canvas' top-left point (0, 1920), so local y 1500 is 420 below it. The
  // z value takes no part in this and must survive, as the next check shows.
  EXPECT_EQ(rt.anchoredPosition(), (Vector2{300, -420}));
  EXPECT_EQ(rt.localPosition(), (engine::Vector3{300, 1500, 2}));
  // Axis 0 is the width.
  rt.SetSizeWithCurrentAnchors(0, 250);
  EXPECT_FLOAT_EQ(rt.rect().width, 250);
}

TEST(RectTransform, ParentResizeKeepsStretchedChildFitted) {
  World world;
  Canvas& canvas = Canvas::Create(world, "Canvas");
  GameObject& panel = uitest::Box(canvas.gameObject(), "Panel", {0, 0}, {400, 200});
  GameObject& fill = uitest::Box(panel, "Fill", {0, 0}, {-20, -20});
  auto& rt = *fill.GetComponent<RectTransform>();
  rt.SetAnchors({0, 0}, {1, 1});
  // The resize comes after the child was anchored, so the child's rect has to follow the parent's
  // new size. The panel now spans 240 to 840 across, and a size delta of -20 leaves 10 free on
  // either side: x 250, width 580.
  panel.GetComponent<RectTransform>()->SetSizeDelta({600, 300});
  ExpectRect(rt.CanvasRect(), {250, 820, 580, 280});
  // Stretch takes a margin per side, so the width becomes 600 - 2 * 5 = 590.
  rt.Stretch(5);
  ExpectRect(rt.CanvasRect(), {245, 815, 590, 290});
}

TEST(RectTransform, HitTestRespectsRotationAndScale) {
  World world;
  Canvas& canvas = Canvas::Create(world, "Canvas");
  GameObject& bar = uitest::Box(canvas.gameObject(), "Bar", {0, 0}, {400, 100});
  auto& rt = *bar.GetComponent<RectTransform>();
  EXPECT_TRUE(rt.ContainsCanvasPoint({700, 960}));
  rt.SetLocalEulerAngles({0, 0, 90});  // now standing upright
  EXPECT_FALSE(rt.ContainsCanvasPoint({700, 960}));
  EXPECT_TRUE(rt.ContainsCanvasPoint({540, 1100}));
  // The canvas rect of a turned box is the upright box around it, so the 400x100 bar reports
  // 100x400 about the same centre.
  ExpectRect(rt.CanvasRect(), {490, 760, 100, 400});
  rt.SetLocalScale({0.5f, 0.5f, 1});
  // At half scale the upright bar reaches from y 860 to 1060, which leaves 1100 outside and 1050
  // inside.
  EXPECT_FALSE(rt.ContainsCanvasPoint({540, 1100}));
  EXPECT_TRUE(rt.ContainsCanvasPoint({540, 1050}));
  // Edge-on (a card mid-flip about y) there is nothing to hit.
  rt.SetLocalEulerAngles({0, 90, 0});
  EXPECT_FALSE(rt.ContainsCanvasPoint({560, 960}));
}

TEST(RectTransform, RootCanvasSpansItsReferenceSize) {
  World world;
  Canvas& canvas = Canvas::Create(world, "Canvas", {720, 1280});
  auto& rt = *canvas.gameObject().GetComponent<RectTransform>();
  // The root's rect starts at the canvas origin and not at minus half its size, and it has to
  // follow a later change of the reference size.
  ExpectRect(rt.CanvasRect(), {0, 0, 720, 1280});
  canvas.SetReferenceSize({1080, 1920});
  ExpectRect(rt.rect(), {0, 0, 1080, 1920});
}

}  // namespace
