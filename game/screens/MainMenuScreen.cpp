/*
 * Keeps one menu page up to date from two events: the end of backend loading fills in the player's
 * name, and a slider update tells the page whether it is in view. Both are heard only while the
 * component is enabled.
 */
#include "game/screens/MainMenuScreen.h"

#include "engine/ui/Text.h"
#include "game/core/CEventManager.h"
#include "game/core/CGameManager.h"
#include "game/online/BackendLogin.h"
#include "game/player/CPlayerData.h"

void MainMenuScreen::OnEnable() {
  CEventManager::AddListener(this, &MainMenuScreen::OnFinishBackendDataLoading);
  CEventManager::AddListener(this, &MainMenuScreen::OnMainMenuSliderUpdated);
}

void MainMenuScreen::OnDisable() {
  CEventManager::RemoveListener(this, &MainMenuScreen::OnFinishBackendDataLoading);
  CEventManager::RemoveListener(this, &MainMenuScreen::OnMainMenuSliderUpdated);
}

void MainMenuScreen::OnFinishBackendDataLoading(const CServerEvent_FinishBackendDataLoading& /*evt*/) {
  if (m_IsInitialized && BackendLogin::S().m_FinishedAllDataLoading) return;
  m_IsInitialized = true;
  if (m_PlayerNameText == nullptr) return;
  const std::string name = CPlayerData::PlayerName();
  // A player without a name is shown as "Tamer".
  m_PlayerNameText->SetText(name.empty() ? "Tamer" : name);
}

void MainMenuScreen::OnMainMenuSliderUpdated(const CEventPlayer_MainMenuSliderUpdated& evt) {
  // The event carries the page now in focus, so the same event that opens one page marks the
  // others as closed.
  m_IsScreenOpen = evt.m_CurrentScreen == m_PageObject;
}

void MainMenuScreen::GoToStoreLink() {
  if (CGameManager* manager = CGameManager::S().m_Instance) manager->GoToStoreLink();
}
