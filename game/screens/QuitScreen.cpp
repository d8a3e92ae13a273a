/*
 * Shows the close-game screen when the player asks to quit, then saves and ends the app. If a
 * cloud sync is running after the save, a loading panel goes up and a routine delays the exit
 * until the sync is over. Once m_ReadyToClose is set, opening, closing and pressing the button
 * again have no effect.
 */
#include "game/screens/QuitScreen.h"

#include "engine/core/World.h"
#include "game/core/CEventManager.h"
#include "game/core/CGameManager.h"
#include "game/core/GameInstance.h"

void QuitScreen::Start() {
  if (m_ScreenGroup != nullptr) m_ScreenGroup->SetActive(false);
}

void QuitScreen::OnEnable() { CEventManager::AddListener(this, &QuitScreen::OnPlayerQuiting); }

void QuitScreen::OnDisable() { CEventManager::RemoveListener(this, &QuitScreen::OnPlayerQuiting); }

void QuitScreen::OnPlayerQuiting(const CEventPlayer_PlayerQuiting& /*evt*/) { OpenScreen(); }

void QuitScreen::OpenScreen() {
  if (m_ReadyToClose) return;
  if (m_ScreenGroup != nullptr) m_ScreenGroup->SetActive(true);
  CGameManager::OpenCloseGameScreen();
}

void QuitScreen::CloseScreen() {
  if (m_ReadyToClose) return;
  if (m_ScreenGroup != nullptr) m_ScreenGroup->SetActive(false);
  CGameManager::ExitCloseGameScreen();
}

void QuitScreen::PressCloseGameButton() {
  if (m_ReadyToClose) return;
  // The save comes before the sync flag is read, so a sync that it starts right away is waited for
  // too.
  if (CGameManager* manager = CGameManager::S().m_Instance) manager->SaveGameData(true);
  if (GameInstance::S().m_IsSyncingToCloud) {
    if (m_LoadingScreenGroup != nullptr) m_LoadingScreenGroup->SetActive(true);
    m_ReadyToClose = true;
    StartRoutine(QuitWhenSynced());
    return;
  }
  if (m_LoadingScreenGroup != nullptr) m_LoadingScreenGroup->SetActive(false);
  m_ReadyToClose = true;
  world().Quit();
}

// Looks at the sync flag every 0.2 seconds and quits at the first look that finds it cleared.
engine::Routine QuitScreen::QuitWhenSynced() {
  while (GameInstance::S().m_IsSyncingToCloud) co_await engine::Wait{0.2f};
  world().Quit();
}
