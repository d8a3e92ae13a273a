/*
 * Combines a graphic's own colour and rectangle with its place in the tree, for drawing and hit
 * testing.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return gameObject().GetComponent<RectTransform>(); }

Color Graphic::EffectiveColor() const {
  return color_.WithAlpha(color_.a * CanvasGroup::EffectiveAlpha(gameObject()));
}

bool Graphic::HitsCanvasPoint(Vector2 canvasPoint) const {
  const RectTransform* rt = rectTransform();
  if (rt == nullptr) return false;
  // A transform that cannot be inverted, such as a zero scale, gives no local point and therefore
  // no hit.
  const auto local = rt->CanvasToLocal(canvasPoint);
  return local && HitsLocalPoint(*local, rt->rect());
}

}  // namespace engine
