/*
 * Fits a 1080x1920 canvas into windows of three shapes and compares the scale and offset with
 * hand-worked values. The fitted box then maps points from window pixels to canvas units and back
 * again.
 */
#include <gtest/gtest.h>

#include "engine/ui/Letterbox.h"

namespace {

using engine::Letterbox;
using engine::Vector2;

TEST(Letterbox, FitsTheCanvasAndMapsPixelsBothWays) {
  struct Case {
    const char* name;
    Vector2 window;
    float scale;
    Vector2 offset;
  };
  // The smaller of the two side ratios wins: for 1920x1080 that is 1080 / 1920 = 0.5625, so the
  // canvas covers 607.5 pixels across and the rest is split into two bars.
  const Case cases[] = {
      {"same shape", {540, 960}, 0.5f, {0, 0}},
      {"wide window: bars left and right", {1920, 1080}, 0.5625f, {(1920 - 607.5f) / 2, 0}},
      {"tall window: bars above and below", {1080, 2400}, 1.0f, {0, 240}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Letterbox box = Letterbox::Fit(c.window, {1080, 1920});
    EXPECT_FLOAT_EQ(box.scale, c.scale);
    EXPECT_NEAR(box.offset.x, c.offset.x, 1e-3f);
    EXPECT_NEAR(box.offset.y, c.offset.y, 1e-3f);
    // The area's top-left pixel is the canvas' top-left point; the window centre is the canvas centre.
    const Vector2 topLeft = box.ToCanvas(box.offset);
    EXPECT_NEAR(topLeft.x, 0, 1e-3f);
    // Canvas y grows upwards, so the top pixel row lands on 1920 and not on 0.
    EXPECT_NEAR(topLeft.y, 1920, 1e-3f);
    const Vector2 centre = box.ToCanvas(c.window * 0.5f);
    EXPECT_NEAR(centre.x, 540, 1e-3f);
    EXPECT_NEAR(centre.y, 960, 1e-3f);
    const Vector2 back = box.ToWindow({100, 200});
    const Vector2 again = box.ToCanvas(back);
    EXPECT_NEAR(again.x, 100, 1e-3f);
    EXPECT_NEAR(again.y, 200, 1e-3f);
  }
}

}  // namespace
