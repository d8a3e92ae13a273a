/*
 * Unlocks swiping between the menu pages once the backend data is in, and keeps the bottom
 * buttons' notification flags in step with the bar on screen. The load event is heard only between
 * OnEnable and OnDisable. The flags live in CPlayerData, from where MainMenuSlider paints the
 * whole bar again after a load.
 */
#include "game/screens/MainMenuGameMode.h"

#include "engine/core/World.h"
#include "game/core/CEventManager.h"
#include "game/core/CGameManager.h"
#include "game/core/GameInstance.h"
#include "game/online/BackendLogin.h"
#include "game/player/CPlayerData.h"
#include "game/screens/DynamicHorizontalLayout.h"
#include "game/services/GameServiceManager.h"

void MainMenuGameMode::Start() {
  if (BackendLogin::S().m_IsRestarting)
    if (GameServiceManager* services = GameServiceManager::Instance()) services->GameServiceCheck();
}

void MainMenuGameMode::OnEnable() { CEventManager::AddListener(this, &MainMenuGameMode::OnFinishBackendDataLoading); }

void MainMenuGameMode::OnDisable() { CEventManager::RemoveListener(this, &MainMenuGameMode::OnFinishBackendDataLoading); }

void MainMenuGameMode::OnFinishBackendDataLoading(const CServerEvent_FinishBackendDataLoading& /*evt*/) {
  // A repeated event is dropped only if one was handled before and the login reports all data as
  // loaded; otherwise dragging is unlocked again.
  if (m_IsInitialized && BackendLogin::S().m_FinishedAllDataLoading) return;
  m_IsInitialized = true;
  GameInstance::S().m_CanDragMainMenuSlider = true;
}

void MainMenuGameMode::ShowBottomNotification(int screenIndex, bool isShow, int index) {
  auto& flags = CPlayerData::S().m_ShowBottomButtonNotification;
  if (screenIndex < 0) return;
  // The list grows on demand: index 4 on a list of 2 makes it 5 long, the new entries false.
  if (static_cast<size_t>(screenIndex) >= flags.size()) flags.resize(static_cast<size_t>(screenIndex) + 1, false);
  flags[static_cast<size_t>(screenIndex)] = isShow;
  // Being static, the method has to look up the live menu itself; with none present the flag is
  // still stored.
  for (auto* mode : engine::World::Require().FindComponents<MainMenuGameMode>())
    if (mode->m_BtmLayout != nullptr) mode->m_BtmLayout->SetHighlightBottomButton(screenIndex, isShow, index);
}

void MainMenuGameMode::DebugTestRestartGame() { CGameManager::RestartGame(); }
