/*
 * Paints a sealed pack from back to front: one wrapper shape is filled with metal and shine, then
 * come trim bands, an emblem, pips and, on richer packs, sparkles. The type is first reduced to a
 * premium flag and a tier, which choose the colour, trim, emblem and pip count. The sparkles hash
 * the type itself, so each pack keeps its own fixed scatter.
 */
#include "tools/artgen/lib/PackArt.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "tools/artgen/lib/Metal.h"
#include "tools/artgen/lib/Noise.h"

namespace artgen {

namespace {

constexpr float kW = kPackWidth, kH = kPackHeight;

Color ShelfColor(int type) {
  static constexpr std::array<uint32_t, 10> colors{0x8fa3b0, 0x5cb85c, 0x3b8fd9, 0x8a4fd1, 0xe0457b,
                                                   0xf08a24, 0xd92b2b, 0x1fb5a8, 0x34344a, 0x6a3cc8};
  // The clamp keeps the index inside the table: a type of 12 would take the last colour.
  return Hex(colors[static_cast<size_t>(std::clamp(type, 0, 9))]);
}

Color PremiumColor(int type) {
  switch (type) {
    case 101: return Hex(0xc9d3de);
    case 102: return Hex(0x2f7de0);
    case 103: return Hex(0x9a3fe0);
    // DrawPack calls this only for 101..104, so the default is the colour of 104.
    default: return Hex(0xf2b21c);
  }
}

Shape Wrapper() {
  // A pouch with crimped (zigzag) top and bottom seals. Written as a distance bound rather than a polygon:
  // the sides are straight and the teeth are a triangle wave, which keeps the many pack fills cheap.
  constexpr float left = 16, right = kW - 16, tooth = (right - left) / 28.0f;
  auto crimp = [](float x) {
    // One wave spans two tooth widths, about 20.6 pixels, which gives 14 teeth across the 288
    // pixel wrapper. Left of the wrapper t turns negative, but side is already positive there and
    // keeps the point outside.
    float t = std::fmod((x - left) / tooth, 2.0f);
    return 10.0f * std::fabs(t - 1.0f);  // 0 at a tooth's tip, 10 in the notch
  };
  return {left, 8, right, kH - 8, [=](float x, float y) {
            float side = std::max(left - x, x - right);
            float top = (8 + crimp(x)) - y, bottom = y - (kH - 8 - crimp(x));
            // The largest of the edge distances is negative only where a point is inside all
            // edges. The zigzag rises 10 over about 10.3 pixels, so the vertical gap overstates
            // the true distance by about 1.4; the factor 0.7 undoes that.
            return std::max(side, std::max(top, bottom) * 0.7f);
          }};
}

void CardFan(Canvas& c, float cx, float cy, Color tint) {
  for (int i = -1; i <= 1; ++i) {
    float ang = float(i) * 0.28f, ca = std::cos(ang), sa = std::sin(ang);
    // All three cards turn about the same point, 14 below cy, so the angle alone spreads them.
    // Their local corners run from -44 to 36, which puts more of the card above that point.
    auto at = [&](float x, float y) { return Vec2{cx + x * ca - y * sa, cy + 14 + x * sa + y * ca}; };
    std::vector<Vec2> pts{at(-26, -44), at(26, -44), at(26, 36), at(-26, 36)};
    c.FillOutlined(PolygonShape(pts), Solid(i == 0 ? Hex(0xffffff) : Mix(tint, Hex(0xffffff), 0.7f)), Hex(0x202030), 2.5f);
  }
  c.Fill(StarShape(cx, cy + 10, 16, 7, 5), tint);
}

}  // namespace

Canvas DrawPack(int packType) {
  Canvas c(kPackWidth, kPackHeight);
  const bool premium = packType >= 101 && packType <= 104;
  // Premium 102 becomes tier 2. Any type outside both ranges is treated as a coin pack and
  // clamped, so -3 gives 0 and 150 gives 9.
  const int tier = premium ? packType - 100 : std::clamp(packType, 0, 9);
  Color color = premium ? PremiumColor(packType) : ShelfColor(tier);
  Shape body = Wrapper();

  // The top coin tier swaps its metal for a prism, but its colour still tints the emblem.
  if (!premium && tier == 9) c.Fill(body, PrismPaint(0.6f, 0.95f, 260.0f));
  else c.Fill(body, MetalPaint(Shade(color, 0.6f), Mix(color, Hex(0xffffff), 0.35f), 2.0f, 0.9f));
  // Diagonal shine.
  c.Fill(body, [](float x, float y) {
    // The sum is constant along a slanted line, so each 220 unit cycle gives a bright band 26
    // wide, then a faint one 8 wide. The offset of 1000 sets the phase: the first band starts
    // where the sum without it is 100.
    float t = std::fmod(x * 0.7f + y + 1000, 220.0f);
    return Hex(0xffffff, t < 26 ? 0.22f : (t < 34 ? 0.1f : 0.0f));
  });
  bool trimmed = premium || tier >= 8;
  Color trim = trimmed ? Hex(0xffd35a) : Shade(color, 0.45f);
  c.Fill(RoundRectShape(16, 26, kW - 16, 40, 3), trim);
  c.Fill(RoundRectShape(16, kH - 40, kW - 16, kH - 26, 3), trim);
  if (trimmed) {
    c.Fill(RoundRectShape(16, 26, 30, kH - 26, 3), trim);
    c.Fill(RoundRectShape(kW - 30, 26, kW - 16, kH - 26, 3), trim);
  }

  // Emblem.
  float cx = kW / 2, cy = kH * 0.42f;
  c.Glow(CircleShape(cx, cy, 78), Hex(0xffffff, 0.35f), 30);
  c.FillOutlined(CircleShape(cx, cy, 84), Radial(cx, cy - 30, 110, Mix(color, Hex(0xffffff), 0.55f), Shade(color, 0.55f)),
                 trimmed ? Hex(0x8a5a00) : Hex(0x202030), 4);
  if (premium) {
    // A cut gem as the seal.
    std::vector<Vec2> gem{{cx - 46, cy - 16}, {cx - 22, cy - 44}, {cx + 22, cy - 44}, {cx + 46, cy - 16}, {cx, cy + 50}};
    c.FillOutlined(PolygonShape(gem), Lit(cx, cy - 10, 50, Mix(color, Hex(0xffffff), 0.2f)), Hex(0x202030), 3);
    c.Fill(PolygonShape({{cx - 22, cy - 44}, {cx + 22, cy - 44}, {cx + 10, cy - 16}, {cx - 10, cy - 16}}), Hex(0xffffff, 0.45f));
    c.Fill(PolygonShape({{cx - 46, cy - 16}, {cx + 46, cy - 16}, {cx, cy + 50}}), Hex(0x000000, 0.12f));
  } else {
    CardFan(c, cx, cy, color);
  }

  // One pip per step below the emblem: stars for coin packs, gems for premium packs.
  int pips = premium ? tier : tier + 1;
  float py = kH * 0.74f, gap = premium ? 44.0f : 26.0f;
  for (int i = 0; i < pips; ++i) {
    int row = (!premium && pips > 5) ? i / 5 : 0;
    // More than five coin pips split into two rows: tier 7 has 8 pips, five above and three below.
    // Ten is the maximum, so two rows are enough.
    int inRow = (!premium && pips > 5) ? (row == 0 ? 5 : pips - 5) : pips;
    int col = (!premium && pips > 5) ? i % 5 : i;
    // Subtracting half the row's span centres it on cx: three pips with gap 26 sit at -26, 0 and
    // 26.
    float x = cx + (float(col) - float(inRow - 1) / 2) * gap, y = py + float(row) * 30;
    if (premium)
      c.FillOutlined(PolygonShape({{x - 14, y - 6}, {x - 7, y - 14}, {x + 7, y - 14}, {x + 14, y - 6}, {x, y + 14}}),
                     Lit(x, y, 14, Hex(0x7ee8ff)), Hex(0x202030), 2);
    else
      c.FillOutlined(StarShape(x, y, 12, 5, 5), Solid(Hex(0xffe066)), Hex(0x4a3200), 2);
  }
  if (premium || tier >= 6) {
    for (int i = 0; i < 30; ++i) {
      // The second hash argument picks an independent value for x, y and size. The margins keep
      // centres within 24..296 and 30..450.
      float x = 24 + HashUnit(i, 0, uint32_t(packType)) * (kW - 48), y = 30 + HashUnit(i, 1, uint32_t(packType)) * (kH - 60);
      float s = 3 + 6 * HashUnit(i, 2, uint32_t(packType));
      c.Fill(StarShape(x, y, s, s * 0.25f, 4), Hex(0xffffff, 0.75f), BlendMode::Add);
    }
  }
  return c;
}

}  // namespace artgen
