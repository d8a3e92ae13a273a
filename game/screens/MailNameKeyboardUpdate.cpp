/*
 * Shows the player's name in the field once the game data is loaded, then lets the keyboard
 * replace it, passing a non-empty answer on to the mail screen.
 */
#include "game/screens/MailNameKeyboardUpdate.h"

#include "engine/ui/Text.h"
#include "game/core/CEventManager.h"
#include "game/player/CPlayerData.h"
#include "game/screens/MailingListScreen.h"
#include "game/screens/TouchKeyboardManager.h"

void MailNameKeyboardUpdate::OnEnable() {
  CEventManager::AddListener(this, &MailNameKeyboardUpdate::OnGameDataFinishLoaded);
}

// The keyboard listener is removed too, since a request may still be open when the field is
// disabled.
void MailNameKeyboardUpdate::OnDisable() {
  CEventManager::RemoveListener(this, &MailNameKeyboardUpdate::OnGameDataFinishLoaded);
  CEventManager::RemoveListener(this, &MailNameKeyboardUpdate::OnKeyboardInput);
}

void MailNameKeyboardUpdate::OnEditNameButtonPress() {
  // Listens only if the keyboard request was accepted; otherwise an answer meant for another field
  // could land here.
  if (!TouchKeyboardManager::StartInput("", 30, false, true)) return;
  CEventManager::AddListener(this, &MailNameKeyboardUpdate::OnKeyboardInput);
}

void MailNameKeyboardUpdate::OnKeyboardInput(const CEventPlayer_WaitForKeyboardInput& evt) {
  CEventManager::RemoveListener(this, &MailNameKeyboardUpdate::OnKeyboardInput);
  if (evt.m_Text.empty()) return;  // cancelled
  if (m_NameText != nullptr) m_NameText->SetText(evt.m_Text);
  if (m_MailScreen != nullptr) m_MailScreen->UpdateName(evt.m_Text);
}

// Changes only the displayed text; the mail screen reads the player's name itself when it opens.
void MailNameKeyboardUpdate::OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded& /*evt*/) {
  if (m_NameText != nullptr) m_NameText->SetText(CPlayerData::PlayerName());
}
