/*
 * Each function builds one sprite of the pack opening on its own canvas and returns it. Solid
 * objects are outlined shapes layered from back to front, while light comes from glows, additive
 * stars and diamonds, or a formula evaluated per pixel. The square sprites of light are laid out
 * around m, half the canvas side, so they follow a change of centre but keep their literal radii.
 * The irregular patterns come from small remainders of the loop index, which makes them
 * repeatable.
 */
#include "tools/artgen/lib/RevealArt.h"

#include <cmath>

namespace artgen {

namespace {

constexpr float kPi = 3.14159265f;

}  // namespace

Canvas DrawRevealHand() {
  Canvas c(kRevealHandSize, kRevealHandSize);
  const Color skin = Hex(0xffd2a8), edge = Hex(0x8a4a26), shade = Hex(0xe8a87c);
  // Sleeve cuff at the top, the palm below it, the index finger pointing down and three curled fingers.
  c.FillOutlined(RoundRectShape(70, 6, 186, 60, 16), Linear(70, 6, Hex(0x4f8fe8), 186, 60, Hex(0x2a5fb8)), Hex(0x173a78), 4);
  c.Fill(RoundRectShape(78, 14, 178, 24, 5), Hex(0xffffff, 0.3f));
  // The palm starts at y = 52 and the cuff ends at 60, so painting the palm second makes it
  // overlap the sleeve.
  c.FillOutlined(RoundRectShape(72, 52, 184, 150, 40), Lit(128, 100, 60, skin), edge, 4);
  c.FillOutlined(CapsuleShape(106, 130, 104, 232, 17, 15), Lit(104, 180, 20, skin), edge, 4);
  for (int i = 0; i < 3; ++i) {
    // Each finger sits 18 further right and ends 6 higher, at 166, 160 and 154. They are about 24
    // wide, so each one overlaps its neighbour.
    const float x = 134 + float(i) * 18;
    c.FillOutlined(CapsuleShape(x, 136, x + 2, 166 - float(i) * 6, 12, 11), Lit(x, 150, 14, skin), edge, 3.5f);
  }
  c.FillOutlined(CapsuleShape(78, 96, 60, 132, 14, 12), Lit(70, 110, 16, skin), edge, 3.5f);  // thumb
  c.Fill(EllipseShape(104, 222, 10, 7), Hex(0xffffff, 0.45f));                               // nail shine
  c.Fill(EllipseShape(150, 110, 26, 10), WithAlpha(shade, 0.5f));
  return c;
}

Canvas DrawRevealGlow() {
  Canvas c(kRevealGlowSize, kRevealGlowSize);
  const float m = kRevealGlowSize / 2.0f;
  // Rays: sixteen soft wedges that fade with distance, over a round bloom.
  c.Cover([=](float x, float y) {
    const float dx = x - m, dy = y - m;
    const float r = std::sqrt(dx * dx + dy * dy) / m;
    // r is 1 at the middle of each side, so the corners lie beyond it and stay clear, and the
    // light ends in a circle instead of a square.
    if (r >= 1.0f) return Hex(0xffffff, 0.0f);
    const float angle = std::atan2(dy, dx);
    // The absolute cosine of eight times the angle peaks 16 times per turn. The sixth power
    // narrows the peaks: 0.707 falls to 0.125.
    const float ray = std::pow(std::fabs(std::cos(angle * 8.0f)), 6.0f);
    const float fade = (1.0f - r) * (1.0f - r);
    const float bloom = std::exp(-r * r * 9.0f);
    // Near the centre the two terms can add up to 1.65, so the sum must be clamped before it is
    // used as alpha.
    return Hex(0xffffff, Clamp01(ray * fade * 0.75f + bloom * 0.9f));
  });
  return c;
}

Canvas DrawRevealBurst() {
  Canvas c(kRevealGlowSize, kRevealGlowSize);
  const float m = kRevealGlowSize / 2.0f;
  c.Glow(CircleShape(m, m, 40), Hex(0xfff6d0, 0.8f), 160);
  // Sparks flying out: long thin diamonds at irregular angles and lengths.
  for (int i = 0; i < 22; ++i) {
    // Even steps of about 16 degrees, nudged by 0, 0.13 or 0.26 radians to break the regularity.
    const float a = float(i) * (2.0f * kPi / 22.0f) + 0.13f * float(i % 3);
    // The remainder runs 0, 2, 4, 1, 3, giving lengths of 150, 185, 220, 167.5 and 202.5. The
    // longest stays inside the half canvas of 256.
    const float len = 150.0f + 70.0f * float((i * 7) % 5) / 4.0f;
    const float ca = std::cos(a), sa = std::sin(a);
    const float w = 7.0f + float(i % 2) * 4.0f;
    // The points go round the diamond: inner tip at 50, one side, outer tip, other side. The sides
    // lie at 60% of the length, offset by w at right angles to the ray.
    c.Fill(PolygonShape({{m + ca * 50, m + sa * 50},
                         {m + ca * (len * 0.6f) - sa * w, m + sa * (len * 0.6f) + ca * w},
                         {m + ca * len, m + sa * len},
                         {m + ca * (len * 0.6f) + sa * w, m + sa * (len * 0.6f) - ca * w}}),
           Hex(i % 3 == 0 ? 0xffe070 : 0xffffff, 0.9f), BlendMode::Add);
  }
  for (int i = 0; i < 9; ++i) {
    const float a = float(i) * 0.7f + 0.4f;
    const float d = 90.0f + 20.0f * float(i % 4);
    c.Fill(StarShape(m + std::cos(a) * d * 1.8f, m + std::sin(a) * d * 1.8f, 16, 5, 4), Hex(0xffffff, 0.95f), BlendMode::Add);
  }
  return c;
}

Canvas DrawRevealTrail() {
  Canvas c(kRevealStarSize, kRevealStarSize);
  const float m = kRevealStarSize / 2.0f;
  c.Glow(CircleShape(m, m, 10), Hex(0xfff2a0, 0.9f), 50);
  c.Fill(StarShape(m, m, 44, 8, 4), Hex(0xffffff, 1.0f), BlendMode::Add);
  // The quarter-pi turn puts these shorter points between the long ones, making an eight-pointed
  // sparkle.
  c.Fill(StarShape(m, m, 26, 6, 4, kPi / 4.0f), Hex(0xfff6c0, 0.9f), BlendMode::Add);
  return c;
}

Canvas DrawRevealStar() {
  Canvas c(kRevealStarSize, kRevealStarSize);
  const float m = kRevealStarSize / 2.0f;
  c.Glow(CircleShape(m, m, 30), Hex(0xfff0a0, 0.55f), 30);
  c.FillOutlined(StarShape(m, m + 2, 50, 22, 5), Linear(30, 16, Hex(0xfff6b0), 100, 110, Hex(0xf0a000)), Hex(0x6b4200), 4);
  c.Fill(StarShape(m - 4, m - 4, 18, 8, 5), Hex(0xffffff, 0.55f));
  return c;
}

Canvas DrawRevealNewBadge() {
  Canvas c(kRevealBadgeWidth, kRevealBadgeHeight);
  const float w = kRevealBadgeWidth, h = kRevealBadgeHeight;
  // A red ribbon with folded tails; the game writes "NEW!" on it.
  c.FillOutlined(PolygonShape({{4, 30}, {34, 30}, {34, 80}, {4, 80}, {18, 55}}), Solid(Hex(0xa8182c)), Hex(0x4a0610), 3);
  c.FillOutlined(PolygonShape({{w - 4, 30}, {w - 34, 30}, {w - 34, 80}, {w - 4, 80}, {w - 18, 55}}), Solid(Hex(0xa8182c)),
                 Hex(0x4a0610), 3);
  c.FillOutlined(RoundRectShape(24, 14, w - 24, h - 22, 14), Linear(0, 14, Hex(0xff5a6a), 0, h - 22, Hex(0xd2203a)),
                 Hex(0x4a0610), 4);
  c.Fill(RoundRectShape(36, 20, w - 36, 34, 7), Hex(0xffffff, 0.35f));
  return c;
}

Canvas DrawRevealBackdrop() {
  Canvas c(270, 480);
  const float cx = 135, cy = 200;
  c.Cover([=](float x, float y) {
    // Dividing by the canvas sides makes the vignette an ellipse. The rim colour is reached at r =
    // 0.625; the bottom corners lie at about 0.77, so the blend is clamped there.
    const float dx = (x - cx) / 270.0f, dy = (y - cy) / 480.0f;
    const float r = std::sqrt(dx * dx + dy * dy);
    Color centre = Hex(0x2a1848, 0.82f), rim = Hex(0x05030c, 0.96f);
    return Mix(centre, rim, Clamp01(r * 1.6f));
  });
  return c;
}

}  // namespace artgen
