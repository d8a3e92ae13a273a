#pragma once

#include <cmath>
#include <optional>

#include "engine/core/Vector.h"

namespace engine {

// A 2D affine map p' = M p + t, for placing UI rectangles in their parent's and the canvas' space.
struct Affine2 {
  float a = 1.0f, b = 0.0f;  // first column of M
  float c = 0.0f, d = 1.0f;  // second column of M
  float tx = 0.0f, ty = 0.0f;

  [[nodiscard]] Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // this ∘ inner: apply inner first.
  [[nodiscard]] Affine2 operator*(const Affine2& inner) const {
    return {a * inner.a + c * inner.b, b * inner.a + d * inner.b, a * inner.c + c * inner.d,
            b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
  }
  // None when the map squashes the plane (a card seen edge-on during a flip cannot be hit).
  [[nodiscard]] std::optional<Affine2> Inverse() const {
    const float det = a * d - b * c;
    if (std::fabs(det) < 1e-8f) return std::nullopt;
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return Affine2{ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
};

}  // namespace engine
