#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include <SDL.h>

#include "engine/core/GameObject.h"
#include "engine/sdl/QuadDrawing.h"
#include "engine/sdl/SoftBlit.h"
#include "engine/sdl/SpriteCache.h"
#include "engine/sdl/TurnedCopies.h"
#include "engine/sdl/TurnedBlit.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "tests/window/WindowFixture.h"

namespace {

using engine::sdl::SoftBlit;

// The window's own blending must give SDL's pixels bit for bit, whatever the tint, alpha and row length (the
// loops take four pixels at a time and the rest one by one).
TEST(SoftBlit, BlendsAsSdlsSoftwareRendererDoes) {
  struct Case {
    SoftBlit::Tint tint;
    int width;
  };
  const std::vector<Case> cases = {
      {{255, 255, 255, 255}, 64}, {{255, 255, 255, 178}, 61}, {{200, 255, 128, 255}, 3},
      {{17, 250, 90, 77}, 7},     {{0, 0, 0, 255}, 5},        {{255, 255, 255, 1}, 64},
  };
  for (const Case& c : cases) {
    const int w = c.width, h = 8;
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
    ASSERT_NE(target, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr);
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
    ASSERT_NE(texture, nullptr);
    std::vector<uint32_t> picture(static_cast<size_t>(w * h)), under(picture.size());
    uint32_t seed = 7u + static_cast<uint32_t>(w);
    for (size_t i = 0; i < picture.size(); ++i) {
      seed = seed * 1664525u + 1013904223u;
      // Clear, opaque and every alpha between, over any colour.
      const uint32_t alpha = i % 5 == 0 ? 0 : i % 5 == 1 ? 255 : (seed >> 24);
      picture[i] = (alpha << 24) | (seed & 0xffffff);
      seed = seed * 1664525u + 1013904223u;
      under[i] = seed;
    }
    SDL_UpdateTexture(texture, nullptr, picture.data(), w * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, c.tint.r, c.tint.g, c.tint.b);
    SDL_SetTextureAlphaMod(texture, c.tint.a);
    for (int y = 0; y < h; ++y) SDL_memcpy(static_cast<uint8_t*>(target->pixels) + y * target->pitch, &under[static_cast<size_t>(y * w)], static_cast<size_t>(w) * 4);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderFlush(renderer);
    std::vector<uint32_t> mine = under;
    SoftBlit::Blend(picture.data(), w * 4, mine.data(), w * 4, w, h, c.tint);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const uint32_t sdl = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(target->pixels) + y * target->pitch)[x];
        ASSERT_EQ(mine[static_cast<size_t>(y * w + x)], sdl)
            << "tint " << int{c.tint.r} << "," << int{c.tint.g} << "," << int{c.tint.b} << "," << int{c.tint.a} << " at " << x
            << "," << y << " picture " << std::hex << picture[static_cast<size_t>(y * w + x)] << " under "
            << under[static_cast<size_t>(y * w + x)];
      }
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
  }
  EXPECT_TRUE(SoftBlit::MatchesSdl());
}

