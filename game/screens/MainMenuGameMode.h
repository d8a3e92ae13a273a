#pragma once

#include "engine/core/Component.h"
#include "game/core/events/ServerEvents.h"

class DynamicHorizontalLayout;

// Glues the main menu to the loading flow: the pages may be swiped once the backend data is in.
class MainMenuGameMode final : public engine::Component {
 public:
  DynamicHorizontalLayout* m_BtmLayout = nullptr;  // scene reference
  bool m_IsInitialized = false;

  // Stores whether page `screenIndex`'s bottom button shows its notification, and shows it (special index for
  // button 0's badges). Called by the backend client.
  static void ShowBottomNotification(int screenIndex, bool isShow, int index);
  // A developer button: restarts the game as a logout does.
  static void DebugTestRestartGame();

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnFinishBackendDataLoading(const CServerEvent_FinishBackendDataLoading& evt);
};
