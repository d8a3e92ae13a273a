/*
 * Runs the settings panel: presses change fields in CPlayerData, and the check marks, sliders and
 * sub-panels are set to match. Opening the panel redraws it from the player data, so changes made
 * elsewhere show up then. Account deletion, game-service linking and renaming take two steps: a
 * press starts a request and registers a listener, and the answering event removes that listener
 * and carries on. Saves go to the local files through the game manager and then to the cloud. The
 * cheat actions do nothing unless IsCheatMode holds.
 */
#include "game/screens/Setting_UI.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/services/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/CEventManager.h"
#include "game/core/CGameManager.h"
#include "game/core/GameInstance.h"
#include "game/economy/CurrencyParticleSpawnerManager.h"
#include "game/online/BackendLogin.h"
#include "game/player/CPlayerData.h"
#include "game/player/CloudSaveData.h"
#include "game/screens/TouchKeyboardManager.h"
#include "game/services/GameServiceManager.h"
#include "game/services/PushNotificationManager.h"
#include "game/services/SliderUI.h"
#include "game/services/SoundManager.h"
#include "game/services/TouchManager.h"

namespace {

// Scene references may be unset, so the panels go through this helper instead of calling SetActive
// on a null pointer.
void Show(engine::GameObject* object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}

// A reference that is not set counts as hidden, which lets the back key's chain of checks skip it.
bool Shown(const engine::GameObject* object) { return object != nullptr && object->activeSelf(); }

// Makes the sound manager work out its volumes again after a change in the player data. With no
// sound manager the new value simply stays stored.
void EvaluateVolumes() {
  if (SoundManager* sound = SoundManager::Instance()) sound->EvaluateSoundVolume();
}

GameServiceManager* Services() { return GameServiceManager::Instance(); }

}  // namespace

// The match is exact and case-sensitive: "ChineseT" gives "zh-TW", while "chineset" falls through
// the table and gives an empty string.
std::string Setting_UI::LanguageCodeOf(const std::string& language) {
  static const std::pair<const char*, const char*> kTable[] = {
      {"English", "en"}, {"France", "fr"},     {"Germany", "de"},   {"Spanish", "es"}, {"ChineseT", "zh-TW"},
      {"ChineseS", "zh-CN"}, {"Korean", "ko"}, {"Japanese", "ja"},  {"Portuguese", "pt"}, {"Italian", "it"},
      {"Russian", "ru"}, {"Hindi", "hi"},      {"Thai", "th"},      {"Arabic", "ar"},  {"Dutch", "nl"}};
  for (const auto& [name, code] : kTable)
    if (language == name) return code;
  return "";
}

// With no game manager the answer is false, so the cheats stay off.
bool Setting_UI::IsCheatMode() const {
  const CGameManager* manager = CGameManager::S().m_Instance;
  return manager != nullptr && manager->IsDeveloperCheatMode();
}

// ---- lifecycle

void Setting_UI::Start() { Show(m_ScreenGroup, false); }

// These five stay registered for as long as the component is enabled. The listeners for server
// answers and keyboard input are added only when a request is made.
void Setting_UI::OnEnable() {
  CEventManager::AddListener(this, &Setting_UI::OnGameDataFinishLoaded);
  CEventManager::AddListener(this, &Setting_UI::OnGameServiceLoginSuccess);
  CEventManager::AddListener(this, &Setting_UI::OnTutorialFinished);
  CEventManager::AddListener(this, &Setting_UI::OnForceCloudSave);
  CEventManager::AddListener(this, &Setting_UI::OnPressBackButton);
}

