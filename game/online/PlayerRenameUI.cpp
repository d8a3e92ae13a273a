/*
 * Takes a new shop name from the keyboard to the backend and stores it. A press opens the
 * keyboard, the typed text is checked, and SendAndWait sends it and listens for the answer;
 * GenerateRandomName enters at that last step with a name of its own. m_UpdatedName carries the
 * name between the steps, while m_WaitingInput and the updating sign block a second press during
 * an edit.
 */
#include "game/online/PlayerRenameUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/cards/StreamingChatScreen.h"
#include "game/cards/Text_SO.h"
#include "game/core/CEventManager.h"
#include "game/core/Localize.h"
#include "game/core/events/FlowEvents.h"
#include "game/core/events/InputEvents.h"
#include "game/core/events/ServerEvents.h"
#include "game/online/BackendLogin.h"
#include "game/screens/TouchKeyboardManager.h"
#include "game/online/PlayerNameRules.h"
#include "game/player/CPlayerData.h"

namespace {

// The chat screen may not exist, and then there is nothing to refresh.
void RefreshChannelName() {
  if (auto* chat = StreamingChatScreen::Instance()) chat->UpdateChannelName();
}

}  // namespace

void PlayerRenameUI::OnEnable() {
  CEventManager::AddListener<CEventPlayer_GameDataFinishLoaded>(this, &PlayerRenameUI::OnGameDataFinishLoaded);
  // OnDisable leaves the sign as it was, and a sign left on would block the edit button.
  if (m_UpdatingText != nullptr) m_UpdatingText->SetActive(false);
}

void PlayerRenameUI::OnDisable() {
  CEventManager::RemoveListener<CEventPlayer_GameDataFinishLoaded>(this, &PlayerRenameUI::OnGameDataFinishLoaded);
  CEventManager::RemoveListener<CEventPlayer_WaitForKeyboardInput>(this, &PlayerRenameUI::OnKeyboardInput);
  CEventManager::RemoveListener<CServerEvent_UpdateDisplayNameStatus>(this,
                                                                      &PlayerRenameUI::OnUpdateDisplayNameStatus);
  // A pending input or answer is forgotten with the listeners, so the button works again when shown.
  m_WaitingInput = false;
  if (m_ErrorText != nullptr) m_ErrorText->gameObject().SetActive(false);
}

void PlayerRenameUI::OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded& /*evt*/) {
  if (m_NameText != nullptr) m_NameText->SetText(CPlayerData::PlayerName());
}

void PlayerRenameUI::ShowError(const std::string& text) {
  if (m_ErrorText == nullptr) return;
  m_ErrorText->SetText(text);
  m_ErrorText->gameObject().SetActive(true);
}

void PlayerRenameUI::OnEditNameButtonPress() {
  if ((m_UpdatingText != nullptr && m_UpdatingText->activeSelf()) || m_WaitingInput) return;
  engine::Log().info("OnEditNameButtonPress");
  // Set before the keyboard is asked for and cleared on each way out: no keyboard, a refused text,
  // the backend's answer or OnDisable.
  m_WaitingInput = true;
  if (m_ErrorText != nullptr) m_ErrorText->gameObject().SetActive(false);
  if (TouchKeyboardManager::StartInput(m_UpdatedName, PlayerNameRules::kMaxLength, false, true)) {
    CEventManager::AddListener<CEventPlayer_WaitForKeyboardInput>(this, &PlayerRenameUI::OnKeyboardInput);
  } else {
    m_WaitingInput = false;  // no keyboard came up: nothing will answer
  }
}

void PlayerRenameUI::OnKeyboardInput(const CEventPlayer_WaitForKeyboardInput& evt) {
  CEventManager::RemoveListener<CEventPlayer_WaitForKeyboardInput>(this, &PlayerRenameUI::OnKeyboardInput);
  const std::string error = PlayerNameRules::InputError(evt.m_Text);
  // Blank text, or a name under three letters, ends here: nothing is sent and m_UpdatedName keeps
  // its earlier value.
  if (!error.empty()) {
    m_WaitingInput = false;
    ShowError(Localize(error));
    return;
  }
  if (m_UpdatingText != nullptr) m_UpdatingText->SetActive(true);
  m_UpdatedName = evt.m_Text;
  SendAndWait(m_UpdatedName);
}

void PlayerRenameUI::SendAndWait(const std::string& name) {
  BackendLogin::UpdateUserDisplayName(name);
  CEventManager::AddListener<CServerEvent_UpdateDisplayNameStatus>(this, &PlayerRenameUI::OnUpdateDisplayNameStatus);
}

void PlayerRenameUI::OnUpdateDisplayNameStatus(const CServerEvent_UpdateDisplayNameStatus& evt) {
  m_WaitingInput = false;
  if (m_UpdatingText != nullptr) m_UpdatingText->SetActive(false);
  // Removed before the name is sent again below, so the second answer is not handled here and
  // cannot add another number.
  CEventManager::RemoveListener<CServerEvent_UpdateDisplayNameStatus>(this,
                                                                      &PlayerRenameUI::OnUpdateDisplayNameStatus);
  if (evt.m_IsSuccess) {
    if (m_ErrorText != nullptr) m_ErrorText->gameObject().SetActive(false);
    if (m_NameText != nullptr) m_NameText->SetText(m_UpdatedName);
    // An accepted name is stored only now, after the backend's answer.
    CPlayerData::SetPlayerName(m_UpdatedName);
  } else {
    // A refused "Shop" becomes, say, "Shop417", which is sent and stored at once without waiting
    // for another answer.
    m_UpdatedName += std::to_string(world().Rng().Range(0, 1000));
    if (m_NameText != nullptr) m_NameText->SetText(m_UpdatedName);
    BackendLogin::UpdateUserDisplayName(m_UpdatedName);
    CPlayerData::SetPlayerName(m_UpdatedName);
    ShowError(PlayerNameRules::kInUse);
  }
  // Both branches have stored a name by now, so the chat can pick up the new one.
  RefreshChannelName();
}

void PlayerRenameUI::GenerateRandomName() {
  // The random name is only shown and sent here; CPlayerData gets it when the answer comes.
  m_UpdatedName = Text_SO::Current().GetRandomName();
  if (m_NameText != nullptr) m_NameText->SetText(m_UpdatedName);
  ShowError(PlayerNameRules::kInvalid);
  SendAndWait(m_UpdatedName);
}
