#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <SDL.h>

#include "engine/core/GameObject.h"
#include "engine/sdl/SpriteCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/window/WindowFixture.h"

namespace {

using engine::sdl::SpriteCache;

class SizedCopies : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(target, nullptr);
    renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr);
    cache = std::make_unique<SpriteCache>(renderer, lumen_test::WindowWorld::AssetsDir() / "sprites", true);
  }
  void TearDown() override {
    cache.reset();
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
  }
  // Whether the sprite comes at exactly this size (a resized copy) rather than as loaded, for SDL to scale.
  bool Copied(const std::string& name, int side) {
    const SpriteCache::Sprite& sprite = cache->Sized(name, side, side);
    return sprite.width == side && sprite.height == side;
  }

  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<SpriteCache> cache;
};

// A burst growing every frame is resized a few times, then drawn scaled until its size holds for two frames
// running; then it has its copy again.
TEST_F(SizedCopies, AGrowingPictureIsDrawnScaledUntilItsSizeHolds) {
  int copies = 0;
  for (int frame = 0; frame < 30; ++frame) {
    copies += Copied("reveal_burst", 300 + 20 * frame) ? 1 : 0;
    cache->EndFrame();
  }
  EXPECT_EQ(copies, 4);
  EXPECT_FALSE(Copied("reveal_burst", 900));
  cache->EndFrame();
  EXPECT_TRUE(Copied("reveal_burst", 900));
}

// Still pictures of one sprite at several sizes in one frame (stars of three sizes) each get their copy.
TEST_F(SizedCopies, StillPicturesAtSeveralSizesAreAllCopied) {
  for (int frame = 0; frame < 20; ++frame) {
    for (const int side : {56, 96, 110}) EXPECT_TRUE(Copied("reveal_star", side)) << side << " in frame " << frame;
    cache->EndFrame();
  }
}

// A picture growing and then holding its size: every frame painted from changes equals the same frame painted
// whole, also after the copy takes over from SDL's scaling in the whole one while the other still shows what
// SDL scaled.
TEST(SizedCopiesInTheWindow, AGrowthThatStopsLeavesNoScaledPixelsBehind) {
  lumen_test::WindowWorld changes, whole;
  ASSERT_TRUE(changes.host) << changes.error;
  ASSERT_TRUE(whole.host) << whole.error;
  const auto build = [](lumen_test::WindowWorld& w) {
    engine::GameObject& canvas = engine::Canvas::Create(w.world, "Canvas").gameObject();
    lumen_test::PlacePicture(w.world, "Room", {0, 0, 1080, 1920}, "shop_background", canvas);
    return &lumen_test::PlacePicture(w.world, "Burst", {140, 560, 400, 400}, "reveal_burst", canvas);
  };
  engine::Image* a = build(changes);
  engine::Image* b = build(whole);
  for (int frame = 0; frame < 16; ++frame) {
    const float scale = 1.0f + 0.07f * static_cast<float>(std::min(frame, 9));
    for (engine::Image* burst : {a, b})
      burst->gameObject().GetComponent<engine::RectTransform>()->SetLocalScale({scale, scale, 1.0f});
    const lumen_test::Pixels painted = changes.Draw();
    whole.host->Invalidate();
    const lumen_test::Pixels reference = whole.Draw();
    int differing = 0;
    const SDL_Rect box = painted.DifferenceBox(reference, differing);
    ASSERT_EQ(differing, 0) << "frame " << frame << ": " << box.x << "," << box.y << " " << box.w << "x" << box.h;
  }
}

}  // namespace