void Setting_UI::OnDisable() {
  CEventManager::RemoveListener(this, &Setting_UI::OnGameDataFinishLoaded);
  CEventManager::RemoveListener(this, &Setting_UI::OnGameServiceLoginSuccess);
  CEventManager::RemoveListener(this, &Setting_UI::OnTutorialFinished);
  CEventManager::RemoveListener(this, &Setting_UI::OnForceCloudSave);
  CEventManager::RemoveListener(this, &Setting_UI::OnPressBackButton);
  // These three may still be waiting for an answer when the panel is disabled. Dropping them here
  // keeps a late answer from reaching a disabled component.
  CEventManager::RemoveListener(this, &Setting_UI::OnLinkGameServiceCallback);
  CEventManager::RemoveListener(this, &Setting_UI::OnDeleteAccountCallback);
  CEventManager::RemoveListener(this, &Setting_UI::OnKeyboardInput);
}

void Setting_UI::OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded& /*evt*/) { ApplyCheckMarks(); }

// The player data stores how far a volume is lowered, not the volume itself, so 0 is full volume
// and 1 is silence. A decrease of 0.25 puts the slider at 0.75 and hides the check mark, which
// shows only at exactly 0.
void Setting_UI::ApplyCheckMarks() {
  const auto& player = CPlayerData::S();
  Show(m_MusicButtonChecker, player.m_MusicVolumeDecrease == 0.0f);
  Show(m_SFXButtonChecker, player.m_SoundVolumeDecrease == 0.0f);
  Show(m_NotificationButtonChecker, player.m_EnablePushNotification);
  Show(m_OffsetTopUIChecker, player.m_EnableTopUIOffset);
  if (m_MusicSlider != nullptr) m_MusicSlider->SetSliderPosByPercent(1.0f - player.m_MusicVolumeDecrease);
  if (m_SFXSlider != nullptr) m_SFXSlider->SetSliderPosByPercent(1.0f - player.m_SoundVolumeDecrease);
}

// ---- opening and closing

void Setting_UI::OpenScreen() {
  // Dragging the main menu is blocked while the panel is open; CloseScreen gives it back, so the
  // two must stay paired.
  GameInstance::S().m_CanDragMainMenuSlider = false;
  SoundManager::GenericMenuOpen();
  Show(m_ScreenGroup, true);
  if (m_NameText != nullptr) m_NameText->SetText(CPlayerData::PlayerName());
  if (m_VersionText != nullptr)
    m_VersionText->SetText(engine::Localization::Of(world()).Translate("Version") + " " + world().App().version);
  const GameServiceManager* services = Services();
  // A missing service manager is shown the same way as a player who is not signed in.
  ShowConnected(services != nullptr && services->IsAuthenticated());
  Show(m_GooglePlayButton, true);
  Show(m_AndroidDeleteAccountBtn, true);
  ApplyCheckMarks();
}

void Setting_UI::CloseScreen() {
  // While button presses are held back the panel stays open and nothing else changes, so the drag
  // flag cannot come back on with the panel still showing.
  if (!TouchManager::Get().m_AllowButtonPress) return;
  GameInstance::S().m_CanDragMainMenuSlider = true;
  SoundManager::GenericMenuClose();
  Show(m_ScreenGroup, false);
}

// The service image is drawn at full opacity when connected and at half when not. Connecting also
// hides the load-game buttons.
void Setting_UI::ShowConnected(bool isConnected) {
  if (m_GooglePlayConnectedImage != nullptr) m_GooglePlayConnectedImage->SetAlpha(isConnected ? 1.0f : 0.5f);
  if (isConnected)
    for (engine::GameObject* button : m_LoadGameBtnList) Show(button, false);
}

// ---- switches

void Setting_UI::OnPressMusicButton() {
  SoundManager::GenericConfirm();
  // A reference, so the assignment below writes straight into the player data.
  float& decrease = CPlayerData::S().m_MusicVolumeDecrease;
  // The switch knows only full and silent: a volume partly lowered by the slider, say a decrease
  // of 0.3, goes to 0 (full) on the first press and to 1 (silent) on the second.
  decrease = decrease == 0.0f ? 1.0f : 0.0f;
  Show(m_MusicButtonChecker, decrease == 0.0f);
  if (m_MusicSlider != nullptr) m_MusicSlider->SetSliderPosByPercent(1.0f - decrease);
  EvaluateVolumes();
}

