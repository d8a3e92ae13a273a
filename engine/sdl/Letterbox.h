#pragma once

#include "engine/core/Vector.h"

namespace engine::sdl {

// Where the portrait canvas sits in the window's pixels: scaled to fit whole, centred, bars on the other axis.
// Pixels have their origin at the top left, y down; canvas units have it at the bottom left, y up.
struct Letterbox {
  float x = 0.0f;  // the canvas' top-left corner in output pixels
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;
  float scale = 1.0f;  // output pixels per canvas unit
  // The box is whole pixels, so each axis has its own exact factor (they differ from `scale` by under a pixel
  // over the canvas): the canvas' edges land on the box's edges.
  float scaleX = 1.0f;
  float scaleY = 1.0f;

  [[nodiscard]] static Letterbox Fit(Vector2 canvasSize, int outputWidth, int outputHeight);

  [[nodiscard]] Vector2 CanvasToPixel(Vector2 canvas) const { return {x + canvas.x * scaleX, y + height - canvas.y * scaleY}; }
  [[nodiscard]] Vector2 PixelToCanvas(Vector2 pixel) const {
    return {(pixel.x - x) / scaleX, (y + height - pixel.y) / scaleY};
  }
};

}  // namespace engine::sdl
