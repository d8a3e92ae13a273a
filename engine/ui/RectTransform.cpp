/*
 * Derives an object's rectangle and placement from its anchors, pivot, size delta and parent
 * rectangle. Sizes are worked out on each query by climbing the parents, so a change above shows
 * up at once. Local space has the pivot as its origin; canvas-space queries chain the
 * local-to-parent matrices up to the root canvas, and point tests go through the inverse of that
 * chain.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

RectTransform* ParentRectTransform(const GameObject& obj) {
  GameObject* p = obj.parent();
  return p ? p->GetComponent<RectTransform>() : nullptr;
}

}  // namespace

// Calls the parent's rect(), which recurses upwards. Where no parent RectTransform exists the
// empty rectangle ends the climb, and the size delta alone is the size.
Rect RectTransform::parentRect() const {
  const RectTransform* parent = ParentRectTransform(gameObject());
  return parent ? parent->rect() : Rect{};
}

// The point between the anchors at the pivot's fraction: parent x 0, width 200, anchors 0 and 1
// and pivot 0.5 give 100.
Vector2 RectTransform::AnchorReference(const Rect& parent) const {
  const Vector2 lo{parent.x + parent.width * anchorMin_.x, parent.y + parent.height * anchorMin_.y};
  const Vector2 hi{parent.x + parent.width * anchorMax_.x, parent.y + parent.height * anchorMax_.y};
  return {lo.x + (hi.x - lo.x) * pivot_.x, lo.y + (hi.y - lo.y) * pivot_.y};
}

Rect RectTransform::rect() const { return RectIn(parentRect()); }

// Takes the parent rectangle as an argument, like RectIn, so a caller that already has it avoids
// the climb.
Affine2 RectTransform::LocalToParentIn(const Rect& parent) const {
  const Vector2 ref = AnchorReference(parent);
  return LocalToParent2DAt({ref.x + anchoredPosition_.x, ref.y + anchoredPosition_.y, z_});
}

// The size delta is added to the anchor span: width 200, anchors 0.25 to 0.75 and delta 20 give
// 120, and a centred pivot puts x at -60.
Rect RectTransform::RectIn(const Rect& parent) const {
  const float w = parent.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x;
  const float h = parent.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y;
  return {-pivot_.x * w, -pivot_.y * h, w, h};
}

void RectTransform::Stretch(float inset) {
  anchorMin_ = {0, 0};
  anchorMax_ = {1, 1};
  anchoredPosition_ = {0, 0};
  // Twice the inset because the size loses it on both sides: 10 in a 200-wide parent leaves 180.
  sizeDelta_ = {-2 * inset, -2 * inset};
}

// Solves RectIn's size formula for the delta, so the result holds only for the current parent size
// unless the anchors coincide. Axis 0 is the width, any other value the height.
void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
  const Rect parent = parentRect();
  if (axis == 0)
    sizeDelta_.x = size - parent.width * (anchorMax_.x - anchorMin_.x);
  else
    sizeDelta_.y = size - parent.height * (anchorMax_.y - anchorMin_.y);
}

Vector3 RectTransform::localPosition() const {
  const Vector2 ref = AnchorReference(parentRect());
  return {ref.x + anchoredPosition_.x, ref.y + anchoredPosition_.y, z_};
}

// Stores the position relative to the anchor reference, so a later change of parent size or
// anchors can move the object.
void RectTransform::SetLocalPosition(Vector3 position) {
  const Vector2 ref = AnchorReference(parentRect());
  anchoredPosition_ = {position.x - ref.x, position.y - ref.y};
  z_ = position.z;
}

Affine2 RectTransform::LocalToCanvas() const {
  Affine2 m = LocalToParent2D();
  const Canvas* root = canvas();
  for (GameObject* p = gameObject().parent(); p != nullptr; p = p->parent()) {
    if (root != nullptr && &root->gameObject() == p) break;  // canvas space is the root canvas' own space
    // The parent's matrix goes on the left so that the child's own transform is applied first.
    if (const auto* t = p->GetComponent<Transform>()) m = t->LocalToParent2D() * m;
  }
  return m;
}

std::optional<Vector2> RectTransform::CanvasToLocal(Vector2 canvasPoint) const {
  const auto inverse = LocalToCanvas().Inverse();
  if (!inverse) return std::nullopt;
  return inverse->Apply(canvasPoint);
}

bool RectTransform::ContainsCanvasPoint(Vector2 canvasPoint) const {
  const auto local = CanvasToLocal(canvasPoint);
  return local && rect().Contains(*local);
}

std::array<Vector2, 4> RectTransform::CanvasCorners() const {
  const Rect r = rect();
  const Affine2 m = LocalToCanvas();
  return {m.Apply({r.xMin(), r.yMin()}), m.Apply({r.xMin(), r.yMax()}), m.Apply({r.xMax(), r.yMax()}),
          m.Apply({r.xMax(), r.yMin()})};
}

namespace {

// All the corners are compared because after a rotation any of them can be the extreme one.
Rect Bounds(const std::array<Vector2, 4>& pts) {
  Vector2 lo = pts[0], hi = pts[0];
  for (const Vector2& p : pts) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return Rect::FromMinMax(lo, hi);
}

}  // namespace

Rect RectTransform::CanvasRect() const { return Bounds(CanvasCorners()); }

Rect RectTransform::RectInParent() const {
  const Rect r = rect();
  const Affine2 m = LocalToParent2D();
  return Bounds({m.Apply({r.xMin(), r.yMin()}), m.Apply({r.xMin(), r.yMax()}), m.Apply({r.xMax(), r.yMax()}),
                 m.Apply({r.xMax(), r.yMin()})});
}

Canvas* RectTransform::canvas() const { return Canvas::RootOf(gameObject()); }

}  // namespace engine