void Setting_UI::OnPressSFXButton() {
  SoundManager::GenericConfirm();
  // Works like the music switch, on the effects volume: any decrease other than 0 becomes 0, and 0
  // becomes 1.
  float& decrease = CPlayerData::S().m_SoundVolumeDecrease;
  decrease = decrease == 0.0f ? 1.0f : 0.0f;
  Show(m_SFXButtonChecker, decrease == 0.0f);
  if (m_SFXSlider != nullptr) m_SFXSlider->SetSliderPosByPercent(1.0f - decrease);
  EvaluateVolumes();
}

// Takes the slider's position and stores its complement. The clamp keeps the stored decrease
// within 0 to 1: 0.75 stores 0.25, and 1.2 counts as 1 and stores 0, which shows the check mark.
void Setting_UI::UpdatePercentMusicVolume(float percent) {
  CPlayerData::S().m_MusicVolumeDecrease = 1.0f - std::clamp(percent, 0.0f, 1.0f);
  Show(m_MusicButtonChecker, CPlayerData::S().m_MusicVolumeDecrease == 0.0f);
  EvaluateVolumes();
}

// Same conversion as for the music. The slider itself is not moved here, since its position is
// where the value came from.
void Setting_UI::UpdatePercentSFXVolume(float percent) {
  CPlayerData::S().m_SoundVolumeDecrease = 1.0f - std::clamp(percent, 0.0f, 1.0f);
  Show(m_SFXButtonChecker, CPlayerData::S().m_SoundVolumeDecrease == 0.0f);
  EvaluateVolumes();
}

void Setting_UI::OnPressNotificationButton() {
  SoundManager::GenericConfirm();
  bool& enabled = CPlayerData::S().m_EnablePushNotification;
  enabled = !enabled;
  Show(m_NotificationButtonChecker, enabled);
  // Registration is asked for only when the switch goes on; turning it off changes just the stored
  // flag and the check mark.
  if (enabled) PushNotificationManager::RegisterNotification();
}

void Setting_UI::OnPressOffsetTopUIButton() {
  SoundManager::GenericConfirm();
  bool& enabled = CPlayerData::S().m_EnableTopUIOffset;
  enabled = !enabled;
  Show(m_OffsetTopUIChecker, enabled);
}

// ---- saving

void Setting_UI::SaveNow(bool showSavingPanel) {
  // All the save buttons and the forced save event end here; the argument decides only whether the
  // saving panel is shown, not what is saved.
  SoundManager::GenericConfirm();
  Show(m_SavingScreen, showSavingPanel);
  if (CGameManager* manager = CGameManager::S().m_Instance) {
    // A save the player asked for is made now, not held back by the automatic saves' pause.
    manager->SaveGameData(true);
    // The backup copy is written right after the main save and, like it, only when a game manager
    // exists. The cloud save below goes out either way.
    manager->SaveBackupData();
  }
  CloudSaveData::SaveCloudData();
  CPlayerData::S().m_CloudSaveCountdown = 0;
}

void Setting_UI::OnPressSaveGame() { SaveNow(true); }
void Setting_UI::OnPressBackgroundSaveGame() { SaveNow(false); }
void Setting_UI::OnPressCloseCloudSavePromptBar() { Show(m_SavingScreen, false); }
// Another part of the game can ask for a save through this event, and it behaves as if the player
// had pressed the button, panel included.
void Setting_UI::OnForceCloudSave(const CEventPlayer_ForceCloudSave& /*evt*/) { OnPressSaveGame(); }
void Setting_UI::OnTutorialFinished(const CEventPlayer_TutorialFinished& /*evt*/) { CPlayerData::S().m_CloudSaveCountdown = 0; }

// ---- deleting the account

void Setting_UI::OnPressDeleteAccount() {
  SoundManager::GenericConfirm();
  // One button serves both directions: with a deletion already pending it offers to cancel it,
  // otherwise it offers to delete.
  const bool pending = CPlayerData::S().m_IsDeletingAccount;
  Show(m_DeleteAccountCancelScreen, pending);
  Show(m_DeleteAccountScreen, !pending);
  Show(m_DeleteAccountConfimedScreen, false);
}

