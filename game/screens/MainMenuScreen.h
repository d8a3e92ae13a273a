#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/core/events/CardEvents.h"
#include "game/core/events/ServerEvents.h"

namespace engine {
class Text;
}

// One page of the main menu: knows whether it is the page in view, and shows the shop's name.
class MainMenuScreen final : public engine::Component {
 public:
  engine::GameObject* m_PageObject = nullptr;  // the page this screen stands for
  engine::Text* m_PlayerNameText = nullptr;     // optional
  bool m_IsScreenOpen = false;

  // Opens the game's store page.
  void GoToStoreLink();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnFinishBackendDataLoading(const CServerEvent_FinishBackendDataLoading& evt);
  void OnMainMenuSliderUpdated(const CEventPlayer_MainMenuSliderUpdated& evt);

  bool m_IsInitialized = false;
};
