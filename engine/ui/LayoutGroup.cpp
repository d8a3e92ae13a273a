/*
 * Rebuild trims the padding off the object's rectangle, collects the eligible children and passes
 * them to the derived class's Arrange, which positions them through Place. The padded area is
 * shared state: Place reads it, so Rebuild must store it before Arrange runs.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

void LayoutGroup::Rebuild() {
  auto* own = gameObject().GetComponent<RectTransform>();
  // Without a rectangle nothing is laid out and the previous content size stays.
  if (own == nullptr) return;
  const Rect r = own->rect();
  area_ = {r.x + padding_.left, r.y + padding_.bottom, r.width - padding_.left - padding_.right,
           r.height - padding_.top - padding_.bottom};
  std::vector<RectTransform*> children;
  for (GameObject* child : gameObject().children())
    if (child->activeSelf() && !child->destroyed())
      if (auto* rt = child->GetComponent<RectTransform>()) children.push_back(rt);
  const Vector2 used = Arrange(children, {area_.width, area_.height});
  contentSize_ = {used.x + padding_.left + padding_.right, used.y + padding_.top + padding_.bottom};
}

Vector2 LayoutGroup::CurrentSize(const RectTransform& child) { return child.rect().size(); }

Vector2 LayoutGroup::PreferredSize(const RectTransform& child) {
  const Vector2 size = CurrentSize(child);
  if (const auto* text = child.gameObject().GetComponent<Text>())
    return {text->PreferredWidth(), text->PreferredHeight()};
  return size;
}

void LayoutGroup::Place(RectTransform& child, float x, float y, Vector2 size) const {
  const Rect own = gameObject().GetComponent<RectTransform>()->rect();
  const Vector2 pivot = child.pivot();
  // With both anchors on one point the parent's size contributes nothing, so the size delta set
  // next is the child's actual size.
  child.SetAnchors({0, 1}, {0, 1});
  child.SetSizeDelta(size);
  // The anchor point is the parent's top-left corner; the padded area starts inside it.
  const float left = area_.x - own.x + x;
  const float top = own.yMax() - area_.yMax() + y;
  // The anchored position locates the pivot, not the corner: a 100 by 40 child with a centred
  // pivot at (0, 0), without padding, gets (50, -20).
  child.SetAnchoredPosition({left + pivot.x * size.x, -top - (1.0f - pivot.y) * size.y});
}

}  // namespace engine
