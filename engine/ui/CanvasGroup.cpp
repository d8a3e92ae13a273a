/*
 * Combines the canvas groups from an object up to its root: alphas multiply, while the flags must
 * all be on. An object without groups gets full alpha and both flags on.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

namespace {

// Folds `step` over the enabled groups from the object upwards, stopping after one that ignores its parents.
template <class Step>
void ForEachGroup(const GameObject& object, Step step) {
  for (const GameObject* o = &object; o != nullptr; o = o->parent()) {
    const auto* g = o->GetComponent<CanvasGroup>();
    // Skipped before its ignore flag is read, so a disabled group does not cut off those above.
    if (g == nullptr || !g->enabled()) continue;
    step(*g);
    if (g->ignoreParentGroups()) return;
  }
}

}  // namespace

// std::clamp would let NaN through, so it is turned into 0 first.
void CanvasGroup::SetAlpha(float alpha) { alpha_ = std::isnan(alpha) ? 0.0f : std::clamp(alpha, 0.0f, 1.0f); }

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
  float a = 1.0f;
  // Two nested groups at 0.5 leave 0.25.
  ForEachGroup(object, [&](const CanvasGroup& g) { a *= g.alpha(); });
  return a;
}

bool CanvasGroup::EffectiveInteractable(const GameObject& object) {
  bool on = true;
  ForEachGroup(object, [&](const CanvasGroup& g) { on = on && g.interactable(); });
  return on;
}

bool CanvasGroup::EffectiveBlocksRaycasts(const GameObject& object) {
  bool on = true;
  ForEachGroup(object, [&](const CanvasGroup& g) { on = on && g.blocksRaycasts(); });
  return on;
}

}  // namespace engine
