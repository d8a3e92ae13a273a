/*
 * Paints the pictures of the album, the trade screen, the chat box and the granted packs out of
 * simple shapes. A Draw function makes its own Canvas, fills shapes from back to front and returns
 * it, so the order of the fills decides what covers what. Leather, Paper and Corner are helpers
 * for the album art. AppendCollectionSprites ties the Draw functions to sprite names by adding
 * jobs whose lambdas do the drawing when they are called. The functions share no state, so the
 * jobs do not depend on one another's order.
 */
#include "tools/artgen/lib/CollectionArt.h"

#include <cmath>

#include "tools/artgen/lib/Noise.h"

namespace artgen {

namespace {

// Leather with a faint grain, darker towards the edges.
Paint Leather(Color base, float w, float h, uint32_t seed) {
  // The lambda copies base, w, h and seed, because the paint is used after Leather has returned
  // and references to the parameters would dangle.
  return [=](float x, float y) {
    const float grain = Fractal(x / 9.0f, y / 9.0f, seed);
    // Distance to the nearest edge in units of 120 pixels. With the cap below, the factor gains
    // nothing at the very edge and the full 0.12 from 120 pixels inwards; 60 pixels in, it gains
    // 0.06.
    const float edge = std::fmin(std::fmin(x, w - x), std::fmin(y, h - y)) / 120.0f;
    return Shade(base, 0.78f + 0.18f * grain + 0.12f * std::fmin(edge, 1.0f));
  };
}

// Paper with a warm tint and a little fibre.
Paint Paper(Color base, uint32_t seed) {
  // Copies its arguments for the same reason as Leather. Shade clamps the channels, so a factor
  // above 1 cannot push a light paper colour out of range.
  return [=](float x, float y) { return Shade(base, 0.96f + 0.05f * Fractal(x / 30.0f, y / 30.0f, seed)); };
}

// Draws a triangular metal plate with a rivet. (x, y) is the outer corner, and sx and sy are 1 or
// -1 and point towards the middle of the book. For example x = 1024 with sx = -1 puts the far end
// of the plate at 914 and the rivet at 998.
void Corner(Canvas& c, float x, float y, float sx, float sy, Color metal) {
  c.FillOutlined(PolygonShape({{x, y}, {x + sx * 110, y}, {x, y + sy * 110}}), Solid(metal), Shade(metal, 0.55f), 4);
  c.Fill(CircleShape(x + sx * 26, y + sy * 26, 9), Shade(metal, 1.25f));
}

}  // namespace

// The champion flag changes the colours and the leather seed but no geometry, so both books have
// the same outline and can stand in for each other in a layout.
Canvas DrawAlbumBook(bool champion) {
  constexpr int kW = 1040, kH = 1420;
  Canvas c(kW, kH);
  const Color cover = champion ? Hex(0x1d2a5c) : Hex(0x7a2f22);
  const Color metal = champion ? Hex(0xf2c14e) : Hex(0xd9a441);
  // The shadow goes first, shifted right and down. The cover stops 10 pixels short of the right
  // side and 14 short of the bottom, which leaves the shadow room to show.
  c.Fill(RoundRectShape(8, 14, kW - 2, kH - 2, 36), Hex(0x000000, 0.35f));
  c.FillOutlined(RoundRectShape(0, 0, kW - 10, kH - 14, 36), Leather(cover, kW, kH, champion ? 5 : 3),
                 Shade(cover, 0.5f), 6);
  // Stitching just inside the edge.
  for (int i = 0; i < 60; ++i) {
    // t runs from 0 to 59/60, so stitches start every 950 / 60, or about 15.8, pixels. At 12
    // pixels long they leave gaps of nearly 4, and the last one ends near x = 986.
    const float t = static_cast<float>(i) / 60.0f;
    c.Fill(RoundRectShape(40 + t * (kW - 90), 22, 52 + t * (kW - 90), 27, 2), Hex(0xf3e1b0, 0.55f));
    c.Fill(RoundRectShape(40 + t * (kW - 90), kH - 41, 52 + t * (kW - 90), kH - 36, 2), Hex(0xf3e1b0, 0.55f));
  }
  // The page block, with a shadow where it meets the cover.
  c.Fill(RoundRectShape(46, 52, kW - 56, kH - 66, 14), Hex(0x000000, 0.3f));
  // Painted over the shadow above, which sticks out 4 pixels to the right and 8 below.
  c.Fill(RoundRectShape(40, 44, kW - 60, kH - 74, 14), Paper(champion ? Hex(0xe9e4f6) : Hex(0xf4ead2), 9));
  // A ribbon bookmark.
  const Color ribbon = champion ? Hex(0xd13b4a) : Hex(0x2f6fb5);
  // The middle point at y = 170 lies 20 pixels above the two lower corners and cuts the
  // swallowtail notch.
  c.Fill(PolygonShape({{kW - 190, 44}, {kW - 150, 44}, {kW - 150, 190}, {kW - 170, 170}, {kW - 190, 190}}), ribbon);
  // The plates come last so that they lie over the leather. The cover ends at 1030 by 1406, so the
  // anchors at 6, 1024 and 1400 keep all four plates 6 pixels inside it.
  Corner(c, 6, 6, 1, 1, metal);
  Corner(c, kW - 16, 6, -1, 1, metal);
  Corner(c, 6, kH - 20, 1, -1, metal);
  Corner(c, kW - 16, kH - 20, -1, -1, metal);
  return c;
}

Canvas DrawAlbumPage(bool champion) {
  constexpr int kW = 940, kH = 1300;
  Canvas c(kW, kH);
  c.Fill(RoundRectShape(0, 0, kW, kH, 12), Paper(champion ? Hex(0xeeeaf8) : Hex(0xf8efd9), 11));
  // Twelve card sleeves, four across and three down.
  const Color sleeve = champion ? Hex(0x9aa3d6, 0.35f) : Hex(0xc7a977, 0.35f);
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 4; ++col) {
      // Columns repeat every 226 pixels: a 214 pixel sleeve and a gap of 12. The last one ends at
      // 24 + 678 + 214 = 916, which leaves the same 24 pixel margin as on the left. Rows repeat
      // every 416, so 116 pixels stay free between one sleeve and the next below it.
      const float x = 24 + static_cast<float>(col) * 226, y = 40 + static_cast<float>(row) * 416;
      c.Fill(RoundRectShape(x, y, x + 214, y + 300, 10), sleeve);
      c.Fill(RoundRectShape(x + 6, y + 6, x + 208, y + 60, 8), Hex(0xffffff, 0.25f));
    }
  // The spine's shade on the left edge: the page turns about it.
  c.Fill(RoundRectShape(0, 0, 40, kH, 0), Linear(0, 0, Hex(0x000000, 0.22f), 40, 0, Hex(0x000000, 0.0f)));
  return c;
}

