#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "tests/window/WindowFixture.h"

namespace {

using engine::FillMethod;
using engine::ImageType;

constexpr engine::Rect kRoom{0, 0, 1080, 1920};
constexpr engine::Rect kPack{190, 420, 700, 1000};

engine::GameObject& Canvas(lumen_test::WindowWorld& w) {
  engine::GameObject& canvas = engine::Canvas::Create(w.world, "Canvas").gameObject();
  lumen_test::PlacePicture(w.world, "Room", kRoom, "shop_background", canvas);
  return canvas;
}

engine::Image& Filled(lumen_test::WindowWorld& w, engine::GameObject& canvas, const std::string& name, FillMethod method,
                      int origin, float amount) {
  engine::Image& image = lumen_test::PlacePicture(w.world, name, kPack, "pack_0", canvas);
  image.SetType(ImageType::Filled);
  image.SetFillMethod(method);
  image.SetFillOrigin(origin);
  image.SetFillAmount(amount);
  return image;
}

// A pack torn in two: its halves, side by side and still, show exactly the whole pack, with no seam.
TEST(StraightFills, TwoHalvesOfAPictureShowTheWholeOne) {
  lumen_test::WindowWorld halves, whole;
  ASSERT_TRUE(halves.host) << halves.error;
  ASSERT_TRUE(whole.host) << whole.error;
  engine::GameObject& canvas = Canvas(halves);
  constexpr float kTear = 0.22f;
  Filled(halves, canvas, "Bottom", FillMethod::Vertical, 0, 1.0f - kTear);
  Filled(halves, canvas, "Top", FillMethod::Vertical, 1, kTear);
  lumen_test::PlacePicture(whole.world, "Pack", kPack, "pack_0", Canvas(whole));
  for (int frame = 0; frame < 3; ++frame) {  // the first frames too, before the copies settle
    const lumen_test::Pixels a = halves.Draw(), b = whole.Draw();
    int count = 0;
    const SDL_Rect box = a.DifferenceBox(b, count);
    EXPECT_EQ(count, 0) << "frame " << frame << ": differs in " << box.x << "," << box.y << " " << box.w << "x" << box.h;
  }
}

// One straight fill shows the whole picture's pixels on its side of the cut and leaves the room on the other.
TEST(StraightFills, AFillShowsThePictureOnlyOnItsSide) {
  struct Case {
    FillMethod method;
    int origin;
    float amount;
    engine::Rect shown;  // canvas units, y up
  };
  const Case cases[] = {
      {FillMethod::Vertical, 0, 0.25f, {190, 420, 700, 250}},    // from the bottom
      {FillMethod::Vertical, 1, 0.25f, {190, 1170, 700, 250}},   // from the top
      {FillMethod::Horizontal, 0, 0.6f, {190, 420, 420, 1000}},  // from the left
      {FillMethod::Horizontal, 1, 0.6f, {470, 420, 420, 1000}},  // from the right
  };
  lumen_test::WindowWorld room, whole;
  ASSERT_TRUE(room.host) << room.error;
  ASSERT_TRUE(whole.host) << whole.error;
  Canvas(room);
  lumen_test::PlacePicture(whole.world, "Pack", kPack, "pack_0", Canvas(whole));
  const lumen_test::Pixels roomOnly = room.Draw(), pack = whole.Draw();
  for (const Case& c : cases) {
    lumen_test::WindowWorld filled;
    ASSERT_TRUE(filled.host) << filled.error;
    Filled(filled, Canvas(filled), "Part", c.method, c.origin, c.amount);
    filled.Draw();
    const lumen_test::Pixels p = filled.Draw();
    const SDL_Rect shown = filled.ToPixels(c.shown);
    int count = 0;
    const SDL_Rect fromPack = p.DifferenceBox(pack, count);  // where the pack is not shown
    ASSERT_GT(count, 0);
    EXPECT_FALSE(SDL_HasIntersection(&fromPack, &shown)) << "origin " << c.origin;
    const SDL_Rect fromRoom = p.DifferenceBox(roomOnly, count);  // where something of the pack is
    SDL_Rect inside{};
    EXPECT_TRUE(SDL_IntersectRect(&fromRoom, &shown, &inside) && SDL_RectEquals(&inside, &fromRoom))
        << "origin " << c.origin << ": pack drawn at " << fromRoom.x << "," << fromRoom.y << " " << fromRoom.w << "x"
        << fromRoom.h << ", shown part " << shown.x << "," << shown.y << " " << shown.w << "x" << shown.h;
  }
}

}  // namespace