// A frame the window blends itself equals the same frame drawn by SDL: faded, tinted and plain pictures, text,
// a picture cut by a mask and one hanging off the window's edge.
TEST(SoftBlit, AWindowBlendingItselfShowsWhatSdlShows) {
  lumen_test::WindowWorld w;
  ASSERT_TRUE(w.host) << w.error;
  engine::GameObject& canvas = engine::Canvas::Create(w.world, "Canvas").gameObject();
  lumen_test::PlacePicture(w.world, "Room", {0, 0, 1080, 1920}, "shop_background", canvas);
  lumen_test::PlacePicture(w.world, "Glow", {100, 900, 700, 700}, "card_rarity_glow", canvas).SetColor({1.0f, 0.6f, 0.2f, 0.55f});
  lumen_test::PlacePicture(w.world, "Card", {240, 300, 600, 840}, "card_back", canvas);
  lumen_test::PlacePicture(w.world, "Sheen", {280, 400, 520, 640}, "card_foil", canvas).SetColor({1, 1, 1, 0.7f});
  lumen_test::PlacePicture(w.world, "Edge", {900, 1700, 400, 400}, "reveal_star", canvas);
  engine::GameObject& window = lumen_test::PlaceBox(w.world, "Window", {0, 0, 500, 500}, canvas);
  window.AddComponent<engine::RectMask>();
  lumen_test::PlacePicture(w.world, "Cut", {-150, -150, 500, 500}, "reveal_burst", window);
  auto& label = lumen_test::PlaceBox(w.world, "Label", {100, 1500, 880, 120}, canvas).AddComponent<engine::Text>();
  label.SetFontSize(70);
  label.SetColor({1.0f, 0.85f, 0.3f, 0.9f});
  label.SetText("Pack Opened!");

  const long long before = SoftBlit::BlendedPixels();
  w.host->Invalidate();
  const lumen_test::Pixels own = w.Draw();
  ASSERT_GT(SoftBlit::BlendedPixels(), before) << "the window drew every picture through SDL";

  SoftBlit::Detach(w.host->renderer());
  const long long sdlBefore = SoftBlit::BlendedPixels();
  w.host->Invalidate();
  const lumen_test::Pixels sdl = w.Draw();
  EXPECT_EQ(SoftBlit::BlendedPixels(), sdlBefore);
  SoftBlit::Attach(w.host->renderer(), w.host->window());

  int differing = 0;
  const SDL_Rect box = own.DifferenceBox(sdl, differing);
  EXPECT_EQ(differing, 0) << "differs in " << box.x << "," << box.y << " " << box.w << "x" << box.h;
}

// The window's pixels drawn by the window itself and by SDL from the same starting pixels, a random picture
// with every kind of alpha, to hold them side by side.
class WindowOwnPixels : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(w.host) << w.error;
    renderer = w.host->renderer();
    window = SDL_GetWindowSurface(w.host->window());
    ASSERT_NE(window, nullptr);
    SDL_Surface* art = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(art, nullptr);
    uint32_t seed = 99;
    for (int i = 0; i < kSide * kSide; ++i) static_cast<uint32_t*>(art->pixels)[i] = seed = seed * 1664525u + 1013904223u;
    texture = SoftBlit::MakeTexture(renderer, art);
    SDL_FreeSurface(art);
    ASSERT_NE(texture, nullptr);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    under.resize(static_cast<size_t>(window->w) * window->h);
    for (uint32_t& p : under) p = (seed = seed * 1664525u + 1013904223u) & 0xffffffu;
  }
  void TearDown() override {
    if (renderer != nullptr) SDL_RenderSetClipRect(renderer, nullptr);
    if (texture != nullptr) SDL_DestroyTexture(texture);
  }
  // The starting pixels, laid on the window.
  void Lay() {
    SDL_RenderFlush(renderer);
    for (int y = 0; y < window->h; ++y)
      SDL_memcpy(static_cast<uint8_t*>(window->pixels) + y * window->pitch, &under[static_cast<size_t>(y * window->w)],
                 static_cast<size_t>(window->w) * 4);
  }
  std::vector<uint32_t> Read() {
    SDL_RenderFlush(renderer);
    std::vector<uint32_t> out(under.size());
    for (int y = 0; y < window->h; ++y)
      SDL_memcpy(&out[static_cast<size_t>(y * window->w)], static_cast<uint8_t*>(window->pixels) + y * window->pitch,
                 static_cast<size_t>(window->w) * 4);
    return out;
  }
  static size_t Differing(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    size_t n = 0;
    for (size_t i = 0; i < a.size(); ++i) n += a[i] != b[i] ? 1 : 0;
    return n;
  }

  static constexpr int kSide = 61;
  lumen_test::WindowWorld w;
  SDL_Renderer* renderer = nullptr;
  SDL_Surface* window = nullptr;
  SDL_Texture* texture = nullptr;
  std::vector<uint32_t> under;
};

