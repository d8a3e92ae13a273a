/*
 * Draws the shop and top-bar pictures: panels, price tag, counter bar, pack outline, boost
 * buttons, tap ring, coins, ribbon and foil aura. The functions build up a fresh Canvas from back
 * to front, mostly as shadow, outlined body and then a translucent white highlight, and return it
 * by value. Several take their size from the constants in the header, and their coordinates are
 * offsets from those sizes, while the ring, coin pile, ribbon and aura use fixed sizes. CoinAt is
 * shared by the money button and the coin pile.
 */
#include "tools/artgen/lib/EconomyArt.h"

#include <cmath>

#include "tools/artgen/lib/IconArt.h"
#include "tools/artgen/lib/Noise.h"

namespace artgen {

namespace {

constexpr float kPi = 3.14159265f;

// A coin seen at a slant: its height is 0.62 of its width. The shadow, face, sunken middle and
// glint must stay in this order. (x, y) is the centre of the face, and the shadow reaches 4 pixels
// lower.
void CoinAt(Canvas& c, float x, float y, float r) {
  c.Fill(EllipseShape(x + 2, y + 4, r, r * 0.62f), Hex(0x000000, 0.25f));
  c.FillOutlined(EllipseShape(x, y, r, r * 0.62f), Linear(x - r, y - r, Hex(0xffe680), x + r, y + r, Hex(0xd18a00)),
                 Hex(0x6b4200), 3);
  c.Fill(EllipseShape(x, y, r * 0.7f, r * 0.42f), Hex(0xb87400, 0.55f));
  c.Fill(EllipseShape(x - r * 0.35f, y - r * 0.25f, r * 0.25f, r * 0.12f), Hex(0xffffff, 0.6f));
}

}  // namespace

Canvas DrawEconomyPanel() {
  Canvas c(kEconomyPanelSize, kEconomyPanelSize);
  const float s = kEconomyPanelSize;
  c.Fill(RoundRectShape(6, 12, s - 6, s - 2, 40), Hex(0x000000, 0.3f));
  c.FillOutlined(RoundRectShape(6, 4, s - 6, s - 10, 40), Linear(0, 4, Hex(0xb8783c), 0, s - 10, Hex(0x7a4620)),
                 Hex(0x3c200c), 4);
  // Inset by 14 pixels from the wooden body on all four sides, which is what leaves the rim
  // visible.
  c.Fill(RoundRectShape(20, 18, s - 20, s - 24, 28), [](float x, float y) {
    const float grain = Fractal(x / 90.0f, y / 60.0f, 91);
    return Mix(Hex(0xfff6e0), Hex(0xf3e2bc), grain * 0.7f);
  });
  c.Fill(RoundRectShape(26, 22, s - 26, 40, 10), Hex(0xffffff, 0.35f));
  return c;
}

Canvas DrawEconomyDarkPanel() {
  Canvas c(kEconomyPanelSize, kEconomyPanelSize);
  const float s = kEconomyPanelSize;
  c.FillOutlined(RoundRectShape(4, 4, s - 4, s - 4, 36), Linear(0, 0, Hex(0x2c2148, 0.92f), 0, s, Hex(0x170f2c, 0.94f)),
                 Hex(0x0a0614, 0.9f), 4);
  c.Fill(RoundRectShape(14, 12, s - 14, 34, 12), Hex(0xffffff, 0.10f));
  return c;
}

Canvas DrawEconomyPriceTag() {
  Canvas c(kEconomyTagWidth, kEconomyTagHeight);
  const float w = kEconomyTagWidth, h = kEconomyTagHeight;
  c.Fill(RoundRectShape(8, 12, w - 4, h - 2, 22), Hex(0x000000, 0.28f));
  // The point of the tag is at the left, at half the canvas height.
  c.FillOutlined(PolygonShape({{4, h / 2}, {30, 6}, {w - 6, 6}, {w - 6, h - 10}, {30, h - 10}}),
                 Linear(0, 6, Hex(0xfffbea), 0, h - 10, Hex(0xf0dcae)), Hex(0x6b4a1c), 3.5f);
  // The face spans y = 6 to h - 10, so its middle is h / 2 - 2, not h / 2. The hole is a painted
  // brown disc and does not let the background through.
  c.FillOutlined(CircleShape(30, h / 2 - 2, 7), Solid(Hex(0x8a5a24)), Hex(0x3c2408), 2);
  c.Fill(RoundRectShape(44, 12, w - 14, 24, 6), Hex(0xffffff, 0.5f));
  return c;
}

Canvas DrawEconomyCounterBar() {
  Canvas c(kEconomyBarWidth, kEconomyBarHeight);
  const float w = kEconomyBarWidth, h = kEconomyBarHeight;
  // The radius is half of the bar's height, (96 - 20) / 2 = 38, which turns both ends into half
  // circles.
  c.FillOutlined(RoundRectShape(6, 10, w - 6, h - 10, (h - 20) / 2), Linear(0, 10, Hex(0x3a2a5e, 0.92f), 0, h - 10, Hex(0x1e1436, 0.95f)),
                 Hex(0x0c0818), 3.5f);
  c.Fill(RoundRectShape(24, 16, w - 24, 28, 6), Hex(0xffffff, 0.14f));
  return c;
}

Canvas DrawEconomyPackOutline() {
  Canvas c(kEconomyOutlineWidth, kEconomyOutlineHeight);
  const float w = kEconomyOutlineWidth, h = kEconomyOutlineHeight;
  const Shape frame = RoundRectShape(20, 20, w - 20, h - 20, 26);
  c.Glow(frame, Hex(0xffe27a, 0.9f), 18);
  // Must follow the glow, since it trims what is already painted. It removes everything more than
  // 34 pixels inside the canvas edge, so a clear window of 292 by 452 remains for the pack to show
  // through.
  c.Clip(Subtract(RoundRectShape(0, 0, w, h, 40), RoundRectShape(34, 34, w - 34, h - 34, 18)));
  return c;
}

Canvas DrawEconomyBoostButton(const std::string& kind) {
  Canvas c(kEconomyBoostSize, kEconomyBoostSize);
  const float m = kEconomyBoostSize / 2.0f;
  // These defaults are the colours of "money". A kind that matches no name keeps them too, but
  // then ends in the last branch below and gets a single foil card.
  Color top = Hex(0xffd36b), bottom = Hex(0xe08a00), edge = Hex(0x7a4800);
  if (kind == "gem") top = Hex(0xd6a0ff), bottom = Hex(0x8a3fd6), edge = Hex(0x4a1a7a);
  if (kind == "foil" || kind == "foil2") top = Hex(0x9ff4ff), bottom = Hex(0x2a8fd2), edge = Hex(0x114a7a);
  if (kind == "daily") top = Hex(0xff9a8a), bottom = Hex(0xd2343a), edge = Hex(0x6a1218);
  c.Fill(CircleShape(m, m + 6, 70), edge);
  c.FillOutlined(CircleShape(m, m, 68), Linear(0, 14, top, 0, 150, bottom), edge, 4);
  c.Fill(EllipseShape(m, m - 40, 40, 14), Hex(0xffffff, 0.35f));
  if (kind == "money") {
    CoinAt(c, m - 16, m + 22, 26);
    CoinAt(c, m + 18, m + 14, 26);
    // The upper coin comes last so that it lies on top of the other two.
    CoinAt(c, m, m - 6, 28);
  } else if (kind == "gem") {
    c.FillOutlined(PolygonShape({{m - 40, m - 6}, {m - 22, m - 30}, {m + 22, m - 30}, {m + 40, m - 6}, {m, m + 40}}),
                   Linear(m - 40, m - 30, Hex(0xe8fbff), m + 40, m + 40, Hex(0x5ab0ff)), Hex(0x0d2a66), 3.5f);
    c.Fill(PolygonShape({{m - 22, m - 30}, {m + 22, m - 30}, {m + 10, m - 6}, {m - 10, m - 6}}), Hex(0xffffff, 0.5f));
  } else if (kind == "daily") {
    c.FillOutlined(RoundRectShape(m - 38, m - 8, m + 38, m + 40, 6), Solid(Hex(0xfff2e0)), Hex(0x5a2a10), 3.5f);
    // The lid is 6 pixels wider than the box on each side and covers its top edge. The ribbon and
    // bow follow, because they run over both.
    c.FillOutlined(RoundRectShape(m - 44, m - 24, m + 44, m - 4, 6), Solid(Hex(0xffffff)), Hex(0x5a2a10), 3.5f);
    c.Fill(RoundRectShape(m - 8, m - 24, m + 8, m + 40, 2), Hex(0xe0304a));
    c.FillOutlined(EllipseShape(m - 16, m - 34, 16, 10), Solid(Hex(0xe0304a)), Hex(0x5a0d1a), 3);
    c.FillOutlined(EllipseShape(m + 16, m - 34, 16, 10), Solid(Hex(0xe0304a)), Hex(0x5a0d1a), 3);
  } else {
    // A foil card with a rainbow sheen and sparkles; the stronger boost shows two.
    const int cards = kind == "foil2" ? 2 : 1;
    for (int i = 0; i < cards; ++i) {
      // Two cards move 14 pixels to either side. At 52 wide they overlap by 24, with the right one
      // in front; a single card stays centred.
      const float dx = cards == 2 ? (i == 0 ? -14.0f : 14.0f) : 0.0f;
      c.FillOutlined(RoundRectShape(m - 26 + dx, m - 36, m + 26 + dx, m + 36, 6), [=](float x, float y) {
        // The hue depends on x + y, so the rainbow runs diagonally and repeats after 140 units of
        // that sum.
        return Hsv((x + y) / 140.0f, 0.45f, 1.0f);
      }, Hex(0x1a2a4a), 3);
    }
    c.Fill(StarShape(m + 28, m - 30, 16, 4, 4), Hex(0xffffff), BlendMode::Add);
    c.Fill(StarShape(m - 30, m + 26, 11, 3, 4), Hex(0xffffff), BlendMode::Add);
  }
  return c;
}

Canvas DrawEconomyTapRing() {
  Canvas c(128, 128);
  c.Glow(RingShape(64, 64, 40, 4), Hex(0xffffff, 0.7f), 10);
  c.Fill(RingShape(64, 64, 40, 5), Hex(0xffffff, 0.9f));
  return c;
}

Canvas DrawEconomyCoinPile(int size) {
  Canvas c(192, 160);
  // Three more coins per size step: size 1 gives 6 and size 2 gives 9. A size of -1 or less gives
  // no coins and an empty canvas.
  const int count = 3 + size * 3;
  for (int i = 0; i < count; ++i) {
    const float u = HashUnit(i, size, 17), v = HashUnit(i, size + 5, 23);
    const float row = float(i) / float(count);
    // Later coins sit higher, are smaller and cover earlier ones, which builds the heap from the
    // bottom up. For size 2 the last coin has row = 8 / 9, so it lies near y = 55 before the
    // scatter and has a radius of about 22.4.
    CoinAt(c, 40 + u * 112, 130 - row * (40 + float(size) * 22) - v * 10, 26 - row * 4);
  }
  return c;
}

Canvas DrawEconomyRibbon() {
  Canvas c(640, 140);
  const float w = 640, h = 140;
  // The two tails are mirror images with a notch halfway up the outer side. They go first because
  // the band, which starts at x = 56, has to hide their inner ends at x = 90.
  c.FillOutlined(PolygonShape({{6, 44}, {90, 44}, {90, 120}, {6, 120}, {36, 82}}), Solid(Hex(0xa8182c)), Hex(0x4a0610), 4);
  c.FillOutlined(PolygonShape({{w - 6, 44}, {w - 90, 44}, {w - 90, 120}, {w - 6, 120}, {w - 36, 82}}), Solid(Hex(0xa8182c)),
                 Hex(0x4a0610), 4);
  c.FillOutlined(RoundRectShape(56, 16, w - 56, h - 30, 18), Linear(0, 16, Hex(0xff6a5a), 0, h - 30, Hex(0xd2283a)),
                 Hex(0x4a0610), 5);
  c.Fill(RoundRectShape(76, 24, w - 76, 42, 8), Hex(0xffffff, 0.3f));
  return c;
}

Canvas DrawEconomyFoilAura() {
  Canvas c(256, 256);
  c.Cover([](float x, float y) {
    const float dx = x - 128, dy = y - 128;
    const float r = std::sqrt(dx * dx + dy * dy) / 128.0f;
    if (r > 1.0f) return Hex(0xffffff, 0.0f);
    // A soft ring that peaks at r = 0.72. The alpha is 0.85 there, about 0.31 at r = 0.88 and
    // about 0.04 at the rim, so the cut at r = 1 hardly shows.
    const float ring = std::exp(-std::pow((r - 0.72f) / 0.16f, 2.0f));
    // The angle is mapped to 0..1. Hue 0 and hue 1 are the same red, so there is no seam on the
    // left, where atan2 jumps.
    return Hsv(std::atan2(dy, dx) / (2.0f * kPi) + 0.5f, 0.55f, 1.0f, ring * 0.85f);
  });
  return c;
}

}  // namespace artgen
