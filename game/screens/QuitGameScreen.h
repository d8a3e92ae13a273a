#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/core/events/CardEvents.h"

// The quit confirmation the back key opens at the main menu: quitting saves locally and to the cloud first.
class QuitGameScreen final : public engine::Component {
 public:
  engine::GameObject* m_ScreenGroup = nullptr;
  bool m_IsScreenOpen = false;
  float m_QuitDelay = 5.0f;  // seconds for the saves to go out before the app closes

  void OpenScreen();
  void CloseScreen();
  void OnPressQuitGame();

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnPressBackButton(const CEventPlayer_OnPressBackButton& evt);
  bool m_IsQuitting = false;
};
