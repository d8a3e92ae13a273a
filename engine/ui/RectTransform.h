#pragma once

#include <array>
#include <optional>

#include "engine/ui/Rect.h"
#include "engine/ui/Transform.h"

namespace engine {

class Canvas;

// A UI object's rectangle: anchors (fractions of the parent's rect), a pivot (fraction of its own rect), the
// pivot's offset from the anchor reference point, and a size delta added to the anchored span. Canvas space is
// the root canvas' own space: origin at the bottom-left of the reference area, y up, in reference units.
class RectTransform : public Transform {
 public:
  [[nodiscard]] Vector2 anchorMin() const { return anchorMin_; }
  [[nodiscard]] Vector2 anchorMax() const { return anchorMax_; }
  [[nodiscard]] Vector2 pivot() const { return pivot_; }
  [[nodiscard]] Vector2 anchoredPosition() const { return anchoredPosition_; }
  [[nodiscard]] Vector2 sizeDelta() const { return sizeDelta_; }
  void SetAnchorMin(Vector2 v) { anchorMin_ = v; }
  void SetAnchorMax(Vector2 v) { anchorMax_ = v; }
  void SetAnchors(Vector2 min, Vector2 max) { anchorMin_ = min; anchorMax_ = max; }
  void SetPivot(Vector2 v) { pivot_ = v; }
  void SetAnchoredPosition(Vector2 v) { anchoredPosition_ = v; }
  void SetSizeDelta(Vector2 v) { sizeDelta_ = v; }
  // Fills the parent's rectangle, inset by `inset` on every side.
  void Stretch(float inset = 0.0f);
  // Sets the size along one axis whatever the anchors (0 = width, 1 = height).
  void SetSizeWithCurrentAnchors(int axis, float size);

  // The pivot's place in the parent's space; setting it moves the anchored position to match.
  [[nodiscard]] Vector3 localPosition() const override;
  void SetLocalPosition(Vector3 position) override;

  // Own rectangle in its own space (the pivot at the origin).
  [[nodiscard]] Rect rect() const;
  // The parent's rectangle in the parent's space (empty without a parent RectTransform).
  [[nodiscard]] Rect parentRect() const;
  // rect() and the map to the parent's space for a known parent rectangle: a walk down the tree carries it
  // instead of climbing back to the root at every node.
  [[nodiscard]] Rect RectIn(const Rect& parent) const;
  [[nodiscard]] Affine2 LocalToParentIn(const Rect& parent) const;
  // Bounding box of the rectangle in the parent's space, and in canvas space (after rotation and scale).
  [[nodiscard]] Rect RectInParent() const;
  [[nodiscard]] Rect CanvasRect() const;
  // The four corners in canvas space: bottom-left, top-left, top-right, bottom-right.
  [[nodiscard]] std::array<Vector2, 4> CanvasCorners() const;

  // Map from this object's space to canvas space.
  [[nodiscard]] Affine2 LocalToCanvas() const;
  [[nodiscard]] std::optional<Vector2> CanvasToLocal(Vector2 canvasPoint) const;
  // Whether a canvas point falls inside the rectangle as drawn (turned and scaled with its parents).
  [[nodiscard]] bool ContainsCanvasPoint(Vector2 canvasPoint) const;

  // The root canvas this rectangle is drawn on, if any.
  [[nodiscard]] Canvas* canvas() const;

 private:
  [[nodiscard]] Vector2 AnchorReference(const Rect& parent) const;

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 anchoredPosition_{};
  Vector2 sizeDelta_{100.0f, 100.0f};
  float z_ = 0.0f;
};

}  // namespace engine
