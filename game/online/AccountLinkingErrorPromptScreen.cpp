/*
 * Shows the device prompt when the backend reports a device that is already linked, and blocks
 * dragging of the main menu slider while it is up. Force link, cancel and the back button all end
 * in CloseScreen, which hides both groups and allows dragging again. Only force link calls the
 * backend first.
 */
#include "game/online/AccountLinkingErrorPromptScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/core/CEventManager.h"
#include "game/core/GameInstance.h"
#include "game/online/BackendLogin.h"
#include "game/services/SoundManager.h"

namespace {

void Show(engine::GameObject* group, bool shown) {
  if (group != nullptr) group->SetActive(shown);
}

}  // namespace

void AccountLinkingErrorPromptScreen::OnEnable() {
  // The event type is deduced from the handler's parameter, so changing a handler's signature
  // changes what it listens for.
  CEventManager::AddListener(this, &AccountLinkingErrorPromptScreen::OnDeviceAlreadyLinkedPrompt);
  CEventManager::AddListener(this, &AccountLinkingErrorPromptScreen::OnPressBackButton);
}

void AccountLinkingErrorPromptScreen::OnDisable() {
  CEventManager::RemoveListener(this, &AccountLinkingErrorPromptScreen::OnDeviceAlreadyLinkedPrompt);
  CEventManager::RemoveListener(this, &AccountLinkingErrorPromptScreen::OnPressBackButton);
}

bool AccountLinkingErrorPromptScreen::IsOpen() const {
  return (m_DevicePromptGrp != nullptr && m_DevicePromptGrp->activeSelf()) ||
         (m_GameServicePromptGrp != nullptr && m_GameServicePromptGrp->activeSelf());
}

void AccountLinkingErrorPromptScreen::OnDeviceAlreadyLinkedPrompt(const CServerEvent_DeviceAlreadyLinkedPrompt&) {
  Show(m_DevicePromptGrp, true);
  GameInstance::S().m_CanDragMainMenuSlider = false;
  SoundManager::GenericMenuOpen();
}

void AccountLinkingErrorPromptScreen::OnPressForceLink() {
  switch (world().App().platform) {
    case engine::RuntimePlatform::Android:
      BackendLogin::ForceLinkAndroidDevice();
      break;
    case engine::RuntimePlatform::IPhonePlayer:
      BackendLogin::ForceLinkIOSDevice();
      break;
    case engine::RuntimePlatform::Desktop:
      break;  // a desktop signs in by its own id and has no device id to move
  }
  // Closes without waiting for the answer; if the forced link is refused with code 1118, the
  // prompt event is queued again and reopens it.
  CloseScreen();
}

void AccountLinkingErrorPromptScreen::OnPressCancel() { CloseScreen(); }

void AccountLinkingErrorPromptScreen::CloseScreen() {
  SoundManager::GenericMenuClose();
  Show(m_DevicePromptGrp, false);
  Show(m_GameServicePromptGrp, false);
  GameInstance::S().m_CanDragMainMenuSlider = true;
}

void AccountLinkingErrorPromptScreen::OnPressBackButton(const CEventPlayer_OnPressBackButton& evt) {
  // Without the IsOpen test, a back press elsewhere would play the closing sound and re-enable
  // slider dragging.
  if (!evt.m_IsAtMainMenu && IsOpen()) CloseScreen();
}
