#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Lifetime.h"

namespace engine {

class GameObject;

// Fades and locks a whole subtree: its alpha multiplies every graphic below, and clearing interactable or
// blocks-raycasts switches off the buttons or the taps below. Groups above count too, unless this one ignores
// its parents. A disabled group counts for nothing.
class CanvasGroup : public Component {
 public:
  [[nodiscard]] float alpha() const { return alpha_; }
  void SetAlpha(float alpha);
  [[nodiscard]] bool interactable() const { return interactable_; }
  void SetInteractable(bool value) { interactable_ = value; }
  [[nodiscard]] bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }
  [[nodiscard]] bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool value) { ignoreParentGroups_ = value; }

  // What the groups at and above an object leave for it.
  [[nodiscard]] static float EffectiveAlpha(const GameObject& object);
  [[nodiscard]] static bool EffectiveInteractable(const GameObject& object);
  [[nodiscard]] static bool EffectiveBlocksRaycasts(const GameObject& object);

  // Expires when this component is destroyed.
  [[nodiscard]] const Lifetime& lifetime() const { return lifetime_; }

 private:
  Lifetime lifetime_;
  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace engine
