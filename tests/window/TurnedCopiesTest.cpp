/*
 * Checks the cache of ready-turned card pictures at three levels: which requests it keeps, whether
 * a scene using it repaints correctly, and whether one copy matches SDL's own drawing pixel for
 * pixel. A shared helper builds the four corners of a turned card, which go to the cache or
 * straight to the quad drawing. The first and third tests run on bare software renderers over
 * plain surfaces, the second on a whole window. In the bare tests the caches must be gone before
 * their renderer, and the renderer before its surface.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include <SDL.h>

#include "engine/core/GameObject.h"
#include "engine/sdl/QuadDrawing.h"
#include "engine/sdl/SpriteCache.h"
#include "engine/sdl/TurnedCopies.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/window/WindowFixture.h"

namespace {

using engine::sdl::PixelQuad;

// A card's corners turned by `degrees` about (cx, cy): bottom-left, top-left, top-right, bottom-right.
PixelQuad Turned(float cx, float cy, float w, float h, float degrees) {
  const float a = degrees * 3.14159265f / 180.0f, c = std::cos(a), s = std::sin(a);
  PixelQuad quad;
  // Pixel y grows downward, so the bottom corners have +h/2 and a positive angle turns the card
  // clockwise on screen.
  const std::array<engine::Vector2, 4> local{{{-w / 2, h / 2}, {-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}}};
  for (size_t i = 0; i < 4; ++i) quad[i] = {cx + local[i].x * c - local[i].y * s, cy + local[i].x * s + local[i].y * c};
  return quad;
}

// A still turned picture is made once and used again, wherever it stands; one turning every frame is left to
// SDL after a few copies.
TEST(TurnedCopies, AStillTurnIsKeptAndATurningOneIsLeftToSdl) {
  // The target can be smaller than the places the cards are asked for, since this test looks at
  // the cache's answers and not at drawn pixels.
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  ASSERT_NE(renderer, nullptr);
  {
    // The inner block ends the life of both caches before SDL_DestroyRenderer, which frees the
    // textures made with that renderer.
    engine::sdl::SpriteCache sprites(renderer, lumen_test::WindowWorld::AssetsDir() / "sprites", true);
    engine::sdl::TurnedCopies turned(renderer, sprites);
    SDL_Texture* card = sprites.Get("card_back").texture;
    // Five frames with two places each make ten requests. The places are 300.25 and 420.25, so the
    // fraction of a pixel is the same and one copy must serve them all.
    for (int frame = 0; frame < 5; ++frame) {
      // The same turn at two places a whole number of pixels apart is one copy.
      for (const float x : {300.0f, 420.0f}) {
        const auto copy = turned.Get("card_back", card, Turned(x + 0.25f, 400.5f, 200, 280, 2.5f));
        ASSERT_TRUE(copy.has_value());
        // The copy covers the turned card's bounding box: 200 * cos 2.5° + 280 * sin 2.5° is about
        // 212 pixels, wider than the card itself.
        EXPECT_GE(copy->width, 200);
      }
      sprites.EndFrame();
    }
    EXPECT_EQ(turned.size(), 1u);
    SDL_Texture* frame = sprites.Get("card_frame_Base").texture;
    int kept = 0;
    // The angles run from 10 to 67 degrees in steps of 3, so no request can reuse an earlier copy.
    // Each step ends its own frame.
    for (int step = 0; step < 20; ++step) {
      kept += turned.Get("card_frame_Base", frame, Turned(300, 400, 200, 280, 10.0f + 3.0f * static_cast<float>(step))) ? 1 : 0;
      sprites.EndFrame();
    }
    // An exact count catches both a cache that goes on copying and one that gives up too early;
    // the remaining steps got an empty result.
    EXPECT_EQ(kept, engine::sdl::CopyChurn::kMaxNewCopies);
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
}

// A fanned stack of turned cards with a halo pulsing behind the top one: every frame painted from changes equals
// the frame painted whole.
TEST(TurnedCopies, AFannedStackPaintsAsDrawnWhole) {
  lumen_test::WindowWorld w;
  ASSERT_TRUE(w.host) << w.error;
  engine::GameObject& canvas = engine::Canvas::Create(w.world, "Canvas").gameObject();
  lumen_test::PlacePicture(w.world, "Room", {0, 0, 1080, 1920}, "shop_background", canvas);
  for (const float degrees : {-5.0f, 2.5f, -2.5f}) {
    engine::Image& card = lumen_test::PlacePicture(w.world, "Card", {240, 500, 600, 840}, "card_back", canvas);
    card.gameObject().GetComponent<engine::RectTransform>()->SetLocalEulerAngles({0, 0, degrees});
  }
  engine::Image& halo = lumen_test::PlacePicture(w.world, "Halo", {200, 460, 680, 920}, "card_rarity_glow", canvas);
  engine::Image& top = lumen_test::PlacePicture(w.world, "Top", {240, 500, 600, 840}, "card_frame_Base", canvas);
  // With an alpha of 0.9 the top card lets the halo through, so each pulse also changes pixels
  // under a turned picture.
  top.SetColor({1.0f, 0.9f, 0.8f, 0.9f});
  top.gameObject().GetComponent<engine::RectTransform>()->SetLocalEulerAngles({0, 0, 1.0f});
  for (int frame = 0; frame < 6; ++frame) {
    // The halo's alpha differs from the frame before, so there is a change to paint in each round.
    halo.SetColor({1, 1, 1, frame % 2 == 0 ? 0.5f : 0.8f});
    // The order matters: this frame is painted from changes, then Invalidate forces a full repaint
    // of the same unchanged world as the reference.
    const lumen_test::Pixels painted = w.Draw();
    w.host->Invalidate();
    const lumen_test::Pixels whole = w.Draw();
    int differing = 0;
    const SDL_Rect box = painted.DifferenceBox(whole, differing);
    ASSERT_EQ(differing, 0) << "frame " << frame << ": " << box.x << "," << box.y << " " << box.w << "x" << box.h;
  }
  // The three backs at different angles and the top card make four. The upright halo adds none,
  // and six rounds of drawing add no more.
  EXPECT_EQ(w.host->turnedCopies(), 4u);

}

// The copy blended upright gives the very pixels SDL's triangles give, tinted and faded.
TEST(TurnedCopies, ACopyShowsWhatSdlsTrianglesDraw) {
  constexpr int kSide = 400;
  const auto canvas = [] {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGB888);
    // The background varies in all three channels, so a blending error can't hide in a flat
    // colour. Red is not wrapped: at x = 60 the 300 leaves 44 in red and a 1 in the unused top
    // byte, which the comparison skips.
    for (int y = 0; y < kSide; ++y)
      for (int x = 0; x < kSide; ++x)
        static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] = static_cast<Uint32>((x * 5) << 16 | (y * 3 % 256) << 8 | ((x + y) % 256));
    return s;
  };
  SDL_Surface* direct = canvas();
  SDL_Surface* viaCopy = canvas();
  SDL_Renderer* first = SDL_CreateSoftwareRenderer(direct);
  SDL_Renderer* second = SDL_CreateSoftwareRenderer(viaCopy);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  {
    // Each renderer needs its own sprite cache, because an SDL texture can only be drawn by the
    // renderer that created it.
    engine::sdl::SpriteCache sprites1(first, lumen_test::WindowWorld::AssetsDir() / "sprites", true);
    engine::sdl::SpriteCache sprites2(second, lumen_test::WindowWorld::AssetsDir() / "sprites", true);
    engine::sdl::TurnedCopies turned(second, sprites2);
    const PixelQuad quad = Turned(200.3f, 200.6f, 220, 300, 7.0f);
    const engine::Color tint{1.0f, 0.8f, 0.6f, 0.75f};
    engine::sdl::DrawTexturedQuad(first, sprites1.Get("card_rarity_glow").texture, quad, {0, 0}, {1, 1}, tint);
    // SDL may queue drawing commands; the flush makes sure they have reached the surface before
    // its pixels are read.
    SDL_RenderFlush(first);
    const auto copy = turned.Get("card_rarity_glow", sprites2.Get("card_rarity_glow").texture, quad);
    ASSERT_TRUE(copy.has_value());
    // The turn is already in the copy's pixels, so it is drawn as an upright rectangle at its own
    // position. The tint is given here and not to Get, so one copy can serve different colours.
    engine::sdl::DrawTextureRect(second, copy->texture, static_cast<float>(copy->x), static_cast<float>(copy->y),
                                 static_cast<float>(copy->width), static_cast<float>(copy->height), tint);
    SDL_RenderFlush(second);
  }
  int worst = 0;
  long long differing = 0;
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      const Uint32 a = static_cast<Uint32*>(direct->pixels)[y * (direct->pitch / 4) + x];
      const Uint32 b = static_cast<Uint32*>(viaCopy->pixels)[y * (viaCopy->pitch / 4) + x];
      int most = 0;
      // Shifts of 0, 8 and 16 visit the three colour channels, and the largest gap stands for the
      // pixel.
      for (int shift = 0; shift < 24; shift += 8)
        most = std::max(most, std::abs(static_cast<int>((a >> shift) & 255) - static_cast<int>((b >> shift) & 255)));
      worst = std::max(worst, most);
      differing += most > 0 ? 1 : 0;
    }
  EXPECT_EQ(differing, 0) << "by up to " << worst;
  SDL_DestroyRenderer(first);
  SDL_DestroyRenderer(second);
  SDL_FreeSurface(direct);
  SDL_FreeSurface(viaCopy);
}

}  // namespace
