#include "engine/sdl/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

Letterbox Letterbox::Fit(Vector2 canvasSize, int outputWidth, int outputHeight) {
  Letterbox box;
  if (canvasSize.x <= 0.0f || canvasSize.y <= 0.0f || outputWidth <= 0 || outputHeight <= 0) return box;
  const auto w = static_cast<float>(outputWidth);
  const auto h = static_cast<float>(outputHeight);
  box.scale = std::min(w / canvasSize.x, h / canvasSize.y);
  // Whole pixels, so the bars have crisp edges and the canvas does not shimmer when the window is resized.
  box.width = std::round(canvasSize.x * box.scale);
  box.height = std::round(canvasSize.y * box.scale);
  box.scaleX = box.width / canvasSize.x;
  box.scaleY = box.height / canvasSize.y;
  box.x = std::floor((w - box.width) * 0.5f);
  box.y = std::floor((h - box.height) * 0.5f);
  return box;
}

}  // namespace engine::sdl
