/*
 * Asks a player who has finished the tutorial for a shop name. Closing the offline report leads to
 * CheckShowScreen, which skips players already named and otherwise may call OpenScreen.
 * PlayerRenameUI does the editing and sending; confirm asks once more, and yes runs CloseScreen,
 * which checks the stored name and queues CEventPlayer_OnCloseRenameShopScreen. The same event is
 * queued when there is no connection, so the flow goes on either way.
 */
#include "game/online/StartPlayerNameScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Text.h"
#include "game/cards/StreamingChatScreen.h"
#include "game/collection/CollectionSound.h"
#include "game/core/CEventManager.h"
#include "game/core/GameInstance.h"
#include "game/core/Localize.h"
#include "game/core/events/CardEvents.h"
#include "game/core/events/FlowEvents.h"
#include "game/core/events/ServerEvents.h"
#include "game/online/BackendLogin.h"
#include "game/online/PlayerNameRules.h"
#include "game/online/PlayerRenameUI.h"
#include "game/player/CPlayerData.h"

namespace {

// Scene fields may be left unset, so a null object is skipped.
void SetActive(engine::GameObject* object, bool active) {
  if (object != nullptr) object->SetActive(active);
}

}  // namespace

void StartPlayerNameScreen::OnEnable() {
  // Each listener added here has its match in OnDisable; a new one needs both.
  CEventManager::AddListener<CEventPlayer_GameDataFinishLoaded>(this, &StartPlayerNameScreen::OnGameDataFinishLoaded);
  CEventManager::AddListener<CEventPlayer_OnCloseOfflineReportScreen>(this,
                                                                      &StartPlayerNameScreen::OnCloseOfflineReportScreen);
  CEventManager::AddListener<CServerEvent_LoginFailed>(this, &StartPlayerNameScreen::OnLoginFailed);
  CEventManager::AddListener<CServerEvent_UpdateDisplayNameStatus>(this,
                                                                   &StartPlayerNameScreen::OnUpdateDisplayNameStatus);
  CEventManager::AddListener<CEventPlayer_OnPressBackButton>(this, &StartPlayerNameScreen::OnPressBackButton);
}

void StartPlayerNameScreen::OnDisable() {
  CEventManager::RemoveListener<CEventPlayer_GameDataFinishLoaded>(this,
                                                                   &StartPlayerNameScreen::OnGameDataFinishLoaded);
  CEventManager::RemoveListener<CEventPlayer_OnCloseOfflineReportScreen>(
      this, &StartPlayerNameScreen::OnCloseOfflineReportScreen);
  CEventManager::RemoveListener<CServerEvent_LoginFailed>(this, &StartPlayerNameScreen::OnLoginFailed);
  CEventManager::RemoveListener<CServerEvent_UpdateDisplayNameStatus>(
      this, &StartPlayerNameScreen::OnUpdateDisplayNameStatus);
  CEventManager::RemoveListener<CEventPlayer_OnPressBackButton>(this, &StartPlayerNameScreen::OnPressBackButton);
}

void StartPlayerNameScreen::Update() {
  // Repeated on every update, so the slider stays locked even if other code frees it while the
  // screen is open.
  if (m_IsScreenOpen) GameInstance::S().m_CanDragMainMenuSlider = false;
}

void StartPlayerNameScreen::OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded& /*evt*/) {
  if (!engine::Prefs::Current().HasKey("SignInMethod")) {
    GameInstance::S().m_PromptNewPlayerScreen = true;
    CheckShowScreen(true);
  } else {
    GameInstance::S().m_PromptNewPlayerScreen = false;
  }
}

void StartPlayerNameScreen::OnLoginFailed(const CServerEvent_LoginFailed& /*evt*/) { CheckShowScreen(true); }

void StartPlayerNameScreen::OnCloseOfflineReportScreen(const CEventPlayer_OnCloseOfflineReportScreen& /*evt*/) {
  CheckShowScreen(false);
}

void StartPlayerNameScreen::CheckShowScreen(bool isLoginFailed) {
  if (!CPlayerData::S().m_HasFinishedTutorial) return;
  // With true the call only logs; opening or hiding the screen is left to the call from
  // OnCloseOfflineReportScreen, which passes false.
  if (isLoginFailed) {
    engine::Log().info("Show login failed screen");
    return;
  }
  // A valid stored name needs no screen: the flags are set as after a successful rename and the
  // group is hidden.
  if (PlayerNameRules::IsValidName(CPlayerData::S().m_PlayerName)) {
    RefreshChannelName();
    m_IsUpdateNameSuccess = true;
    GameInstance::S().m_PromptNewPlayerScreen = false;
    SetActive(m_ScreenGroup, false);
    return;
  }
  // Where the sign-in path needs an account first, naming waits until there is one.
  const engine::RuntimePlatform platform = world().App().platform;
  const bool waitsForSignIn =
      platform == engine::RuntimePlatform::Android || platform == engine::RuntimePlatform::Desktop;
  // On Android and desktop the screen stays away until the login is valid; other platforms go
  // straight to OpenScreen.
  if (waitsForSignIn && !BackendLogin::PlayerLoginIsValid()) return;
  OpenScreen();
}

