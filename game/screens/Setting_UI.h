/*
 * Holds the panel's scene references and the actions its buttons and sliders call. The settings
 * are not kept here but in CPlayerData, so the members are only what is needed to draw them.
 * Public methods handle presses, while the private event methods answer the event bus, some for as
 * long as the component is enabled and some only while one answer is awaited. Scene pointers start
 * null and are checked before use, so a scene may leave some unset.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/core/events/AllEvents.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class SliderUI;

// The settings panel: sound and music switches and sliders, notifications, the top offset, a manual cloud save,
// the language, the game-service link, account deletion, the links, and in a developer build the cheat panel.
class Setting_UI final : public engine::Component {
 public:
  // ---- scene references
  engine::GameObject* m_ScreenGroup = nullptr;
  engine::Text* m_NameText = nullptr;
  engine::Text* m_VersionText = nullptr;
  // The four check marks are redrawn together by ApplyCheckMarks and one at a time by their own
  // buttons.
  engine::GameObject* m_MusicButtonChecker = nullptr;
  engine::GameObject* m_SFXButtonChecker = nullptr;
  engine::GameObject* m_NotificationButtonChecker = nullptr;
  engine::GameObject* m_OffsetTopUIChecker = nullptr;
  // Positions run from 0 (silent) to 1 (full), the reverse of the decrease held in the player
  // data.
  SliderUI* m_MusicSlider = nullptr;
  SliderUI* m_SFXSlider = nullptr;
  engine::GameObject* m_GooglePlayButton = nullptr;
  // Its opacity tells the link state: full when connected, half when not.
  engine::Image* m_GooglePlayConnectedImage = nullptr;
  engine::GameObject* m_AndroidDeleteAccountBtn = nullptr;
  engine::GameObject* m_LanguageScreen = nullptr;
  engine::GameObject* m_PromptGoogleplayLinkGrp = nullptr;
  engine::GameObject* m_PromptUnlinkGameServiceGrp = nullptr;
  // Covers the time between asking for the link and its answer.
  engine::GameObject* m_ConnectGameServiceLoadingScreen = nullptr;
  engine::GameObject* m_SavingScreen = nullptr;
  // The two questions come first, to delete or to cancel a pending deletion; the two panels after
  // them confirm what the server answered.
  engine::GameObject* m_DeleteAccountScreen = nullptr;
  engine::GameObject* m_DeleteAccountCancelScreen = nullptr;
  engine::GameObject* m_DeleteAccountConfimedScreen = nullptr;
  engine::GameObject* m_DeleteAccountCancelConfimedScreen = nullptr;
  engine::GameObject* m_CheatScreenGroup = nullptr;
  // Hidden once the player is connected to the game service.
  std::vector<engine::GameObject*> m_LoadGameBtnList;

  // ---- buttons
  void OpenScreen();
  void CloseScreen();
  void OnPressMusicButton();
  void OnPressSFXButton();
  void OnPressNotificationButton();
  void OnPressOffsetTopUIButton();
  // For the sliders: a position outside 0 to 1 is clamped before it is stored.
  void UpdatePercentMusicVolume(float percent);
  void UpdatePercentSFXVolume(float percent);
  // Saves with the saving panel shown; the background variant below saves the same things without
  // it.
  void OnPressSaveGame();
  void OnPressBackgroundSaveGame();
  void OnPressCloseCloudSavePromptBar();
  void OnPressDeleteAccount();
  void CloseDeleteAccountScreen();
  void OnPressConfirmDeleteAccount();
  void OnPressCancelDeleteAccount();
  // Closes the question and confirmation panels alike, and ends the game when quitGame is true.
  void OnPressCloseDeleteConfirmScreen(bool quitGame);
  void OnPressLanguage();
  void CloseLanguageScreen();
  void OnPressLanguageSelect(const std::string& language);
  void OpenPromptConnectGameServiceScreen();
  void ClosePromptConnectGameServiceScreen();
  void OnPressGameServiceConnect();
  void OnPressOpenUnlinkGameServicePrompt();
  void OnPressGameServiceSignOut();
  void CloseSignOutScreen();
  void GoToPrivacyPolicy();
  void GoToTermsCondition();
  void OnPressRateButton();
  void OnPressDiscordButton();
  void OnPressMoreGamesButton();
  void OnPressCloseCheatScreen();

  // ---- the developer's cheats (nothing outside cheat mode)
  void OnPressCheatUnlockCard(int index);
  void OnPressCheatGetMoney(int index);
  void OnPressCheatGetFame();
  void OnPressCheatUnlockAllShelf();
  void OnPressCheatResetShop(bool resetTutorial);
  void OnPressCheatDestinyReset();
  void OnPressChangeShopName();
  void OnPressCheatUpgradeShelf() {}
  void OnPressCheatUpgradeShopAll() {}
  void OnPressCheatUpgradeDestinyAll() {}

  // The language code of a language button's name ("France" is "fr"), empty for a name not in the table.
  static std::string LanguageCodeOf(const std::string& language);
  [[nodiscard]] bool IsCheatMode() const;
  // The screen group's active state is the only record of being open; there is no separate flag to
  // keep in step.
  [[nodiscard]] bool IsOpen() const { return m_ScreenGroup != nullptr && m_ScreenGroup->activeSelf(); }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SaveNow(bool showSavingPanel);
  void ApplyCheckMarks();
  void ShowConnected(bool isConnected);
  void OpenConfiguredLink(const char* key);

  void OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded& evt);
  void OnGameServiceLoginSuccess(const CEventPlayer_OnGameServiceLoginSuccess& evt);
  void OnTutorialFinished(const CEventPlayer_TutorialFinished& evt);
  void OnForceCloudSave(const CEventPlayer_ForceCloudSave& evt);
  void OnPressBackButton(const CEventPlayer_OnPressBackButton& evt);
  // This handler and the two after it are registered per request and remove themselves on the
  // first answer; OnDisable drops any still waiting.
  void OnLinkGameServiceCallback(const CServerEvent_LinkGameServiceCallback& evt);
  void OnDeleteAccountCallback(const CServerEvent_Server_DeleteAccountCallback& evt);
  void OnKeyboardInput(const CEventPlayer_WaitForKeyboardInput& evt);
};
