/*
 * Opens a quit confirmation on the back key and closes the app some seconds after the player
 * agrees. While the confirmation is up the menu pages cannot be swiped; closing it unlocks them
 * again.
 */
#include "game/screens/QuitGameScreen.h"

#include "engine/core/World.h"
#include "game/core/CEventManager.h"
#include "game/core/GameInstance.h"
#include "game/core/events/FlowEvents.h"
#include "game/services/SoundManager.h"

void QuitGameScreen::Start() {
  if (m_ScreenGroup != nullptr) m_ScreenGroup->SetActive(false);
}

void QuitGameScreen::OnEnable() { CEventManager::AddListener(this, &QuitGameScreen::OnPressBackButton); }

void QuitGameScreen::OnDisable() { CEventManager::RemoveListener(this, &QuitGameScreen::OnPressBackButton); }

void QuitGameScreen::OnPressBackButton(const CEventPlayer_OnPressBackButton& evt) {
  // Back at the main menu opens the closed screen, back elsewhere closes the open one; the other
  // two combinations do nothing.
  if (evt.m_IsAtMainMenu && !m_IsScreenOpen) OpenScreen();
  else if (!evt.m_IsAtMainMenu && m_IsScreenOpen) CloseScreen();
}

void QuitGameScreen::OpenScreen() {
  SoundManager::GenericMenuOpen();
  if (m_ScreenGroup != nullptr) m_ScreenGroup->SetActive(true);
  GameInstance::S().m_CanDragMainMenuSlider = false;
  m_IsScreenOpen = true;
}

void QuitGameScreen::CloseScreen() {
  SoundManager::GenericConfirm();
  if (m_ScreenGroup != nullptr) m_ScreenGroup->SetActive(false);
  GameInstance::S().m_CanDragMainMenuSlider = true;
  m_IsScreenOpen = false;
}

void QuitGameScreen::OnPressQuitGame() {
  // A second press would queue another save and start another quit timer.
  if (m_IsQuitting) return;
  m_IsQuitting = true;
  SoundManager::GenericConfirm();
  // The save request is only queued here, so the app has to keep running for m_QuitDelay to let it
  // be handled.
  CEventManager::Queue<CEventPlayer_ForceCloudSave>();
  After(m_QuitDelay, [this] { world().Quit(); });
}