void Setting_UI::OnPressConfirmDeleteAccount() {
  SoundManager::GenericConfirm();
  // The listener goes in before the request, so an answer raised during the call is still heard.
  CEventManager::AddListener(this, &Setting_UI::OnDeleteAccountCallback);
  // The argument is the cancel flag: false asks for the deletion, and the cancel button below
  // passes true.
  BackendLogin::Server_MarkDeletion(false);
}

void Setting_UI::OnPressCancelDeleteAccount() {
  SoundManager::GenericConfirm();
  CEventManager::AddListener(this, &Setting_UI::OnDeleteAccountCallback);
  BackendLogin::Server_MarkDeletion(true);
}

// The pending flag changes here, when the answer arrives, and not on the press. The event's cancel
// flag picks which of the two confirmation panels replaces the question.
void Setting_UI::OnDeleteAccountCallback(const CServerEvent_Server_DeleteAccountCallback& evt) {
  CEventManager::RemoveListener(this, &Setting_UI::OnDeleteAccountCallback);
  CPlayerData::S().m_IsDeletingAccount = !evt.m_IsCancelDelete;
  Show(m_DeleteAccountCancelConfimedScreen, evt.m_IsCancelDelete);
  Show(m_DeleteAccountConfimedScreen, !evt.m_IsCancelDelete);
  Show(m_DeleteAccountScreen, false);
  Show(m_DeleteAccountCancelScreen, false);
}

// Closes all four deletion panels, whichever is showing. With quitGame set the game then ends; the
// back key passes false.
void Setting_UI::OnPressCloseDeleteConfirmScreen(bool quitGame) {
  SoundManager::GenericCancel();
  for (engine::GameObject* panel : {m_DeleteAccountScreen, m_DeleteAccountCancelScreen, m_DeleteAccountConfimedScreen,
                                    m_DeleteAccountCancelConfimedScreen})
    Show(panel, false);
  if (quitGame) world().Quit();
}

void Setting_UI::CloseDeleteAccountScreen() {
  SoundManager::GenericCancel();
  Show(m_DeleteAccountScreen, false);
  Show(m_DeleteAccountCancelScreen, false);
}

// ---- language

void Setting_UI::OnPressLanguage() {
  SoundManager::GenericConfirm();
  Show(m_LanguageScreen, true);
}

void Setting_UI::CloseLanguageScreen() {
  SoundManager::GenericCancel();
  Show(m_LanguageScreen, false);
}

// A name missing from the table plays the sound and leaves the language as it was.
void Setting_UI::OnPressLanguageSelect(const std::string& language) {
  SoundManager::GenericConfirm();
  const std::string code = LanguageCodeOf(language);
  if (code.empty()) return;
  engine::Localization& localization = engine::Localization::Of(world());
  localization.SetCurrentLanguageCode(code);
  if (code == "ar") localization.SetRightToLeft(false);  // the texts shape their own direction
}

// ---- game service

void Setting_UI::OpenPromptConnectGameServiceScreen() {
  const GameServiceManager* services = Services();
  // A signed-in player has nothing left to link, so the same button leads to the unlink prompt
  // instead.
  if (services != nullptr && services->IsAuthenticated()) {
    OnPressOpenUnlinkGameServicePrompt();
    return;
  }
  SoundManager::GenericMenuOpen();
  Show(m_PromptGoogleplayLinkGrp, true);
}

void Setting_UI::ClosePromptConnectGameServiceScreen() {
  SoundManager::GenericCancel();
  Show(m_PromptGoogleplayLinkGrp, false);
}

void Setting_UI::OnPressGameServiceConnect() {
  SoundManager::GenericConfirm();
  // Registered before connecting, for the same reason as with deletion: the answer may come at
  // once.
  CEventManager::AddListener(this, &Setting_UI::OnLinkGameServiceCallback);
  if (GameServiceManager* services = Services()) services->ConnectGameService();
  Show(m_PromptGoogleplayLinkGrp, false);
  Show(m_PromptUnlinkGameServiceGrp, false);
  // The loading screen stays up until OnLinkGameServiceCallback hides it, whether the link
  // succeeded or failed.
  Show(m_ConnectGameServiceLoadingScreen, true);
}