Canvas DrawTradeTable() {
  constexpr int kW = 1080, kH = 1160;
  Canvas c(kW, kH);
  c.Fill(RoundRectShape(0, 0, kW, kH, 48), [=](float x, float y) {
    // Dividing x by 140 but y by 10 stretches the noise sideways, which makes the wood grain run
    // across the table.
    const float grain = Fractal(x / 140.0f, y / 10.0f, 21);
    return Mix(Hex(0x7a4a25), Hex(0x4d2a12), grain * 0.6f);
  });
  c.Fill(RoundRectShape(36, 36, kW - 36, kH - 36, 32), [=](float x, float y) {
    const float dx = (x - kW / 2.0f) / kW, dy = (y - kH / 2.0f) / kH;
    // Brightest at 1.12 in the centre and falling with the square of the distance. At the left
    // edge of the felt, halfway down, dx is -0.467 and the light is about 0.92.
    const float light = 1.12f - 0.9f * (dx * dx + dy * dy);
    return Shade(Mix(Hex(0x1f7a4c), Hex(0x176040), Fractal(x / 6.0f, y / 6.0f, 23) * 0.4f), light);
  });
  // A dashed line splits the trader's half from the player's.
  for (int i = 0; i < 24; ++i) {
    // 22 pixel dashes every 40 pixels, from x = 70 to 1012, so the line stays within the felt.
    const float x = 70 + static_cast<float>(i) * 40;
    c.Fill(RoundRectShape(x, kH / 2.0f - 3, x + 22, kH / 2.0f + 3, 3), Hex(0xffffff, 0.28f));
  }
  c.Fill(RingShape(kW / 2.0f, kH / 2.0f, 90, 4), Hex(0xffffff, 0.18f));
  return c;
}

Canvas DrawDealBar() {
  constexpr int kW = 820, kH = 72;
  Canvas c(kW, kH);
  c.Fill(RoundRectShape(0, 4, kW, kH, 34), Hex(0x000000, 0.35f));
  c.FillOutlined(RoundRectShape(4, 0, kW - 4, kH - 6, 32),
                 [=](float x, float /*y*/) {
                   const float t = x / kW;
                   // Two blends that meet in the same gold at t = 0.5, so there is no jump. At x =
                   // 205, t is 0.25 and the colour is halfway from red to gold; at x = 615 it is
                   // halfway from gold to green.
                   return t < 0.5f ? Mix(Hex(0xe2483d), Hex(0xf5c842), t * 2) : Mix(Hex(0xf5c842), Hex(0x3cc36b), t * 2 - 1);
                 },
                 Hex(0x2a1a10), 4);
  c.Fill(RoundRectShape(kW / 2.0f - 3, 8, kW / 2.0f + 3, kH - 14, 2), Hex(0xffffff, 0.8f));
  // Starts at 1 and stops before 8, so there are no ticks on the rounded ends. Tick 4 falls on the
  // white centre mark at x = 410 and is drawn over its foot.
  for (int i = 1; i < 8; ++i) {
    const float x = static_cast<float>(i) * kW / 8.0f;
    c.Fill(RoundRectShape(x - 2, kH - 26, x + 2, kH - 14, 2), Hex(0x000000, 0.35f));
  }
  c.Fill(RoundRectShape(20, 8, kW - 20, 22, 7), Hex(0xffffff, 0.3f));
  return c;
}

