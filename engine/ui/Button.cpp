/*
 * Decides whether a button may be clicked and fires onClick, either directly through Click or
 * through Press, which also demands that taps can reach the object.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Button::IsInteractable() const {
  return interactable_ && isActiveAndEnabled() && CanvasGroup::EffectiveInteractable(gameObject());
}

bool Button::Click() {
  if (!IsInteractable()) return false;
  onClick.Invoke();
  return true;
}

bool Button::Press(GameObject& object) {
  auto* button = object.GetComponent<Button>();
  if (button == nullptr) {
    Log().warn("press {}: no button there", object.Path());
    return false;
  }
  // Tested apart from IsInteractable, which covers these too, so that the log can name the exact
  // reason.
  if (!object.activeInHierarchy() || !button->enabled()) {
    Log().warn("press {}: the button is not active", object.Path());
    return false;
  }
  if (!CanvasGroup::EffectiveBlocksRaycasts(object)) {
    Log().warn("press {}: a canvas group lets taps through", object.Path());
    return false;
  }
  if (!button->IsInteractable()) {
    Log().warn("press {}: the button is not interactable", object.Path());
    return false;
  }
  button->onClick.Invoke();
  return true;
}

}  // namespace engine
