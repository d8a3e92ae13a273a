#pragma once

#include <vector>

#include "engine/core/Vector.h"
#include "engine/ui/Image.h"

namespace engine::sdl {

// The part of an image that a fill amount shows, in the unit square of the image (0,0 bottom-left, y up): a
// pivot and the boundary points, in order, so the triangles (pivot, p[i], p[i+1]) cover it. Horizontal and
// vertical fills are a rectangle (the pivot is its first corner); the radial fills sweep around their pivot
// (the centre, the middle of the origin edge, or the origin corner).
struct FillShape {
  Vector2 pivot{};
  std::vector<Vector2> boundary;

  [[nodiscard]] bool empty() const { return boundary.size() < 2; }
  [[nodiscard]] static FillShape Of(FillMethod method, float amount, int origin, bool clockwise);
};

}  // namespace engine::sdl