void StartPlayerNameScreen::OpenScreen() {
  if (!GameInstance::S().m_IsOnline) {
    // Without a connection the name could not be checked: the tutorial goes on without one.
    CEventManager::Queue<CEventPlayer_OnCloseRenameShopScreen>();
    return;
  }
  // From here Update holds the menu slider until CloseScreen lets it go.
  m_IsScreenOpen = true;
  BackendLogin::TestConnectionValid();
  // The screen starts without the confirmation, whatever an earlier visit left.
  SetActive(m_ConfirmGroup, false);
  SetActive(m_ScreenGroup, true);
}

// Only shows the name for a last look; whether it is usable is checked in CloseScreen, after yes.
void StartPlayerNameScreen::OnPressConfirmName() {
  CollectionSound::Confirm();
  if (m_ConfirmName != nullptr) m_ConfirmName->SetText(CPlayerData::GetPlayerName(true));
  SetActive(m_ConfirmGroup, true);
}

void StartPlayerNameScreen::OnPressConfirmScreenYes() {
  CollectionSound::Confirm();
  SetActive(m_ConfirmGroup, false);
  CloseScreen();
}

void StartPlayerNameScreen::OnPressConfirmScreenNo() {
  CollectionSound::Cancel();
  SetActive(m_ConfirmGroup, false);
}

void StartPlayerNameScreen::CloseScreen() {
  // Cleared along with the lock, as Update would otherwise lock the slider again on its next run.
  m_IsScreenOpen = false;
  GameInstance::S().m_CanDragMainMenuSlider = true;
  // An unusable stored name keeps the group up and queues no close event. The rename field sends a
  // random name, which is stored once the backend answers, and the player can then confirm again.
  if (!PlayerNameRules::IsValidName(CPlayerData::S().m_PlayerName)) {
    engine::Log().info("Invalid name");
    if (m_RenameUI != nullptr) m_RenameUI->GenerateRandomName();
    return;
  }
  CEventManager::Queue<CEventPlayer_OnCloseRenameShopScreen>();
  SetActive(m_ScreenGroup, false);
  RefreshChannelName();
  UpdateStoreName();
}

// The shop must have a name before the game goes on, so the back key cannot leave this screen: it steps back
// out of the confirmation, and otherwise says what the screen needs (unless the keyboard is taking the key).
void StartPlayerNameScreen::OnPressBackButton(const CEventPlayer_OnPressBackButton& evt) {
  if (evt.m_IsAtMainMenu || !m_IsScreenOpen) return;
  // With the confirmation up, back gives the same answer as no.
  if (m_ConfirmGroup != nullptr && m_ConfirmGroup->activeSelf()) {
    OnPressConfirmScreenNo();
    return;
  }
  // m_WaitingInput also covers the wait for the backend after typing, so no hint appears then
  // either.
  if (m_RenameUI == nullptr || m_RenameUI->m_WaitingInput || m_RenameUI->m_ErrorText == nullptr) return;
  CollectionSound::Cancel();
  m_RenameUI->m_ErrorText->SetText(Localize("Name your shop, then press Confirm"));
  m_RenameUI->m_ErrorText->gameObject().SetActive(true);
}

void StartPlayerNameScreen::UpdateStoreName() {
  for (engine::Text* text : m_NameTextUpdateList)
    if (text != nullptr) text->SetText(CPlayerData::PlayerName());
}

void StartPlayerNameScreen::RefreshChannelName() {
  // The scene's own reference comes first and the shared instance is the fallback; both may be
  // missing.
  StreamingChatScreen* chat = m_StreamingChatScreen != nullptr ? m_StreamingChatScreen : StreamingChatScreen::Instance();
  if (chat != nullptr) chat->UpdateChannelName();
}

void StartPlayerNameScreen::OnUpdateDisplayNameStatus(const CServerEvent_UpdateDisplayNameStatus& evt) {
  // PlayerRenameUI drops its listener after one answer, but this one stays, so the flag follows
  // the latest answer, including one for a name sent again with a number.
  m_IsUpdateNameSuccess = evt.m_IsSuccess;
  RefreshChannelName();
}

nlohmann::json StartPlayerNameScreen::Dump() const {
  const engine::Text* error = m_RenameUI != nullptr ? m_RenameUI->m_ErrorText : nullptr;
  // Hiding the error leaves its text in place, so the text is reported only while it is visible.
  const bool errorShown = error != nullptr && error->gameObject().activeInHierarchy();
  // Missing scene parts read as false or empty text, so the dump has the same keys whatever the
  // scene holds.
  return {{"open", m_IsScreenOpen},
          {"error", errorShown ? error->text() : std::string()},
          {"fieldName", m_RenameUI != nullptr && m_RenameUI->m_NameText != nullptr ? m_RenameUI->m_NameText->text()
                                                                                 : std::string()},
          {"shown", m_ScreenGroup != nullptr && m_ScreenGroup->activeSelf()},
          {"confirmShown", m_ConfirmGroup != nullptr && m_ConfirmGroup->activeSelf()},
          {"updateNameSuccess", m_IsUpdateNameSuccess},
          {"playerName", CPlayerData::PlayerName()},
          {"confirmName", m_ConfirmName != nullptr ? m_ConfirmName->text() : std::string()}};
}
