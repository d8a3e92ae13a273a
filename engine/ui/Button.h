#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class GameObject;

// Clickable: a tap whose top-most hit graphic belongs to this object or one below it clicks it (see UiInput).
// It clicks only while interactable: its own flag, enabled and active, and every canvas group above it
// interactable.
class Button : public Component {
 public:
  UiEvent onClick;
  UiEvent onPointerDown;  // the finger went down on it (touch areas act on the press, not the release)

  [[nodiscard]] bool interactable() const { return interactable_; }
  void SetInteractable(bool value) { interactable_ = value; }
  [[nodiscard]] bool IsInteractable() const;

  // Clicks when interactable; answers whether it did.
  bool Click();

  // A script's tap on the button of `object`: clicks it when it has one that is interactable and that taps
  // can reach (no canvas group above stops raycasts). Logs why not otherwise.
  static bool Press(GameObject& object);

 private:
  bool interactable_ = true;
};

}  // namespace engine
