#include "tools/artgen/lib/AppIconArt.h"

#include <cmath>
#include <vector>

namespace artgen {

namespace {

// A card as a polygon turned by `angle` radians around its centre.
Shape TurnedCard(float cx, float cy, float w, float h, float angle) {
  const float c = std::cos(angle), s = std::sin(angle);
  std::vector<Vec2> corners;
  for (const auto& [dx, dy] : {std::pair{-w, -h}, {w, -h}, {w, h}, {-w, h}})
    corners.push_back({cx + dx * 0.5f * c - dy * 0.5f * s, cy + dx * 0.5f * s + dy * 0.5f * c});
  return PolygonShape(corners);
}

}  // namespace

Canvas DrawAppIcon() {
  Canvas c(kAppIconSize, kAppIconSize);
  const float m = 128;
  // A rounded tile in the shop's evening blue, lit from the top.
  c.Fill(RoundRectShape(8, 8, 248, 248, 48), Linear(0, 0, Hex(0x3a5bd9), 0, 256, Hex(0x1b2470)));
  c.Glow(CircleShape(m, 70, 40), Hex(0x9fc2ff, 0.35f), 60);
  // Two cards fanned out, the front one gold-edged: a fresh pull.
  c.FillOutlined(TurnedCard(m - 26, m + 10, 96, 136, -0.28f), Linear(60, 60, Hex(0xe9f0ff), 180, 220, Hex(0x9aa8d8)),
                 Hex(0x141a40), 5);
  c.FillOutlined(TurnedCard(m + 22, m + 6, 96, 136, 0.2f), Linear(90, 50, Hex(0xfff1a8), 200, 210, Hex(0xe0a020)),
                 Hex(0x5a3800), 5);
  c.FillOutlined(StarShape(m + 22, m + 6, 34, 15, 5, 0.2f), Solid(Hex(0xffffff)), Hex(0x8a5600), 3);
  c.Fill(EllipseShape(m - 40, 52, 40, 14), Hex(0xffffff, 0.18f));
  return c;
}

}  // namespace artgen
