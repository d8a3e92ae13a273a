/*
 * Computes where canvas objects sit, one step of the tree at a time: Root starts from the identity
 * map, Child multiplies the parent's map by the child's own, and Contains and CanvasBounds use the
 * result for point tests and upright bounds.
 */
#include "engine/ui/UiFrame.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

UiFrame UiFrame::Root(const GameObject& canvasObject) {
  const auto* rt = canvasObject.GetComponent<RectTransform>();
  return rt ? UiFrame{Affine2{}, rt->rect(), true} : UiFrame{};
}

// An object without a RectTransform passes on an empty rectangle, so a RectTransform below it is
// laid out against that and not against a farther ancestor.
UiFrame UiFrame::Child(const GameObject& child, const UiFrame& parent) {
  if (const auto* rt = child.GetComponent<RectTransform>())
    return {parent.toCanvas * rt->LocalToParentIn(parent.rect), rt->RectIn(parent.rect), true};
  if (const auto* t = child.GetComponent<Transform>()) return {parent.toCanvas * t->LocalToParent2D(), Rect{}, false};
  return {parent.toCanvas, Rect{}, false};
}

// Tests in the object's own space, so rotation and scale are respected; a map with no inverse,
// such as a zero scale, contains nothing.
bool UiFrame::Contains(Vector2 canvasPoint) const {
  if (!hasRect) return false;
  const auto inverse = toCanvas.Inverse();
  return inverse && rect.Contains(inverse->Apply(canvasPoint));
}

// Takes the extremes of the four mapped corners, so a rotated rectangle gets a larger upright box:
// a 2 by 2 square turned 45 degrees yields about 2.83 by 2.83.
Rect UiFrame::CanvasBounds() const {
  const Vector2 pts[4] = {toCanvas.Apply({rect.xMin(), rect.yMin()}), toCanvas.Apply({rect.xMin(), rect.yMax()}),
                          toCanvas.Apply({rect.xMax(), rect.yMax()}), toCanvas.Apply({rect.xMax(), rect.yMin()})};
  Vector2 lo = pts[0], hi = pts[0];
  for (const Vector2& p : pts) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return Rect::FromMinMax(lo, hi);
}

}  // namespace engine