// A picture resized as it is drawn (a burst growing every frame) and blended by the window equals SDL's linear
// scaling and blending of it, wherever it lands: inside, over the window's edges at fractional places, inside a
// clip. Cut by a clip inside the window, SDL resizes only the part shown: the window leaves that one to SDL.
TEST_F(WindowOwnPixels, AResizedPictureShowsWhatSdlShows) {
  struct Case {
    SDL_FRect place;
    SoftBlit::Tint tint;
    std::optional<SDL_Rect> clip;
    bool byWindow;
  };
  const Case cases[] = {
      {{40, 60, 300, 250}, {}, std::nullopt, true},                                  // grown
      {{100.7f, 90.3f, 31.6f, 20.2f}, {255, 255, 255, 140}, std::nullopt, true},      // shrunk, faded
      {{-120.6f, -80.4f, 700.2f, 640.9f}, {250, 200, 90, 255}, std::nullopt, true},   // over three edges, tinted
      {{300, 700, 400, 400}, {255, 255, 255, 200}, SDL_Rect{0, 0, 540, 800}, true},   // over the bottom, clipped
      {{50, 50, 200, 200}, {}, SDL_Rect{20, 20, 300, 300}, true},                    // inside its clip
      {{50, 50, 200, 200}, {}, SDL_Rect{100, 100, 300, 300}, false},                 // cut by its clip
  };
  for (const Case& c : cases) {
    SDL_RenderSetClipRect(renderer, c.clip ? &*c.clip : nullptr);
    SDL_SetTextureColorMod(texture, c.tint.r, c.tint.g, c.tint.b);
    SDL_SetTextureAlphaMod(texture, c.tint.a);
    Lay();
    const long long before = SoftBlit::BlendedPixels();
    const bool drawn = SoftBlit::Draw(renderer, texture, c.place.x, c.place.y, c.place.w, c.place.h, c.tint);
    EXPECT_EQ(drawn, c.byWindow) << c.place.x << "," << c.place.y;
    if (!drawn) continue;
    EXPECT_GT(SoftBlit::BlendedPixels(), before);
    const std::vector<uint32_t> own = Read();
    Lay();
    SDL_RenderCopyF(renderer, texture, nullptr, &c.place);
    EXPECT_EQ(Differing(own, Read()), 0u) << "placed at " << c.place.x << "," << c.place.y << " " << c.place.w << "x" << c.place.h;
  }
}

