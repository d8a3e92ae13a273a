#include <gtest/gtest.h>

#include <cmath>

#include "engine/sdl/FillShape.h"
#include "engine/sdl/Letterbox.h"

namespace {

using engine::FillMethod;
using engine::Vector2;
using engine::sdl::FillShape;
using engine::sdl::Letterbox;

TEST(Letterbox, FitsThePortraitCanvasWholeAndCentred) {
  struct Case {
    int w, h;
    float x, y, width, height;
  };
  for (const Case& c : {Case{1080, 1920, 0, 0, 1080, 1920}, Case{540, 960, 0, 0, 540, 960},
                        Case{1920, 1080, 656, 0, 608, 1080}, Case{1000, 1000, 218, 0, 563, 1000},
                        Case{1080, 2400, 0, 240, 1080, 1920}}) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    const Letterbox box = Letterbox::Fit({1080, 1920}, c.w, c.h);
    EXPECT_FLOAT_EQ(box.x, c.x);
    EXPECT_FLOAT_EQ(box.y, c.y);
    EXPECT_FLOAT_EQ(box.width, c.width);
    EXPECT_FLOAT_EQ(box.height, c.height);
    // The canvas' corners land on the box's, and pixels map back to the canvas.
    const Vector2 topLeft = box.CanvasToPixel({0, 1920});
    const Vector2 bottomRight = box.CanvasToPixel({1080, 0});
    EXPECT_NEAR(topLeft.x, c.x, 1e-3);
    EXPECT_NEAR(topLeft.y, c.y, 1e-3);
    EXPECT_NEAR(bottomRight.x, c.x + c.width, 1e-3);
    EXPECT_NEAR(bottomRight.y, c.y + c.height, 1e-3);
    const Vector2 back = box.PixelToCanvas(box.CanvasToPixel({300, 700}));
    EXPECT_NEAR(back.x, 300, 1e-3);
    EXPECT_NEAR(back.y, 700, 1e-3);
  }
}

TEST(Letterbox, AnEmptyWindowGivesAnEmptyBox) {
  const Letterbox box = Letterbox::Fit({1080, 1920}, 0, 0);
  EXPECT_EQ(box.width, 0.0f);
  EXPECT_EQ(box.height, 0.0f);
}

// Area of the fan (pivot, p0, p1, ...) by the shoelace formula.
double Area(const FillShape& s) {
  double twice = 0.0;
  for (size_t i = 0; i + 1 < s.boundary.size(); ++i) {
    const Vector2 a = s.boundary[i] - s.pivot, b = s.boundary[i + 1] - s.pivot;
    twice += a.x * b.y - a.y * b.x;
  }
  return std::fabs(twice) / 2.0;
}

TEST(FillShape, CoversTheFilledFraction) {
  struct Case {
    FillMethod method;
    float amount;
    int origin;
    bool clockwise;
    double area;
  };
  for (const Case& c : {Case{FillMethod::Horizontal, 0.3f, 0, true, 0.3}, Case{FillMethod::Vertical, 0.6f, 1, true, 0.6},
                        Case{FillMethod::Radial360, 0.25f, 0, true, 0.25}, Case{FillMethod::Radial360, 0.125f, 2, false, 0.125},
                        Case{FillMethod::Radial360, 1.0f, 3, true, 1.0}, Case{FillMethod::Radial180, 0.5f, 0, true, 0.5},
                        Case{FillMethod::Radial90, 0.5f, 0, true, 0.5}, Case{FillMethod::Radial90, 1.0f, 2, false, 1.0}}) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.method)) + " " + std::to_string(c.amount));
    EXPECT_NEAR(Area(FillShape::Of(c.method, c.amount, c.origin, c.clockwise)), c.area, 1e-4);
  }
}

TEST(FillShape, StartsAtItsOriginAndTurnsItsWay) {
  // A quarter from the top, clockwise, is the top-right quadrant; counter-clockwise the top-left one.
  const FillShape cw = FillShape::Of(FillMethod::Radial360, 0.25f, 2, true);
  const FillShape ccw = FillShape::Of(FillMethod::Radial360, 0.25f, 2, false);
  for (const Vector2 p : cw.boundary) EXPECT_GE(p.x, 0.5f - 1e-5f);
  for (const Vector2 p : ccw.boundary) EXPECT_LE(p.x, 0.5f + 1e-5f);
  // Filling from the right keeps the right side.
  const FillShape right = FillShape::Of(FillMethod::Horizontal, 0.25f, 1, true);
  EXPECT_FLOAT_EQ(right.pivot.x, 0.75f);
  EXPECT_TRUE(FillShape::Of(FillMethod::Radial360, 0.0f, 0, true).empty());
  EXPECT_NEAR(Area(FillShape::Of(FillMethod::Horizontal, 7.0f, 0, true)), 1.0, 1e-6);  // clamped
}

}  // namespace