Canvas DrawDealNeedle() {
  constexpr int kW = 56, kH = 120;
  Canvas c(kW, kH);
  // The tip points down, at (28, 114). The triangle goes first because the knob below covers most
  // of its flat top at y = 34.
  c.FillOutlined(PolygonShape({{kW / 2.0f, kH - 6.0f}, {6, 34}, {kW - 6.0f, 34}}), Solid(Hex(0xffffff)), Hex(0x222222), 4);
  c.FillOutlined(CircleShape(kW / 2.0f, 28, 22), Lit(kW / 2.0f, 28, 22, Hex(0xf1f1f1)), Hex(0x222222), 4);
  c.Fill(CircleShape(kW / 2.0f, 28, 8), Hex(0x333333));
  return c;
}

Canvas DrawSpeechBubble() {
  constexpr int kW = 440, kH = 180;
  Canvas c(kW, kH);
  // Body and tail are joined before filling. As two translucent fills they would darken the strip
  // where they overlap.
  c.Fill(Union(RoundRectShape(6, 10, kW - 6, kH - 40, 40), PolygonShape({{80, kH - 50.0f}, {140, kH - 50.0f}, {70, kH - 4.0f}})),
         Hex(0x000000, 0.25f));
  // The tail starts 8 pixels above the bottom of the body, at y = 124 against 132, so the union is
  // one shape and the outline runs around both without a line between them.
  c.FillOutlined(Union(RoundRectShape(4, 4, kW - 10, kH - 48, 40), PolygonShape({{78, kH - 56.0f}, {138, kH - 56.0f}, {66, kH - 10.0f}})),
                 Solid(Hex(0xfffdf6)), Hex(0x3a2a1a), 5);
  return c;
}

Canvas DrawIncomeArrow(bool up) {
  constexpr int kS = 96;
  Canvas c(kS, kS);
  const Color colour = up ? Hex(0x3cc36b) : Hex(0xe2483d);
  // y grows downwards, so -1 points up: the tip lies at y = 8 for up and at y = 88 for down.
  const float dir = up ? -1.0f : 1.0f;
  const float m = kS / 2.0f;
  c.FillOutlined(Union(PolygonShape({{m, m + dir * 40}, {m - 36, m + dir * 2}, {m + 36, m + dir * 2}}),
                       RoundRectShape(m - 14, up ? m : m - 40, m + 14, up ? m + 40 : m, 4)),
                 Solid(colour), Shade(colour, 0.5f), 4);
  return c;
}

Canvas DrawChatBox() {
  constexpr int kW = 660, kH = 440;
  Canvas c(kW, kH);
  c.Fill(RoundRectShape(0, 0, kW, kH, 28), Linear(0, 0, Hex(0x141826, 0.82f), 0, kH, Hex(0x0b0d16, 0.88f)));
  // Subtracting the inner rectangle leaves a 3 pixel rim, so the violet does not tint the inside
  // of the box.
  c.Fill(Subtract(RoundRectShape(0, 0, kW, kH, 28), RoundRectShape(3, 3, kW - 3, kH - 3, 26)), Hex(0x8f7cff, 0.55f));
  // The header strip the channel name sits on.
  c.Fill(RoundRectShape(3, 3, kW - 3, 74, 26), Hex(0x6b4fe0, 0.55f));
  // Squares off the lower corners of the strip, which the radius of 26 rounds from y = 48 down.
  // The upper corners stay round to follow the box.
  c.Fill(RoundRectShape(3, 50, kW - 3, 74, 0), Hex(0x6b4fe0, 0.55f));
  return c;
}