void Setting_UI::OnLinkGameServiceCallback(const CServerEvent_LinkGameServiceCallback& evt) {
  CEventManager::RemoveListener(this, &Setting_UI::OnLinkGameServiceCallback);
  Show(m_ConnectGameServiceLoadingScreen, false);
  if (evt.m_IsSuccess)
    for (engine::GameObject* button : m_LoadGameBtnList) Show(button, false);
}

void Setting_UI::OnPressOpenUnlinkGameServicePrompt() {
  SoundManager::GenericMenuOpen();
  Show(m_PromptUnlinkGameServiceGrp, true);
}

void Setting_UI::OnPressGameServiceSignOut() {
  SoundManager::GenericConfirm();
  Show(m_PromptUnlinkGameServiceGrp, false);
  if (GameServiceManager* services = Services()) services->SignOut(true);
  // The image is dimmed right away, without waiting for an event from the service.
  ShowConnected(false);
}

void Setting_UI::CloseSignOutScreen() {
  SoundManager::GenericCancel();
  Show(m_PromptUnlinkGameServiceGrp, false);
}

// A login can also finish without a press on this panel, and the image and load buttons follow it
// here.
void Setting_UI::OnGameServiceLoginSuccess(const CEventPlayer_OnGameServiceLoginSuccess& /*evt*/) { ShowConnected(true); }

// ---- links

void Setting_UI::OpenConfiguredLink(const char* key) {
  const std::string url = world().App().Config(key);
  if (url.empty()) {
    engine::Log().warn("No address is configured for {}", key);
    return;
  }
  engine::Application::Of(world()).OpenURL(url);
}

void Setting_UI::GoToPrivacyPolicy() { OpenConfiguredLink("privacy_url"); }
void Setting_UI::GoToTermsCondition() { OpenConfiguredLink("terms_url"); }
void Setting_UI::OnPressDiscordButton() { OpenConfiguredLink("community_url"); }

void Setting_UI::OnPressRateButton() {
  if (CGameManager* manager = CGameManager::S().m_Instance) manager->GoToStoreLink();
}

void Setting_UI::OnPressMoreGamesButton() {
  // In cheat mode this button opens the cheat panel in place of the store page.
  if (IsCheatMode()) {
    Show(m_CheatScreenGroup, true);
    return;
  }
  const bool ios = world().App().platform == engine::RuntimePlatform::IPhonePlayer;
  const std::string url = world().App().Config(ios ? "more_games_url_ios" : "more_games_url_android");
  if (url.empty()) {
    engine::Log().warn("No more-games address is configured");
    return;
  }
  engine::Application::Of(world()).OpenStorePage(url);
}

void Setting_UI::OnPressCloseCheatScreen() { Show(m_CheatScreenGroup, false); }

// ---- back key

void Setting_UI::OnPressBackButton(const CEventPlayer_OnPressBackButton& evt) {
  // A back press meant for the main menu, or one made while this panel is closed, is left alone.
  if (evt.m_IsAtMainMenu || !IsOpen()) return;
  // The checks run from the sub-panels outward and each one returns, so a single press closes a
  // single layer; the settings panel itself goes only when none of these is showing.
  if (Shown(m_LanguageScreen)) return CloseLanguageScreen();
  // The press is swallowed here: the saving panel does not close by the back key, and neither does
  // the settings panel under it.
  if (Shown(m_SavingScreen)) return;
  if (Shown(m_PromptGoogleplayLinkGrp)) return ClosePromptConnectGameServiceScreen();
  if (Shown(m_PromptUnlinkGameServiceGrp)) return CloseSignOutScreen();
  if (Shown(m_DeleteAccountScreen) || Shown(m_DeleteAccountCancelScreen)) return CloseDeleteAccountScreen();
  // The back key dismisses the confirmation without quitting, whatever the panel's own button
  // would do.
  if (Shown(m_DeleteAccountConfimedScreen) || Shown(m_DeleteAccountCancelConfimedScreen))
    return OnPressCloseDeleteConfirmScreen(false);
  CloseScreen();
}

