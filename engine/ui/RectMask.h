#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/ui/Rect.h"

namespace engine {

// Clips everything below its object to the object's rectangle (a scrolling list's viewport): the window draws
// nothing outside it and taps outside it miss the children.
class RectMask : public Component {
 public:
  [[nodiscard]] bool Contains(Vector2 canvasPoint) const;
  // The clip area in canvas space (the bounding box when the mask is turned).
  [[nodiscard]] Rect CanvasClipRect() const;
  // The clip area that applies to an object: the intersection of every enabled mask above it, if any.
  [[nodiscard]] static bool ClipRectFor(const GameObject& object, Rect& clip);
};

}  // namespace engine