// A turned picture the window draws itself is what SDL's triangles draw, pixel for pixel: turned either way and
// nearly upside down, grown and shrunk, mirrored, over the window's edges, clipped, plain and tinted, with
// see-through pixels or opaque, blended or copied.
// Triangles SDL draws otherwise (of several colours, or making an upright rectangle it copies, a quarter turn
// among them) are left to SDL.
TEST_F(WindowOwnPixels, ATurnedPictureShowsWhatSdlsTrianglesShow) {
  struct Case {
    float x, y, w, h, degrees;
    SDL_Color colour;
    std::optional<SDL_Rect> clip;
    bool mirrored = false;
  };
  const Case cases[] = {
      {130.4f, 220.7f, 200, 280, 7.0f, {255, 255, 255, 255}, std::nullopt},
      {300.2f, 500.9f, 420, 600, -24.0f, {255, 230, 200, 180}, std::nullopt},
      {270, 480, 90, 40, 89.0f, {255, 255, 255, 255}, std::nullopt},
      {270.5f, 480.5f, 61, 61, 178.0f, {40, 255, 90, 255}, std::nullopt},
      {20.6f, 900.3f, 500, 700, 33.0f, {255, 255, 255, 128}, std::nullopt},  // over the left and bottom edges
      {270, 480, 700, 1100, -11.0f, {255, 255, 255, 255}, SDL_Rect{50, 100, 300, 500}},
      {200.3f, 300.1f, 150, 220, 15.0f, {255, 255, 255, 255}, std::nullopt, true},
  };
  const std::array<SDL_FPoint, 4> uv{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  // An opaque picture is kept without alpha, and is copied when drawn whole or blended when faded.
  SDL_Texture* solid = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, kSide, kSide);
  ASSERT_NE(solid, nullptr);
  ASSERT_EQ(SDL_UpdateTexture(solid, nullptr, under.data(), kSide * 4), 0);
  struct Kind {
    SDL_Texture* picture;
    SDL_BlendMode mode;
  };
  for (const Kind& kind : {Kind{texture, SDL_BLENDMODE_BLEND}, Kind{solid, SDL_BLENDMODE_BLEND}, Kind{solid, SDL_BLENDMODE_NONE}})
  for (const Case& c : cases) {
    SDL_SetTextureBlendMode(kind.picture, kind.mode);
    const float a = c.degrees * 3.14159265f / 180.0f, cs = std::cos(a), sn = std::sin(a);
    std::array<SDL_Vertex, 4> v{};
    const float corners[4][2] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    for (size_t i = 0; i < 4; ++i) {
      const float px = corners[i][0] * c.w * (c.mirrored ? -1.0f : 1.0f), py = corners[i][1] * c.h;
      v[i] = {{c.x + px * cs - py * sn, c.y + px * sn + py * cs}, c.colour, uv[i]};
    }
    SDL_RenderSetClipRect(renderer, c.clip ? &*c.clip : nullptr);
    Lay();
    const long long before = engine::sdl::TurnedBlit::DrawnPixels();
    ASSERT_TRUE(engine::sdl::TurnedBlit::Draw(renderer, kind.picture, v.data(), 4, indices, 6)) << c.degrees;
    EXPECT_GT(engine::sdl::TurnedBlit::DrawnPixels(), before);
    const std::vector<uint32_t> own = Read();
    Lay();
    SDL_RenderGeometry(renderer, kind.picture, v.data(), 4, indices, 6);
    EXPECT_EQ(Differing(own, Read()), 0u) << "turned " << c.degrees << " at " << c.x << "," << c.y << " " << c.w << "x" << c.h
                                         << (kind.picture == solid ? " opaque" : "") << " blend " << kind.mode;
  }
  SDL_DestroyTexture(solid);
  SDL_RenderSetClipRect(renderer, nullptr);
  std::array<SDL_Vertex, 4> upright{{{{10, 10}, {255, 255, 255, 255}, uv[0]},
                                     {{110, 10}, {255, 255, 255, 255}, uv[1]},
                                     {{110, 90}, {255, 255, 255, 255}, uv[2]},
                                     {{10, 90}, {255, 255, 255, 255}, uv[3]}}};
  EXPECT_FALSE(engine::sdl::TurnedBlit::Draw(renderer, texture, upright.data(), 4, indices, 6));
  std::array<SDL_Vertex, 4> quarter = upright;
  for (size_t i = 0; i < 4; ++i) quarter[i].tex_coord = uv[(i + 1) % 4];
  EXPECT_FALSE(engine::sdl::TurnedBlit::Draw(renderer, texture, quarter.data(), 4, indices, 6));
  std::array<SDL_Vertex, 4> shaded = upright;
  shaded[1].position.x += 30.0f;
  shaded[2].color = {255, 0, 0, 255};
  EXPECT_FALSE(engine::sdl::TurnedBlit::Draw(renderer, texture, shaded.data(), 4, indices, 6));
}

