#pragma once

#include <algorithm>

#include "engine/core/Vector.h"

namespace engine {

// An axis-aligned rectangle: x, y is the minimum corner (y grows upwards, as in canvas space).
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  bool operator==(const Rect&) const = default;

  [[nodiscard]] float xMin() const { return x; }
  [[nodiscard]] float yMin() const { return y; }
  [[nodiscard]] float xMax() const { return x + width; }
  [[nodiscard]] float yMax() const { return y + height; }
  [[nodiscard]] Vector2 min() const { return {x, y}; }
  [[nodiscard]] Vector2 max() const { return {x + width, y + height}; }
  [[nodiscard]] Vector2 size() const { return {width, height}; }
  [[nodiscard]] Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  // Edges count as inside, so a tap on a button's border still hits it.
  [[nodiscard]] bool Contains(Vector2 p) const { return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax(); }

  [[nodiscard]] static Rect FromMinMax(Vector2 lo, Vector2 hi) { return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}; }
  [[nodiscard]] static Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
  }
};

}  // namespace engine
