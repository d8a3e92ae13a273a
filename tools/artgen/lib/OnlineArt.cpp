/*
 * Each function paints one picture of the online screens: it makes a canvas of fixed pixel size,
 * lays shapes on it from back to front and returns it. The order of the calls is the layering, so
 * moving a fill changes what it covers. The functions share no state and use no random source.
 * Coordinates are literal pixels, so a new canvas size means moving the shapes too.
 */
#include "tools/artgen/lib/OnlineArt.h"

#include <cmath>

#include "tools/artgen/lib/Shape.h"

namespace artgen {

Canvas DrawLoadingBackground() {
  Canvas c(540, 960);
  c.Cover(Linear(0, 0, Hex(0x3a1d6e), 0, 960, Hex(0x120824)));
  c.Cover(Radial(270, 330, 420, Hex(0xff7ad9, 0.35f), Hex(0xff7ad9, 0.0f)));
  // Cards drifting in the dark, tilted like a spilled pack.
  for (int i = 0; i < 14; ++i) {
    // The multipliers share no factor with 540 or 960, which scatters the centres without random
    // numbers: i = 4 gives x = 548 % 540 = 8 and y = 1004 % 960 = 44.
    const float x = static_cast<float>((i * 137) % 540);
    const float y = static_cast<float>((i * 251) % 960);
    const float a = static_cast<float>(i) * 0.7f;
    const float w = 38, h = 54;
    const float ca = std::cos(a), sa = std::sin(a);
    // Turns a card-local offset by a, then moves it to the card's centre. The corners must be
    // passed in order round the card, or the outline would cross itself.
    auto p = [&](float u, float v) { return Vec2{x + u * ca - v * sa, y + u * sa + v * ca}; };
    c.Fill(PolygonShape({p(-w, -h), p(w, -h), p(w, h), p(-w, h)}), Hex(0xffffff, 0.06f + 0.01f * (i % 3)));
  }
  return c;
}

Canvas DrawOnlineLogo() {
  Canvas c(760, 380);
  c.Glow(RoundRectShape(80, 70, 680, 310, 60), Hex(0xffd36b, 0.5f), 40);
  c.FillOutlined(RoundRectShape(80, 70, 680, 310, 60), Linear(0, 70, Hex(0xffe680), 0, 310, Hex(0xe08a00)),
                 Hex(0x5a2d00), 8);
  c.Fill(RoundRectShape(110, 92, 650, 170, 40), Hex(0xffffff, 0.35f));
  // A fanned trio of cards and a star: the shop's sign.
  for (int i = -1; i <= 1; ++i) {
    // Centres fall at 310, 380 and 450, closer than the card width of 96, so each card overlaps
    // the one before it and the right one ends on top.
    const float cx = 380 + i * 70.0f, cy = 190;
    const float a = i * 0.28f;
    const float ca = std::cos(a), sa = std::sin(a);
    auto p = [&](float u, float v) { return Vec2{cx + u * ca - v * sa, cy + u * sa + v * ca}; };
    c.FillOutlined(PolygonShape({p(-48, -70), p(48, -70), p(48, 70), p(-48, 70)}),
                   Linear(cx - 48, cy - 70, Hex(0x8a3fd6), cx + 48, cy + 70, Hex(0x2a76d2)), Hex(0x1b0e3a), 5);
  }
  c.FillOutlined(StarShape(380, 190, 46, 20, 5), Solid(Hex(0xfff3a0)), Hex(0x6b4200), 4);
  return c;
}

Canvas DrawLoadingBarFrame() {
  Canvas c(820, 96);
  c.FillOutlined(RoundRectShape(6, 6, 814, 90, 42), Solid(Hex(0x1b0e3a)), Hex(0xffd36b), 6);
  return c;
}

Canvas DrawLoadingBarFill() {
  // Centred in the 820 by 96 frame, this leaves 20 pixels at each end and 18 above and below, so
  // the two sizes belong together.
  Canvas c(780, 60);
  c.Fill(RoundRectShape(0, 0, 780, 60, 30), Linear(0, 0, Hex(0x9ff47a), 0, 60, Hex(0x2e9c3a)));
  c.Fill(RoundRectShape(12, 6, 768, 24, 12), Hex(0xffffff, 0.4f));
  return c;
}

Canvas DrawNoConnectionIcon() {
  Canvas c(256, 256);
  const float m = 128;
  for (int i = 0; i < 3; ++i) {
    const float r = 40.0f + 34.0f * static_cast<float>(i);
    // Cuts off everything below y = 168, which is 20 above the rings' centre at 188, leaving only
    // the upper arcs. The radii are 40, 74 and 108.
    Shape arc = Subtract(RingShape(m, m + 60, r, 11), PolygonShape({{0, m + 40}, {256, m + 40}, {256, 256}, {0, 256}}));
    c.Fill(arc, Hex(0x8a7a9a));
  }
  c.Fill(CircleShape(m, m + 62, 16), Hex(0x8a7a9a));
  // Drawn last so that the slash crosses over the arcs and the dot.
  c.FillOutlined(CapsuleShape(52, 52, 204, 204, 12, 12), Solid(Hex(0xe0304a)), Hex(0x5a0d1a), 4);
  return c;
}

Canvas DrawServerSpinner() {
  Canvas c(170, 170);
  for (int i = 0; i < 10; ++i) {
    const float a = static_cast<float>(i) / 10.0f * 6.2831853f;
    const float x = 85 + 62 * std::cos(a), y = 85 + 62 * std::sin(a);
    // Size and opacity grow together round the ring, radius 6 to 16.8 and alpha 0.25 to 0.925, so
    // the dots read as a tail behind a head. The largest reaches 78.8 from the centre, inside the
    // half width of 85.
    c.Fill(CircleShape(x, y, 6.0f + 1.2f * static_cast<float>(i)), Hex(0x8a3fd6, 0.25f + 0.075f * static_cast<float>(i)));
  }
  return c;
}

Canvas DrawLeaderboardBoard() {
  Canvas c(510, 820);
  // The shadow goes first and sits lower than the board, so only its bottom edge shows past it.
  c.Fill(RoundRectShape(6, 12, 504, 816, 40), Hex(0x000000, 0.35f));
  c.FillOutlined(RoundRectShape(4, 4, 506, 812, 40), Linear(0, 0, Hex(0x4b2a8a), 0, 820, Hex(0x1e1040)),
                 Hex(0xffd36b), 6);
  c.Fill(RoundRectShape(22, 20, 488, 120, 28), Hex(0xffffff, 0.12f));
  return c;
}

Canvas DrawLeaderboardRow(bool isPlayer) {
  Canvas c(470, 60);
  // Only colours depend on isPlayer; the geometry is shared, so a highlighted row lines up with
  // the others.
  const Color top = isPlayer ? Hex(0xfff0a0) : Hex(0xfff6e8);
  const Color bottom = isPlayer ? Hex(0xf5c040) : Hex(0xe9d8c0);
  c.FillOutlined(RoundRectShape(3, 3, 467, 57, 18), Linear(0, 0, top, 0, 60, bottom),
                 isPlayer ? Hex(0x8a5600) : Hex(0x7a5a3a), 3);
  return c;
}

Canvas DrawRankBadge(int badge) {
  Canvas c(96, 96);
  const Color colours[] = {Hex(0xffd84a), Hex(0xd8dde6), Hex(0xd88a4a), Hex(0x7cc4ff), Hex(0xb49adf)};
  const Color edges[] = {Hex(0x8a5600), Hex(0x5a5f66), Hex(0x6b3410), Hex(0x17427a), Hex(0x4a1a7a)};
  // A number outside 0..4 takes the last colour pair, which keeps the index inside both arrays.
  const Color base = colours[badge < 0 || badge > 4 ? 4 : badge];
  const Color edge = edges[badge < 0 || badge > 4 ? 4 : badge];
  // The ribbons start at y = 50 and the disc reaches down to 74, so drawing the disc afterwards
  // hides their upper ends.
  if (badge <= 2) {
    c.FillOutlined(PolygonShape({{28, 50}, {18, 92}, {34, 84}, {44, 94}, {48, 56}}), Solid(Hex(0xe0304a)), Hex(0x5a0d1a), 2);
    c.FillOutlined(PolygonShape({{68, 50}, {78, 92}, {62, 84}, {52, 94}, {48, 56}}), Solid(Hex(0x2a76d2)), Hex(0x17427a), 2);
    c.FillOutlined(CircleShape(48, 40, 34), Lit(48, 40, 34, base), edge, 4);
    c.FillOutlined(StarShape(48, 41, 18, 8, 5), Solid(Hex(0xffffff, 0.85f)), edge, 1.5f);
  } else {
    c.FillOutlined(CircleShape(48, 48, 40), Lit(48, 48, 40, base), edge, 4);
  }
  return c;
}

Canvas DrawTrophy() {
  Canvas c(200, 200);
  c.Glow(CircleShape(100, 80, 60), Hex(0xfff0a0, 0.5f), 30);
  c.FillOutlined(RoundRectShape(60, 150, 140, 180, 8), Solid(Hex(0x7a4800)), Hex(0x3a2000), 3);
  c.FillOutlined(RoundRectShape(88, 110, 112, 152, 6), Solid(Hex(0xe08a00)), Hex(0x6b4200), 3);
  // The cup follows the stem because its point at y = 122 has to cover the stem's top at 110.
  c.FillOutlined(PolygonShape({{46, 30}, {154, 30}, {140, 100}, {100, 122}, {60, 100}}),
                 Linear(40, 30, Hex(0xfff3a0), 160, 120, Hex(0xe08a00)), Hex(0x6b4200), 4);
  c.Fill(RingShape(42, 60, 20, 5), Hex(0xe08a00));
  c.Fill(RingShape(158, 60, 20, 5), Hex(0xe08a00));
  c.Fill(StarShape(100, 66, 22, 9, 5), Hex(0xffffff, 0.7f));
  return c;
}

}  // namespace artgen
