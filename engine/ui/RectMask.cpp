/*
 * Tests points against a mask's rectangle and intersects the canvas-space boxes of the masks above
 * an object into one clip area.
 */
#include "engine/ui/RectMask.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool RectMask::Contains(Vector2 canvasPoint) const {
  const auto* rt = gameObject().GetComponent<RectTransform>();
  // A mask without a rectangle lets every point through; ClipRectFor likewise skips it.
  return rt == nullptr || rt->ContainsCanvasPoint(canvasPoint);
}

Rect RectMask::CanvasClipRect() const {
  const auto* rt = gameObject().GetComponent<RectTransform>();
  return rt ? rt->CanvasRect() : Rect{};
}

bool RectMask::ClipRectFor(const GameObject& object, Rect& clip) {
  bool any = false;
  // Starts at the parent, so a mask does not clip its own object here. When none applies, clip is
  // left untouched.
  for (const GameObject* o = object.parent(); o != nullptr; o = o->parent()) {
    const auto* mask = o->GetComponent<RectMask>();
    if (mask == nullptr || !mask->enabled() || o->GetComponent<RectTransform>() == nullptr) continue;
    clip = any ? Rect::Intersect(clip, mask->CanvasClipRect()) : mask->CanvasClipRect();
    any = true;
  }
  return any;
}

}  // namespace engine
