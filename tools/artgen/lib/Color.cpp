/*
 * Makes and blends the straight-alpha colours used by the drawing code, as pure functions without
 * shared state.
 */
#include "tools/artgen/lib/Color.h"

#include <cmath>

namespace artgen {

float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

// The top byte of rgb is ignored, and alpha is passed on without clamping.
Color Hex(uint32_t rgb, float alpha) {
  return {float((rgb >> 16) & 0xff) / 255.0f, float((rgb >> 8) & 0xff) / 255.0f, float(rgb & 0xff) / 255.0f, alpha};
}

Color Hsv(float hue, float saturation, float value, float alpha) {
  // Wraps hue into one turn, also below zero: -0.25 becomes 0.75.
  float h = hue - std::floor(hue);
  float s = Clamp01(saturation), v = Clamp01(value);
  float sector = h * 6.0f;
  // A tiny negative hue can round h up to 1, making the sector 6; the remainder brings it back to
  // 0.
  int i = static_cast<int>(sector) % 6;
  float f = sector - std::floor(sector);
  float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
  switch (i) {
    case 0: return {v, t, p, alpha};
    case 1: return {q, v, p, alpha};
    case 2: return {p, v, t, alpha};
    case 3: return {p, q, v, alpha};
    case 4: return {t, p, v, alpha};
    default: return {v, p, q, alpha};
  }
}

Color Mix(const Color& a, const Color& b, float t) {
  t = Clamp01(t);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color Shade(const Color& c, float factor) {
  return {Clamp01(c.r * factor), Clamp01(c.g * factor), Clamp01(c.b * factor), c.a};
}

Color WithAlpha(const Color& c, float alpha) { return {c.r, c.g, c.b, Clamp01(alpha)}; }

}  // namespace artgen
