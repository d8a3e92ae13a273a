#pragma once

#include "engine/core/Vector.h"
#include "engine/ui/Rect.h"

namespace engine {

// How the canvas' reference area sits in a window of another shape: scaled uniformly to fit and centred, with
// bars on the two sides that are left over. Window pixels count from the top-left corner, y down; canvas
// points from the bottom-left, y up.
struct Letterbox {
  float scale = 1.0f;
  Vector2 offset{};  // window pixel of the canvas area's top-left corner
  Vector2 reference{1080.0f, 1920.0f};

  [[nodiscard]] static Letterbox Fit(Vector2 windowSize, Vector2 referenceSize);
  [[nodiscard]] Vector2 ToCanvas(Vector2 windowPixel) const;
  [[nodiscard]] Vector2 ToWindow(Vector2 canvasPoint) const;
  // The canvas area in window pixels (x, y of its top-left corner).
  [[nodiscard]] Rect Viewport() const { return {offset.x, offset.y, reference.x * scale, reference.y * scale}; }
};

}  // namespace engine
