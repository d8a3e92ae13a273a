#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiInput.h"

namespace engine {

namespace {

void Collect(const GameObject& obj, Vector2 point, bool blocking, std::vector<Graphic*>& hits) {
  if (!obj.activeSelf() || obj.destroyed()) return;
  if (const auto* group = obj.GetComponent<CanvasGroup>(); group && group->enabled())
    blocking = group->ignoreParentGroups() ? group->blocksRaycasts() : blocking && group->blocksRaycasts();
  if (const auto* mask = obj.GetComponent<RectMask>(); mask && mask->enabled() && !mask->Contains(point)) return;
  if (blocking)
    for (const auto& c : obj.components())
      if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->enabled() && g->raycastTarget() && g->HitsCanvasPoint(point))
        hits.push_back(g);
  for (const GameObject* child : obj.children()) Collect(*child, point, blocking, hits);
}

}  // namespace

std::vector<Graphic*> GraphicRaycaster::Raycast(Vector2 canvasPoint) const {
  std::vector<Graphic*> hits;
  if (!isActiveAndEnabled()) return hits;
  // Groups above the canvas object still count.
  const GameObject* parent = gameObject().parent();
  const bool blocking = parent == nullptr || CanvasGroup::EffectiveBlocksRaycasts(*parent);
  Collect(gameObject(), canvasPoint, blocking, hits);
  std::reverse(hits.begin(), hits.end());
  return hits;
}

void GraphicRaycaster::OnDisable() { UiInput::CancelPress(world()); }

}  // namespace engine
