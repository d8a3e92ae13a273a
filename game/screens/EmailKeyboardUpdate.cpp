/*
 * Asks for a line of keyboard text and hands a non-empty answer to the text field and the mail
 * screen, listening for one answer per request.
 */
#include "game/screens/EmailKeyboardUpdate.h"

#include "engine/ui/Text.h"
#include "game/core/CEventManager.h"
#include "game/screens/MailingListScreen.h"
#include "game/screens/TouchKeyboardManager.h"

// Drops a request still waiting for its answer, so a disabled field does not react to text typed
// later.
void EmailKeyboardUpdate::OnDisable() {
  CEventManager::RemoveListener(this, &EmailKeyboardUpdate::OnKeyboardInput);
}

void EmailKeyboardUpdate::OnEditEmailButtonPress() {
  if (!TouchKeyboardManager::StartInput("", 50, false, false)) return;
  CEventManager::AddListener(this, &EmailKeyboardUpdate::OnKeyboardInput);
}

void EmailKeyboardUpdate::OnKeyboardInput(const CEventPlayer_WaitForKeyboardInput& evt) {
  CEventManager::RemoveListener(this, &EmailKeyboardUpdate::OnKeyboardInput);
  if (evt.m_Text.empty()) return;  // cancelled
  if (m_NameText != nullptr) m_NameText->SetText(evt.m_Text);
  if (m_MailScreen != nullptr) m_MailScreen->UpdateEmail(evt.m_Text);
}
