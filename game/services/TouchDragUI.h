#pragma once

#include "engine/core/Component.h"
#include "game/core/events/InputEvents.h"

namespace engine {
class GameObject;
}

// The drag indicator: a start icon at the touch point, a current-position icon and a line between them, shown
// while a touch on the touch area lasts.
class TouchDragUI final : public engine::Component {
 public:
  engine::GameObject* m_StartIcon = nullptr;
  engine::GameObject* m_CurrentIcon = nullptr;
  engine::GameObject* m_Line = nullptr;

  [[nodiscard]] bool IsShown() const { return m_IsShown; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Show(bool isShown);
  void OnTouchScreen(const CEventPlayer_TouchScreen& evt);
  void OnTouchReleased(const CEventPlayer_TouchReleased& evt);

  bool m_IsShown = false;
};
