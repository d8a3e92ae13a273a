#pragma once

#include "engine/sdl/PixelRect.h"

namespace engine::sdl {

// Where the drawing calls of one thing landed, before any clipping: what a frame that redraws only what
// changed must repaint when that thing changes or goes. The drawing helpers note every call into the
// bounds being recorded on this thread, if any.
class DrawnBounds {
 public:
  // Records into `into` (reset first) until the next Record; null stops recording.
  static void Record(DrawnBounds* into);
  // The box of a drawing call in output pixels.
  static void Note(float x0, float y0, float x1, float y1);
  // The whole pixels a box touches, one wider all round for the rasteriser's rounding; empty for NaNs.
  [[nodiscard]] static PixelRect PixelsOf(float x0, float y0, float x1, float y1);

  void Reset() { box_ = {}; }
  void Set(const PixelRect& box) { box_ = box; }
  // Only what shows inside `area` (the masks it was drawn under).
  void Clip(const PixelRect& area) { box_ = box_.Intersected(area); }
  [[nodiscard]] const PixelRect& box() const { return box_; }

 private:
  PixelRect box_;
};

}  // namespace engine::sdl
