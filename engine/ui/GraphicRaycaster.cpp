/*
 * Finds the raycast targets under a canvas point in one recursive walk that hands each object's
 * frame and the inherited blocking flag down to its children. Hits are gathered in drawing order
 * and reversed at the end.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiFrame.h"
#include "engine/ui/UiInput.h"

namespace engine {

namespace {

void Collect(const GameObject& obj, const UiFrame& frame, Vector2 point, bool blocking, std::vector<Graphic*>& hits) {
  if (!obj.activeSelf() || obj.destroyed()) return;
  // A group that ignores its parents replaces the inherited flag; otherwise one false anywhere
  // above keeps it false.
  if (const auto* group = obj.GetComponent<CanvasGroup>(); group && group->enabled())
    blocking = group->ignoreParentGroups() ? group->blocksRaycasts() : blocking && group->blocksRaycasts();
  const auto toLocal = frame.toCanvas.Inverse();
  const bool inside = frame.hasRect && toLocal && frame.rect.Contains(toLocal->Apply(point));
  // Returning here also drops graphics on the mask's own object, not just its children.
  if (const auto* mask = obj.GetComponent<RectMask>(); mask && mask->enabled() && frame.hasRect && !inside) return;
  // A non-blocking object is skipped but its children are still walked, because a group below may
  // ignore its parents and block again.
  if (blocking && frame.hasRect && toLocal) {
    const Vector2 local = toLocal->Apply(point);
    for (const auto& c : obj.components())
      if (auto* g = ComponentCast<Graphic>(c.get());
          g && g->enabled() && g->raycastTarget() && g->HitsLocalPoint(local, frame.rect))
        hits.push_back(g);
  }
  for (const GameObject* child : obj.children()) Collect(*child, UiFrame::Child(*child, frame), point, blocking, hits);
}

}  // namespace

std::vector<Graphic*> GraphicRaycaster::Raycast(Vector2 canvasPoint) const {
  std::vector<Graphic*> hits;
  if (!isActiveAndEnabled()) return hits;
  // Groups above the canvas object still count.
  const GameObject* parent = gameObject().parent();
  // Starts at the parent because Collect applies the canvas object's own group.
  const bool blocking = parent == nullptr || CanvasGroup::EffectiveBlocksRaycasts(*parent);
  Collect(gameObject(), UiFrame::Root(gameObject()), canvasPoint, blocking, hits);
  std::reverse(hits.begin(), hits.end());
  return hits;
}

void GraphicRaycaster::OnDisable() { UiInput::CancelPress(world()); }

}  // namespace engine
