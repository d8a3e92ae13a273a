#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/ui/Rect.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class RectTransform;

struct Padding {
  float left = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
  float bottom = 0.0f;
};

// Places the active children of its object (those with a RectTransform, in sibling order) inside its rectangle
// less the padding, aligned by the child alignment. It lays out when enabled and every frame; Rebuild() does it
// at once after a change. Children are anchored at the top-left corner by the layout.
class LayoutGroup : public Component {
 public:
  [[nodiscard]] Padding padding() const { return padding_; }
  void SetPadding(Padding p) { padding_ = p; }
  [[nodiscard]] TextAnchor childAlignment() const { return childAlignment_; }
  void SetChildAlignment(TextAnchor a) { childAlignment_ = a; }

  void Rebuild();
  // Size of what was laid out last, padding included.
  [[nodiscard]] Vector2 contentSize() const { return contentSize_; }

 protected:
  void OnEnable() override { Rebuild(); }
  void Update() override { Rebuild(); }

  // Lays the children out in the area (the rectangle less the padding, in a top-left frame: x right, y down)
  // and answers the size used.
  virtual Vector2 Arrange(const std::vector<RectTransform*>& children, Vector2 area) = 0;

  // Puts a child with its top-left corner at (x, y) of the padded area, y counted downwards, at a size.
  void Place(RectTransform& child, float x, float y, Vector2 size) const;
  // The size a child has now, or what its text would like when the layout sizes the child.
  [[nodiscard]] static Vector2 CurrentSize(const RectTransform& child);
  [[nodiscard]] static Vector2 PreferredSize(const RectTransform& child);

 private:
  Padding padding_;
  TextAnchor childAlignment_ = TextAnchor::UpperLeft;
  Vector2 contentSize_{};
  Rect area_{};
};

}  // namespace engine
