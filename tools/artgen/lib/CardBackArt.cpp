/*
 * Paints the card back in layers, from the metal border through the rayed field and lattice to the
 * central seal and corner stars. Later fills cover earlier ones, so the call order matters. The
 * view stays at its default, making one unit one pixel.
 */
#include "tools/artgen/lib/CardBackArt.h"

#include <cmath>

#include "tools/artgen/lib/CardLayout.h"
#include "tools/artgen/lib/Metal.h"

namespace artgen {

Canvas DrawCardBack() {
  Canvas c(kCardWidth, kCardHeight);
  const float w = kCardWidth, h = kCardHeight, b = kCardBorder;
  const float cx = w / 2, cy = h / 2;
  Shape outer = RoundRectShape(0, 0, w, h, kCardCorner);
  Shape inner = RoundRectShape(b, b, w - b, h - b, kCardCorner - 10);
  c.Fill(outer, MetalPaint(Hex(0x8a5d00), Hex(0xffd76a), 3.0f));
  c.Fill(inner, [=](float x, float y) {
    float angle = std::atan2(y - cy, x - cx);
    // A whole multiple of the angle gives 16 rays and no seam where atan2 jumps from pi to -pi.
    float ray = 0.5f + 0.5f * std::cos(angle * 16);
    float r = std::hypot(x - cx, y - cy) / 420.0f;
    return Mix(Mix(Hex(0x1d3f8f), Hex(0x0b1638), r), Hex(0x3552a8), 0.25f * ray * (1 - r));
  });
  // Diamond lattice.
  c.Fill(inner, [=](float x, float y) {
    // Both diagonals repeat every 48 units. Adding 4000 keeps x - y positive, since fmod would
    // otherwise return negative remainders and break the spacing.
    float u = std::fabs(std::fmod(x + y + 4000, 48.0f) - 24), v = std::fabs(std::fmod(x - y + 4000, 48.0f) - 24);
    float line = std::min(u, v) < 1.2f ? 1.0f : 0.0f;
    return Hex(0x7fa2ff, 0.12f * line);
  });
  c.Fill(Subtract(Offset(inner, -10), Offset(inner, -14)), Hex(0xffd76a, 0.8f));
  // Seal.
  c.Glow(CircleShape(cx, cy, 110), Hex(0x6fa0ff, 0.6f), 60);
  c.FillOutlined(CircleShape(cx, cy, 110), MetalPaint(Hex(0x9a6a00), Hex(0xfff0a8), 2.0f), Hex(0x3a2600), 4);
  c.Fill(CircleShape(cx, cy, 88), Radial(cx, cy - 20, 100, Hex(0x2a58c8), Hex(0x0d1a44)));
  c.FillOutlined(StarShape(cx, cy, 72, 30, 5), Lit(cx, cy, 72, Hex(0xffd24a)), Hex(0x3a2600), 3);
  c.Fill(CircleShape(cx, cy, 14), Hex(0xffffff, 0.9f));
  // The low bit of i picks left or right and the next one top or bottom, so i = 1 lands at (442,
  // 70).
  for (int i = 0; i < 4; ++i) {
    float x = i % 2 ? w - 70 : 70, y = i / 2 ? h - 70 : 70;
    c.FillOutlined(StarShape(x, y, 22, 9, 4), Lit(x, y, 22, Hex(0xffd24a)), Hex(0x3a2600), 2);
  }
  return c;
}

}  // namespace artgen
