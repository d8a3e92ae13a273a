#pragma once

#include "engine/ui/Affine2.h"
#include "engine/ui/Rect.h"

namespace engine {

class GameObject;

// Where an object of a canvas sits, carried down a walk of the tree: its map to canvas space and its
// rectangle in its own space (empty when it has no RectTransform, as RectTransform::parentRect sees it).
struct UiFrame {
  Affine2 toCanvas{};
  Rect rect{};
  bool hasRect = false;

  // The frame of a root canvas object: canvas space is its own space.
  [[nodiscard]] static UiFrame Root(const GameObject& canvasObject);
  // The frame of a child of the object whose frame is `parent`.
  [[nodiscard]] static UiFrame Child(const GameObject& child, const UiFrame& parent);
  // Whether a canvas point falls inside the rectangle.
  [[nodiscard]] bool Contains(Vector2 canvasPoint) const;
  [[nodiscard]] Rect CanvasBounds() const;
};

}  // namespace engine
