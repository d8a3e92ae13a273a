#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/core/events/FlowEvents.h"

// The close-game screen the escape key opens: it saves, waits for a cloud save in progress, then quits.
class QuitScreen final : public engine::Component {
 public:
  engine::GameObject* m_ScreenGroup = nullptr;
  engine::GameObject* m_LoadingScreenGroup = nullptr;
  bool m_ReadyToClose = false;  // closing has begun

  void OpenScreen();
  void CloseScreen();
  void PressCloseGameButton();
  [[nodiscard]] bool IsOpen() const { return m_ScreenGroup != nullptr && m_ScreenGroup->activeSelf(); }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnPlayerQuiting(const CEventPlayer_PlayerQuiting& evt);
  engine::Routine QuitWhenSynced();
};