// ---- cheats

void Setting_UI::OnPressCheatUnlockCard(int /*index*/) {
  if (!IsCheatMode()) return;
  // Adds one to each card's count; the index is not used.
  for (int& amount : CPlayerData::S().m_CardCollectedList) amount += 1;
}

void Setting_UI::OnPressCheatGetMoney(int index) {
  if (!IsCheatMode()) return;
  // Indexes 0 to 3 pick the notations with values 2 to 5, so index 1 gives 100 in the notation
  // numbered 3. Outside that range the amount is a plain 100.
  const ENumberNotation notation =
      index >= 0 && index <= 3 ? static_cast<ENumberNotation>(index + 2) : ENumberNotation::None;
  CEventManager::Queue<CEventPlayer_AddCoin>(BigNumberValue(notation, 100.0f), true);
  CurrencyParticleSpawnerManager::StartSpawn(ECurrencyType::Gold, 1000, false, false);
}

void Setting_UI::OnPressCheatGetFame() {
  if (!IsCheatMode()) return;
  CEventManager::Queue<CEventPlayer_AddFame>(100000, true);
  CurrencyParticleSpawnerManager::StartSpawn(ECurrencyType::FamePoint, 10000, false, false);
}

void Setting_UI::OnPressCheatUnlockAllShelf() {
  if (!IsCheatMode()) return;
  CEventManager::Queue<CEventPlayer_ChangeScene>(ELevelName::Start);
}

void Setting_UI::OnPressCheatResetShop(bool resetTutorial) {
  if (!IsCheatMode()) return;
  // The defaults come first because the tutorial fields set below would otherwise be overwritten
  // by them.
  CPlayerData::CreateDefaultData(true);
  auto& player = CPlayerData::S();
  if (resetTutorial) {
    player.m_HasFinishedTutorial = false;
    player.m_TutorialIndex = 0;
    player.m_TutorialSubgroupIndex = 0;
  }
  player.m_CloudSaveCountdown = 0;
  // Both saves are called before the scene change is queued, so they work on the reset data.
  if (CGameManager* manager = CGameManager::S().m_Instance) manager->SaveGameData(true);
  CloudSaveData::SaveCloudData();
  CEventManager::Queue<CEventPlayer_ChangeScene>(ELevelName::Start);
}

void Setting_UI::OnPressCheatDestinyReset() { OnPressCheatResetShop(false); }

void Setting_UI::OnPressChangeShopName() {
  if (!IsCheatMode()) return;
  // Asks for at most 20 letters with the special characters turned into spaces. If the keyboard
  // does not open, no listener is added, so text typed later for another field is not taken as a
  // name.
  if (!TouchKeyboardManager::StartInput("", 20, false, true)) return;
  CEventManager::AddListener(this, &Setting_UI::OnKeyboardInput);
}

void Setting_UI::OnKeyboardInput(const CEventPlayer_WaitForKeyboardInput& evt) {
  // The keyboard event is shared by every text field, so this listener takes one answer and
  // leaves.
  CEventManager::RemoveListener(this, &Setting_UI::OnKeyboardInput);
  const std::string& text = evt.m_Text;
  // The parameter is an unsigned char because std::isspace is undefined for negative values, which
  // UTF-8 bytes can be in a plain char. An empty text also counts as blank, which covers a
  // cancelled keyboard.
  const bool blank = std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
  // Letters are counted, not bytes: "ab" is refused and "abc" goes through.
  if (blank || engine::Utf8Length(text) <= 2) return;
  // The server's answer decides whether the rename worked: BackendLogin raises the status event with it.
  BackendLogin::UpdateUserDisplayName(text);
  CPlayerData::SetPlayerName(text);
}