// Kind 0 gives a 128 by 56 pill and the others a 56 pixel square, so callers must not assume one
// size. A value other than 0 or 1 draws the viewers' eye.
Canvas DrawChatBadge(int kind) {
  constexpr int kW = 128, kH = 56;
  if (kind == 0) {
    Canvas c(kW, kH);
    c.FillOutlined(RoundRectShape(2, 2, kW - 2, kH - 2, 26), Linear(0, 0, Hex(0xff4b5c), 0, kH, Hex(0xd2192b)),
                   Hex(0x7a0a14), 3);
    c.Fill(CircleShape(28, kH / 2.0f, 9), Hex(0xffffff));
    return c;
  }
  constexpr int kS = 56;
  Canvas c(kS, kS);
  const float m = kS / 2.0f;
  if (kind == 1) {
    c.Fill(StarShape(m, m, 27, 22, 12), Hex(0x4a9bff));
    // The two strokes of the tick share the point (m - 3, m + 9), where their round ends merge
    // into one corner.
    c.Fill(CapsuleShape(m - 12, m, m - 3, m + 9, 4, 4), Hex(0xffffff));
    c.Fill(CapsuleShape(m - 3, m + 9, m + 13, m - 9, 4, 4), Hex(0xffffff));
  } else {
    // An eye: the smaller ellipse cuts the larger one down to a rim, and the pupil of radius 8
    // leaves 2 pixels clear above and below, as the opening is 10 high from its centre.
    c.Fill(Subtract(EllipseShape(m, m, 25, 15), EllipseShape(m, m, 19, 10)), Hex(0xff6b7a));
    c.Fill(CircleShape(m, m, 8), Hex(0xff6b7a));
  }
  return c;
}

Canvas DrawGrantTray() {
  constexpr int kW = 1040, kH = 860;
  Canvas c(kW, kH);
  c.Fill(RoundRectShape(0, 10, kW, kH, 40), Hex(0x000000, 0.4f));
  c.FillOutlined(RoundRectShape(0, 0, kW, kH - 10, 40), Linear(0, 0, Hex(0x2b2450), 0, kH, Hex(0x15112c)),
                 Hex(0xa58cff), 4);
  // The glow must follow the tray's face, whose opaque fill would hide it.
  c.Glow(RoundRectShape(200, 200, kW - 200.0f, kH - 200.0f, 60), Hex(0x8f7cff, 0.18f), 260);
  return c;
}

Canvas DrawStarSpark() {
  constexpr int kS = 96;
  Canvas c(kS, kS);
  const float m = kS / 2.0f;
  // Laid down first, as a halo behind the white star. The inner radius of 12 against 40 gives the
  // four points their narrow shape.
  c.Glow(CircleShape(m, m, 10), Hex(0xfff3b0, 0.7f), 34);
  c.Fill(StarShape(m, m, 40, 12, 4), Hex(0xffffff));
  c.Fill(CircleShape(m, m, 8), Hex(0xfff8d8));
  return c;
}

Canvas DrawSoftGlow() {
  constexpr int kS = 256;
  Canvas c(kS, kS);
  const float m = kS / 2.0f;
  // The disc reaches the sides of the canvas, so its paint falls to zero alpha at the same radius;
  // otherwise the rim would show as a hard circle.
  c.Fill(CircleShape(m, m, m), Radial(m, m, m, Hex(0xfff4c8, 0.75f), Hex(0xffd36a, 0.0f)), BlendMode::Add);
  return c;
}

// Adds to the end of jobs and leaves what is already there. The lambdas fix the arguments, which
// is how one function serves several sprites: DrawAlbumBook makes both books and DrawChatBadge all
// three badges.
void AppendCollectionSprites(std::vector<SpriteJob>& jobs) {
  jobs.push_back({"fx_glow", "collection", [] { return DrawSoftGlow(); }});
  jobs.push_back({"fx_star", "collection", [] { return DrawStarSpark(); }});
  jobs.push_back({"album_book", "collection", [] { return DrawAlbumBook(false); }});
  jobs.push_back({"album_book_champion", "collection", [] { return DrawAlbumBook(true); }});
  jobs.push_back({"album_page", "collection", [] { return DrawAlbumPage(false); }});
  jobs.push_back({"album_page_champion", "collection", [] { return DrawAlbumPage(true); }});
  jobs.push_back({"trade_table", "collection", [] { return DrawTradeTable(); }});
  jobs.push_back({"trade_deal_bar", "collection", [] { return DrawDealBar(); }});
  jobs.push_back({"trade_deal_needle", "collection", [] { return DrawDealNeedle(); }});
  jobs.push_back({"trade_bubble", "collection", [] { return DrawSpeechBubble(); }});
  jobs.push_back({"trade_income_up", "collection", [] { return DrawIncomeArrow(true); }});
  jobs.push_back({"trade_income_down", "collection", [] { return DrawIncomeArrow(false); }});
  jobs.push_back({"chat_box", "collection", [] { return DrawChatBox(); }});
  jobs.push_back({"chat_live", "collection", [] { return DrawChatBadge(0); }});
  jobs.push_back({"chat_verified", "collection", [] { return DrawChatBadge(1); }});
  jobs.push_back({"chat_viewers", "collection", [] { return DrawChatBadge(2); }});
  jobs.push_back({"grant_tray", "collection", [] { return DrawGrantTray(); }});
}

}  // namespace artgen
