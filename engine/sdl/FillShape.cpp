#include "engine/sdl/FillShape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/ui/Rect.h"

namespace engine::sdl {

namespace {

constexpr float kDeg = std::numbers::pi_v<float> / 180.0f;

// Where a ray from a point inside the unit square leaves it.
Vector2 RayToEdge(Vector2 from, float degrees) {
  const float dx = std::cos(degrees * kDeg), dy = std::sin(degrees * kDeg);
  float t = 1e9f;
  if (dx > 1e-6f) t = std::min(t, (1.0f - from.x) / dx);
  if (dx < -1e-6f) t = std::min(t, -from.x / dx);
  if (dy > 1e-6f) t = std::min(t, (1.0f - from.y) / dy);
  if (dy < -1e-6f) t = std::min(t, -from.y / dy);
  return {std::clamp(from.x + dx * t, 0.0f, 1.0f), std::clamp(from.y + dy * t, 0.0f, 1.0f)};
}

// A sweep of `extent` degrees from `start` around `pivot` (negative extent: clockwise).
FillShape Sweep(Vector2 pivot, float start, float extent) {
  FillShape shape;
  shape.pivot = pivot;
  if (std::fabs(extent) < 1e-4f) return shape;
  // The square's corners inside the sweep must be boundary points, or the chord would cut them off.
  std::vector<float> at{0.0f, std::fabs(extent)};
  for (const Vector2 c : {Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1}, Vector2{0, 1}}) {
    const Vector2 d = c - pivot;
    if (std::fabs(d.x) < 1e-6f && std::fabs(d.y) < 1e-6f) continue;
    const float angle = std::atan2(d.y, d.x) / kDeg;
    float along = extent < 0.0f ? start - angle : angle - start;
    along = std::fmod(std::fmod(along, 360.0f) + 360.0f, 360.0f);
    if (along > 1e-4f && along < std::fabs(extent) - 1e-4f) at.push_back(along);
  }
  std::sort(at.begin(), at.end());
  const float sign = extent < 0.0f ? -1.0f : 1.0f;
  for (const float a : at) shape.boundary.push_back(RayToEdge(pivot, start + sign * a));
  return shape;
}

}  // namespace

FillShape FillShape::Of(FillMethod method, float amount, int origin, bool clockwise) {
  amount = std::clamp(amount, 0.0f, 1.0f);
  FillShape shape;
  if (amount <= 0.0f) return shape;
  origin = ((origin % 4) + 4) % 4;
  switch (method) {
    case FillMethod::Horizontal:
    case FillMethod::Vertical: {
      const bool horizontal = method == FillMethod::Horizontal;
      const bool fromFar = origin % 2 == 1;  // right or top
      const float lo = fromFar ? 1.0f - amount : 0.0f;
      const float hi = fromFar ? 1.0f : amount;
      const Rect r = horizontal ? Rect{lo, 0.0f, hi - lo, 1.0f} : Rect{0.0f, lo, 1.0f, hi - lo};
      shape.pivot = {r.x, r.y};
      shape.boundary = {{r.xMax(), r.y}, {r.xMax(), r.yMax()}, {r.x, r.yMax()}};
      return shape;
    }
    case FillMethod::Radial90: {
      // Origin: bottom-left, top-left, top-right, bottom-right; the sweep runs between the corner's two edges.
      static constexpr Vector2 kCorners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
      static constexpr float kInward[4] = {45.0f, -45.0f, -135.0f, 135.0f};
      const float start = clockwise ? kInward[origin] + 45.0f : kInward[origin] - 45.0f;
      return Sweep(kCorners[origin], start, (clockwise ? -90.0f : 90.0f) * amount);
    }
    case FillMethod::Radial180: {
      // Origin: bottom, left, top, right edge; the sweep runs from one end of that edge to the other.
      static constexpr Vector2 kMiddles[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
      static constexpr float kInward[4] = {90.0f, 0.0f, -90.0f, 180.0f};
      const float start = clockwise ? kInward[origin] + 90.0f : kInward[origin] - 90.0f;
      return Sweep(kMiddles[origin], start, (clockwise ? -180.0f : 180.0f) * amount);
    }
    case FillMethod::Radial360: {
      // Origin: bottom, right, top, left: where the sweep begins, seen from the centre.
      static constexpr float kStart[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
      return Sweep({0.5f, 0.5f}, kStart[origin], (clockwise ? -360.0f : 360.0f) * amount);
    }
  }
  return shape;
}

}  // namespace engine::sdl
