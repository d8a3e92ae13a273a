/*
 * Fits a reference area into a window and converts points both ways, flipping y about the
 * reference height.
 */
#include "engine/ui/Letterbox.h"

#include <algorithm>

namespace engine {

Letterbox Letterbox::Fit(Vector2 windowSize, Vector2 referenceSize) {
  Letterbox box;
  box.reference = referenceSize;
  // Degenerate sizes keep scale 1 and zero offset, so the result never makes ToCanvas divide by
  // zero.
  if (referenceSize.x <= 0.0f || referenceSize.y <= 0.0f || windowSize.x <= 0.0f || windowSize.y <= 0.0f) return box;
  // The smaller ratio fits both axes: 1080x1920 in 1080x2160 gives scale 1 and offset (0, 120).
  box.scale = std::min(windowSize.x / referenceSize.x, windowSize.y / referenceSize.y);
  box.offset = {(windowSize.x - referenceSize.x * box.scale) * 0.5f,
                (windowSize.y - referenceSize.y * box.scale) * 0.5f};
  return box;
}

Vector2 Letterbox::ToCanvas(Vector2 windowPixel) const {
  const Vector2 inArea = (windowPixel - offset) * (1.0f / scale);
  return {inArea.x, reference.y - inArea.y};
}

Vector2 Letterbox::ToWindow(Vector2 canvasPoint) const {
  return Vector2{canvasPoint.x, reference.y - canvasPoint.y} * scale + offset;
}

}  // namespace engine
