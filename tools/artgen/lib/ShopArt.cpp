/*
 * Paints the shop's wall-and-floor picture and its shelf board from layered fills. Later layers
 * cover earlier ones, so the order of the calls decides what shows: trim hides joins, and shadows
 * fall on what is already there. Both pictures take their timber from one noise-based wood
 * function, with different seeds to vary the grain.
 */
#include "tools/artgen/lib/ShopArt.h"

#include <cmath>

#include "tools/artgen/lib/Noise.h"

namespace artgen {

namespace {

// Each board gets one hashed tone and its own shift in the noise, so grain does not run across a
// seam. Expects y from zero up, as the first 3 units of each plank form the dark seam.
Color Wood(float x, float y, float plank, uint32_t seed) {
  int board = static_cast<int>(std::floor(y / plank));
  float grain = Fractal(x / 160.0f + float(board) * 7.3f, y / 14.0f, seed);
  float tone = HashUnit(board, 0, seed);
  Color base = Mix(Hex(0xa8703c), Hex(0x8a5428), tone);
  Color c = Mix(base, Hex(0x5e3516), grain * 0.55f);
  float seam = std::fmod(y, plank);
  if (seam < 3) c = Shade(c, 0.6f);
  return c;
}

}  // namespace

Canvas DrawShopBackground() {
  Canvas c(kShopWidth, kShopHeight);
  const float w = kShopWidth, h = kShopHeight;
  const float wainscot = 1240, floor = 1520;
  // Striped wallpaper with a soft light from the top.
  c.Cover([=](float x, float y) {
    float stripe = std::fmod(x, 90.0f) < 45 ? 1.0f : 0.0f;
    Color wall = Mix(Hex(0xf6e7c8), Hex(0xefd9b0), stripe * 0.6f);
    // At mid-width the factor falls from 1.05 at the top to 0.80 at the wainscot; the side edges
    // lose a further 0.06.
    float light = 1.05f - 0.25f * (y / wainscot) - 0.12f * std::fabs(x - w / 2) / w;
    return Shade(wall, light);
  });
  // Little diamonds on the paper.
  c.Cover([=](float x, float y) {
    // The 22.5 shift centres the diamonds on the 45-wide stripes, at x = 22.5, 112.5 and so on.
    // Each reaches 9 units sideways and 15 up or down.
    float u = std::fabs(std::fmod(x + 22.5f, 90.0f) - 45), v = std::fabs(std::fmod(y, 120.0f) - 60);
    return Hex(0xc98f4a, (u + v * 0.6f) < 9 ? 0.35f : 0.0f);
  });
  // Wainscot panels.
  c.Fill(RoundRectShape(0, wainscot, w, floor, 0), Linear(0, wainscot, Hex(0x7c4a26), 0, floor, Hex(0x5a3318)));
  // This strip overlaps both wall and wainscot, so it must follow them to cover the join.
  c.Fill(RoundRectShape(0, wainscot - 14, w, wainscot + 6, 0), Hex(0x4a2810));
  for (int i = 0; i < 4; ++i) {
    float x0 = 30 + float(i) * 262;
    c.FillOutlined(RoundRectShape(x0, wainscot + 40, x0 + 230, floor - 40, 10), Solid(Hex(0x6e4022)), Hex(0x3c200c), 4);
  }
  // Plank floor.
  c.Fill(RoundRectShape(0, floor, w, h, 0), [=](float x, float y) {
    Color wood = Wood(x, y - floor, 70, 61);
    return Shade(wood, 0.75f + 0.3f * (y - floor) / (h - floor));
  });
  c.Fill(RoundRectShape(0, floor, w, floor + 26, 0), Hex(0x000000, 0.28f));
  // A warm lamp glow over the middle of the wall.
  c.Glow(CircleShape(w / 2, 220, 30), Hex(0xfff1c0, 0.2f), 640);
  return c;
}

Canvas DrawShopShelf() {
  Canvas c(kShelfWidth, kShelfHeight);
  const float w = kShelfWidth;
  // Brackets under the board.
  for (float x : {120.0f, w - 120.0f})
    c.FillOutlined(PolygonShape({{x - 26, 96}, {x + 26, 96}, {x + 8, 180}, {x - 8, 180}}), Solid(Hex(0x4a4e58)), Hex(0x22252c), 3);
  c.Fill(RoundRectShape(10, 100, w - 10, 136, 10), Hex(0x000000, 0.25f));
  // Top surface, lighter, then the front edge.
  c.Fill(RoundRectShape(0, 40, w, 70, 6), [](float x, float y) { return Shade(Wood(x, y, 400, 71), 1.25f); });
  // A plank size of 400 exceeds the shelf height, so no seam appears. The front starts at 66,
  // overlapping the top surface by 4 to leave no gap.
  c.FillOutlined(RoundRectShape(0, 66, w, 120, 8), [](float x, float y) { return Wood(x, y + 11, 400, 73); }, Hex(0x3c200c), 3);
  c.Fill(RoundRectShape(6, 70, w - 6, 78, 3), Hex(0xffffff, 0.18f));
  return c;
}

}  // namespace artgen
