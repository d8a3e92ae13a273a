/*
 * Draws the foil layer, the frame glow and the card mask. The foil and the glow get their patterns
 * from waves with whole periods across the canvas, so that they can scroll without a seam; the
 * mask is a plain white card shape.
 */
#include "tools/artgen/lib/FoilArt.h"

#include <algorithm>
#include <cmath>

#include "tools/artgen/lib/CardLayout.h"
#include "tools/artgen/lib/Noise.h"

namespace artgen {

namespace {
constexpr float kTau = 6.2831853f;
}

Canvas DrawFoilSheen() {
  Canvas c(kCardWidth, kCardHeight);
  const float w = kCardWidth, h = kCardHeight;
  // Whole periods across the picture in both axes keep the tiling seamless.
  c.Cover([=](float x, float y) {
    float u = x / w, v = y / h;
    float band = 0.5f + 0.5f * std::sin(kTau * (3 * u + 2 * v));
    float ripple = 0.5f + 0.5f * std::sin(kTau * (7 * u - 5 * v));
    float alpha = 0.08f + 0.24f * band * band * band + 0.05f * ripple;
    // The hue moves two turns across and one down, both whole, so it also matches at opposite
    // edges.
    return Hsv(2 * u + v + 0.08f * ripple, 0.65f, 1.0f, alpha);
  });
  for (int i = 0; i < 90; ++i) {
    float x = HashUnit(i, 0, 911) * w, y = HashUnit(i, 1, 911) * h;
    float s = 4 + 9 * HashUnit(i, 2, 911);
    // Draws nine copies, one canvas apart. A star at x = 2 also appears at x = w + 2, so the
    // points cut off at the left edge return at the right.
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy)
        c.Fill(StarShape(x + float(dx) * w, y + float(dy) * h, s, s * 0.22f, 4), Hex(0xffffff, 0.7f), BlendMode::Add);
  }
  return c;
}

Canvas DrawFrameGlow() {
  constexpr int kSize = 256;
  Canvas c(kSize, kSize);
  c.Cover([](float x, float y) {
    float n = Fractal(x / 64.0f, y / 64.0f, 4242, 4);
    // One full wave across and two down, again to match at the edges.
    float wave = 0.5f + 0.5f * std::sin(kTau * (x / float(kSize) + 2 * y / float(kSize)));
    float t = std::clamp(n * 1.4f - 0.35f + 0.25f * wave, 0.0f, 1.0f);
    return Mix(Hex(0xffb300, 0.0f), Hex(0xfff6c8, 0.85f), t);
  });
  return c;
}

Canvas DrawCardMask() {
  Canvas c(kCardWidth, kCardHeight);
  c.Fill(RoundRectShape(0, 0, kCardWidth, kCardHeight, kCardCorner), Hex(0xffffff));
  return c;
}

}  // namespace artgen
