/*
 * Builds flat regions as signed-distance functions with a bounding box, and combines them into new
 * regions. The primitives work out both parts from their parameters, and a star is turned into a
 * polygon first. The combining functions move their inputs' distance functions into a new closure,
 * so a result owns what it needs and can outlive its inputs. The sign carries the meaning
 * throughout: negative is inside and zero is the edge.
 */
#include "tools/artgen/lib/Shape.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace artgen {

Shape CircleShape(float cx, float cy, float r) {
  return {cx - r, cy - r, cx + r, cy + r, [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; }};
}

// Zero falls on the true outline, but other values are estimates scaled by the smaller radius.
// With rx 10 and ry 5, a point 10 to the right of the edge reads (2 - 1) * 5 = 5. Neither radius
// may be zero.
Shape EllipseShape(float cx, float cy, float rx, float ry) {
  float m = std::min(rx, ry);
  return {cx - rx, cy - ry, cx + rx, cy + ry, [=](float x, float y) {
            float u = (x - cx) / rx, v = (y - cy) / ry;
            return (std::sqrt(u * u + v * v) - 1.0f) * m;
          }};
}

Shape RoundRectShape(float x0, float y0, float x1, float y1, float radius) {
  float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2, hx = (x1 - x0) / 2, hy = (y1 - y0) / 2;
  // The radius is capped at half the shorter side so the corners cannot overlap; 0 gives square
  // corners.
  float r = std::min({radius, hx, hy});
  return {x0, y0, x1, y1, [=](float x, float y) {
            float qx = std::fabs(x - cx) - hx + r, qy = std::fabs(y - cy) - hy + r;
            float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
            return outside + std::min(std::max(qx, qy), 0.0f) - r;
          }};
}

Shape CapsuleShape(float ax, float ay, float bx, float by, float ra, float rb) {
  float rm = std::max(ra, rb);
  return {std::min(ax, bx) - rm, std::min(ay, by) - rm, std::max(ax, bx) + rm, std::max(ay, by) + rm,
          [=](float x, float y) {
            float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
            float len2 = dx * dx + dy * dy;
            // When both ends coincide there is no direction to project on, so t stays 0 and the
            // shape is a circle of radius ra.
            float t = len2 > 0 ? std::clamp((px * dx + py * dy) / len2, 0.0f, 1.0f) : 0.0f;
            return std::hypot(px - dx * t, py - dy * t) - (ra + (rb - ra) * t);
          }};
}

Shape PolygonShape(std::vector<Vec2> pts) {
  Shape s;
  s.minX = s.minY = 1e9f;
  s.maxX = s.maxY = -1e9f;
  for (const Vec2& p : pts) {
    s.minX = std::min(s.minX, p.x);
    s.minY = std::min(s.minY, p.y);
    s.maxX = std::max(s.maxX, p.x);
    s.maxY = std::max(s.maxY, p.y);
  }
  s.distance = [pts = std::move(pts)](float x, float y) {
    // Distance to the nearest edge, signed by the even-odd rule.
    float best = 1e18f;
    bool inside = false;
    size_t n = pts.size();
    // j trails i and starts at the last point, which closes the outline. With no points the loop
    // is skipped and the result is a huge positive distance.
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
      Vec2 a = pts[j], b = pts[i];
      float ex = b.x - a.x, ey = b.y - a.y, wx = x - a.x, wy = y - a.y;
      float len2 = ex * ex + ey * ey;
      float t = len2 > 0 ? std::clamp((wx * ex + wy * ey) / len2, 0.0f, 1.0f) : 0.0f;
      float dx = wx - ex * t, dy = wy - ey * t;
      best = std::min(best, dx * dx + dy * dy);
      // Using > at both ends counts a shared corner once and skips level edges, so ey is not zero
      // in the division.
      if ((a.y > y) != (b.y > y) && x < a.x + (y - a.y) * ex / ey) inside = !inside;
    }
    float d = std::sqrt(best);
    return inside ? -d : d;
  };
  return s;
}

Shape RingShape(float cx, float cy, float r, float halfWidth) {
  float o = r + halfWidth;
  return {cx - o, cy - o, cx + o, cy + o,
          [=](float x, float y) { return std::fabs(std::hypot(x - cx, y - cy) - r) - halfWidth; }};
}

Shape StarShape(float cx, float cy, float outer, float inner, int points, float rotation) {
  std::vector<Vec2> pts;
  for (int i = 0; i < points * 2; ++i) {
    // The quarter turn puts the first outer corner at the top; five points give ten corners 36
    // degrees apart.
    float angle = rotation - 1.5707963f + static_cast<float>(i) * 3.14159265f / static_cast<float>(points);
    float r = (i % 2 == 0) ? outer : inner;
    pts.push_back({cx + r * std::cos(angle), cy + r * std::sin(angle)});
  }
  return PolygonShape(std::move(pts));
}

Shape Subtract(Shape a, Shape b) {
  Shape s{a.minX, a.minY, a.maxX, a.maxY, nullptr};
  // Negating b swaps its inside and outside, and max keeps only points inside both a and that
  // complement.
  s.distance = [da = std::move(a.distance), db = std::move(b.distance)](float x, float y) {
    return std::max(da(x, y), -db(x, y));
  };
  return s;
}

Shape Union(Shape a, Shape b) {
  Shape s{std::min(a.minX, b.minX), std::min(a.minY, b.minY), std::max(a.maxX, b.maxX), std::max(a.maxY, b.maxY), nullptr};
  s.distance = [da = std::move(a.distance), db = std::move(b.distance)](float x, float y) {
    return std::min(da(x, y), db(x, y));
  };
  return s;
}

Shape Offset(Shape s, float amount) {
  Shape o{s.minX - amount, s.minY - amount, s.maxX + amount, s.maxY + amount, nullptr};
  o.distance = [d = std::move(s.distance), amount](float x, float y) { return d(x, y) - amount; };
  return o;
}

}  // namespace artgen