// A large picture turned large (a card's halo sliding away) overflows SDL's 32-bit sums, and SDL reads far
// outside the picture. The window draws it from the picture's own texels: an opaque one covers every pixel well
// inside the quad with its colour and leaves every pixel well outside as it was.
TEST_F(WindowOwnPixels, ALargePictureTurnedLargeIsDrawnFromItsOwnTexels) {
  constexpr int kW = 560, kH = 764;
  constexpr uint32_t kColour = 0xffc03020u;
  SDL_Surface* art = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(art, nullptr);
  SDL_FillRect(art, nullptr, kColour);
  SDL_Texture* halo = SoftBlit::MakeTexture(renderer, art);
  SDL_FreeSurface(art);
  ASSERT_NE(halo, nullptr);
  const float cx = 300.0f, cy = 420.0f, width = 730.0f, height = 1000.0f, a = 7.0f * 3.14159265f / 180.0f;
  const float cs = std::cos(a), sn = std::sin(a);
  const std::array<SDL_FPoint, 4> uv{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
  const float corners[4][2] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
  std::array<SDL_Vertex, 4> v{};
  for (size_t i = 0; i < 4; ++i) {
    const float px = corners[i][0] * width, py = corners[i][1] * height;
    v[i] = {{cx + px * cs - py * sn, cy + px * sn + py * cs}, {255, 255, 255, 255}, uv[i]};
  }
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  Lay();
  ASSERT_TRUE(engine::sdl::TurnedBlit::Draw(renderer, halo, v.data(), 4, indices, 6));
  const std::vector<uint32_t> own = Read();
  SDL_DestroyTexture(halo);
  long long inside = 0, wrong = 0;
  for (int y = 0; y < window->h; ++y)
    for (int x = 0; x < window->w; ++x) {
      // The pixel's middle in the picture's own frame, in pixels from its centre.
      const float dx = static_cast<float>(x) + 0.5f - cx, dy = static_cast<float>(y) + 0.5f - cy;
      const float u = dx * cs + dy * sn, t = -dx * sn + dy * cs;
      const float margin = std::min(width / 2 - std::fabs(u), height / 2 - std::fabs(t));
      const size_t i = static_cast<size_t>(y * window->w + x);
      if (margin > 2.0f) {
        ++inside;
        wrong += (own[i] & 0xffffffu) != (kColour & 0xffffffu) ? 1 : 0;
      } else if (margin < -2.0f) {
        wrong += own[i] != under[i] ? 1 : 0;
      }
    }
  EXPECT_GT(inside, 100000);
  EXPECT_EQ(wrong, 0);
}

// A turned picture's copy, kept while it holds still, shows what its triangles show as it stops moving, plain
// and tinted: the window blends it as the triangles are blended.
TEST_F(WindowOwnPixels, ATurnedPicturesCopyShowsWhatItsTrianglesShow) {
  engine::sdl::SpriteCache sprites(renderer, lumen_test::WindowWorld::AssetsDir() / "sprites", true);
  engine::sdl::TurnedCopies turned(renderer, sprites);
  const SDL_Texture* none = nullptr;
  SDL_Texture* glow = sprites.Get("card_rarity_glow").texture;
  ASSERT_NE(glow, none);
  const float cx = 250.3f, cy = 400.6f, width = 220.0f, height = 300.0f, a = 7.0f * 3.14159265f / 180.0f;
  const float cs = std::cos(a), sn = std::sin(a);
  const auto at = [&](float u, float t) {
    return engine::Vector2{cx + u * width * cs - t * height * sn, cy + u * width * sn + t * height * cs};
  };
  const engine::sdl::PixelQuad quad{at(-0.5f, 0.5f), at(-0.5f, -0.5f), at(0.5f, -0.5f), at(0.5f, 0.5f)};
  const std::array<SDL_FPoint, 4> uv{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  for (const engine::Color tint : {engine::Color{1, 1, 1, 1}, engine::Color{1.0f, 0.8f, 0.6f, 0.75f}}) {
    const auto copy = turned.Get("card_rarity_glow", glow, quad);
    ASSERT_TRUE(copy.has_value());
    Lay();
    engine::sdl::DrawTextureRect(renderer, copy->texture, static_cast<float>(copy->x), static_cast<float>(copy->y),
                                 static_cast<float>(copy->width), static_cast<float>(copy->height), tint);
    const std::vector<uint32_t> own = Read();
    const SDL_Color c{static_cast<Uint8>(std::lround(tint.r * 255)), static_cast<Uint8>(std::lround(tint.g * 255)),
                      static_cast<Uint8>(std::lround(tint.b * 255)), static_cast<Uint8>(std::lround(tint.a * 255))};
    std::array<SDL_Vertex, 4> v{};
    for (size_t i = 0; i < 4; ++i) v[i] = {{quad[(i + 1) % 4].x, quad[(i + 1) % 4].y}, c, uv[i]};
    Lay();
    SDL_RenderGeometry(renderer, glow, v.data(), 4, indices, 6);
    EXPECT_EQ(Differing(own, Read()), 0u) << "tint alpha " << tint.a;
  }
}

}  // namespace
