/*
 * Checks the settings panel by calling its button handlers directly and reading what changes in
 * the player data, the sound manager, the localization and the opened links. The fixture builds
 * the screen in a world configured with link addresses and opens it, so each of its tests starts
 * with the panel open. Back key presses and server answers arrive as queued events, which take
 * effect only after frames have run. The last test builds its own worlds, because it varies how
 * the game service behaves.
 */
#include <gtest/gtest.h>

#include "engine/platform/Application.h"
#include "engine/services/GameServices.h"
#include "engine/services/Keyboard.h"
#include "engine/services/Localization.h"
#include "engine/ui/Text.h"
#include "game/core/CEventManager.h"
#include "game/core/CGameManager.h"
#include "game/core/GameInstance.h"
#include "game/core/events/AllEvents.h"
#include "game/player/CPlayerData.h"
#include "game/scene/menus/PopupCanvas.h"
#include "game/scene/menus/SettingsBuilder.h"
#include "game/screens/Setting_UI.h"
#include "game/services/GameServiceManager.h"
#include "game/services/SliderUI.h"
#include "game/services/SoundManager.h"
#include "tests/game/screens/EventCount.h"
#include "tests/game/support/GameWorld.h"

namespace {

// The addresses are put into the options before the world is constructed, since the panel's link
// buttons take theirs from this configuration.
engine::WorldOptions WithLinks() {
  engine::WorldOptions options;
  options.app.config["privacy_url"] = "https://lumen.example/privacy";
  options.app.config["terms_url"] = "https://lumen.example/terms";
  options.app.config["community_url"] = "https://lumen.example/community";
  options.app.config["more_games_url_android"] = "https://store.lumen.example/more";
  return options;
}

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SoundManager::Instance();
    BuildSettingsScreen(g.world);
    g.Frame(2);
    ui = g.world.Find("PopupCanvas/SettingsLogic")->GetComponent<Setting_UI>();
    ASSERT_NE(ui, nullptr);
    ui->OpenScreen();
  }
  GameWorld g{WithLinks()};
  Setting_UI* ui = nullptr;
};

TEST_F(SettingsTest, OpenShowsThePanelAndLocksTheMainMenu) {
  EXPECT_TRUE(ui->IsOpen());
  EXPECT_FALSE(GameInstance::S().m_CanDragMainMenuSlider);
  // The label only has to contain the version, so other text may stand around it.
  EXPECT_NE(ui->m_VersionText->text().find(g.world.App().version), std::string::npos);
  ui->CloseScreen();
  EXPECT_FALSE(ui->IsOpen());
  // Opening took away the right to drag the main menu's pages, and closing must give it back, or
  // the menu would stay stuck.
  EXPECT_TRUE(GameInstance::S().m_CanDragMainMenuSlider);
}

TEST_F(SettingsTest, SliderThenSwitchGivesFullVolume) {
  ui->UpdatePercentMusicVolume(0.25f);
  // The player data stores how much the volume is lowered, not the volume itself: a slider at 0.25
  // is kept as 1 - 0.25 = 0.75. The check mark shows only when nothing is taken off, that is at 0.
  EXPECT_FLOAT_EQ(CPlayerData::S().m_MusicVolumeDecrease, 0.75f);
  EXPECT_FALSE(ui->m_MusicButtonChecker->activeSelf());
  ui->OnPressMusicButton();  // not exactly 0, so the switch turns it full on
  EXPECT_FLOAT_EQ(CPlayerData::S().m_MusicVolumeDecrease, 0.0f);
  EXPECT_TRUE(ui->m_MusicButtonChecker->activeSelf());
  ui->OnPressMusicButton();
  EXPECT_FLOAT_EQ(CPlayerData::S().m_MusicVolumeDecrease, 1.0f);
  EXPECT_FLOAT_EQ(SoundManager::S().m_MusicVolume, 0.0f) << "the sound manager recomputed its volumes";
  ui->UpdatePercentSFXVolume(0.5f);
  EXPECT_FLOAT_EQ(SoundManager::S().m_SFXVolume, 0.5f);
}

TEST_F(SettingsTest, LanguageTable) {
  engine::Localization& localization = engine::Localization::Of(g.world);
  // The argument is the name of a button, mostly a country, and the table turns it into a language
  // code.
  ui->OnPressLanguageSelect("France");
  EXPECT_EQ(localization.CurrentLanguageCode(), "fr");
  ui->OnPressLanguageSelect("Klingon");
  EXPECT_EQ(localization.CurrentLanguageCode(), "fr") << "a name not in the table changes nothing";
  ui->OnPressLanguageSelect("Arabic");
  EXPECT_EQ(localization.CurrentLanguageCode(), "ar");
  // Choosing Arabic switches the code but does not make the localization report a right-to-left
  // language.
  EXPECT_FALSE(localization.IsRightToLeft());
  ui->OnPressLanguageSelect("ChineseT");
  EXPECT_EQ(localization.CurrentLanguageCode(), "zh-TW");
  EXPECT_EQ(Setting_UI::LanguageCodeOf("Germany"), "de");
  // A name the table does not hold gives an empty code.
  EXPECT_EQ(Setting_UI::LanguageCodeOf("english"), "");
}

TEST_F(SettingsTest, BackKeyClosesTheTopPanelFirstAndWaitsWhileSaving) {
  ui->OnPressLanguage();
  // The event's flag tells whether the press happened at the main menu. The settings react only to
  // presses with false, and one press closes one panel: first the language list, then the settings
  // themselves.
  CEventManager::Queue<CEventPlayer_OnPressBackButton>(false);
  g.Frame(2);
  EXPECT_FALSE(ui->m_LanguageScreen->activeSelf());
  EXPECT_TRUE(ui->IsOpen());
  // Switched on by hand to imitate a save in progress; no save is running in this test.
  ui->m_SavingScreen->SetActive(true);
  CEventManager::Queue<CEventPlayer_OnPressBackButton>(false);
  g.Frame(2);
  EXPECT_TRUE(ui->IsOpen()) << "the back key does nothing while saving";
  ui->m_SavingScreen->SetActive(false);
  CEventManager::Queue<CEventPlayer_OnPressBackButton>(true);  // at the main menu: not for the settings
  g.Frame(2);
  EXPECT_TRUE(ui->IsOpen());
  CEventManager::Queue<CEventPlayer_OnPressBackButton>(false);
  g.Frame(2);
  EXPECT_FALSE(ui->IsOpen());
}

TEST_F(SettingsTest, DeletionFollowsTheServersAnswer) {
  ui->OnPressDeleteAccount();
  EXPECT_TRUE(ui->m_DeleteAccountScreen->activeSelf());
  ui->OnPressConfirmDeleteAccount();
  // The answer's flag says which request it belongs to: false confirms that the deletion is now
  // pending, true that it was called off. The pending state changes with this answer.
  CEventManager::Queue<CServerEvent_Server_DeleteAccountCallback>(false);
  g.Frame(2);
  EXPECT_TRUE(CPlayerData::S().m_IsDeletingAccount);
  EXPECT_TRUE(ui->m_DeleteAccountConfimedScreen->activeSelf());
  EXPECT_FALSE(ui->m_DeleteAccountScreen->activeSelf());
  ui->OnPressCloseDeleteConfirmScreen(false);
  // The same button leads to two different panels, depending on m_IsDeletingAccount.
  ui->OnPressDeleteAccount();  // pending: the cancel panel this time
  EXPECT_TRUE(ui->m_DeleteAccountCancelScreen->activeSelf());
  ui->OnPressCancelDeleteAccount();
  CEventManager::Queue<CServerEvent_Server_DeleteAccountCallback>(true);
  g.Frame(2);
  EXPECT_FALSE(CPlayerData::S().m_IsDeletingAccount);
  EXPECT_TRUE(ui->m_DeleteAccountCancelConfimedScreen->activeSelf());
  // A stray answer later finds nobody listening.
  CEventManager::Queue<CServerEvent_Server_DeleteAccountCallback>(false);
  g.Frame(2);
  // Had the panel still been listening, the false answer would have marked the account for
  // deletion again.
  EXPECT_FALSE(CPlayerData::S().m_IsDeletingAccount);
}

TEST_F(SettingsTest, LinksOpenTheConfiguredAddresses) {
  ui->GoToPrivacyPolicy();
  ui->GoToTermsCondition();
  ui->OnPressDiscordButton();
  ui->OnPressMoreGamesButton();
  const auto& opened = engine::Application::Of(g.world).opened();
  // The links are recorded in the order in which they were opened, so each index matches one of
  // the calls above.
  ASSERT_EQ(opened.size(), 4u);
  EXPECT_EQ(opened[0].url, "https://lumen.example/privacy");
  EXPECT_EQ(opened[1].url, "https://lumen.example/terms");
  EXPECT_EQ(opened[2].url, "https://lumen.example/community");
  EXPECT_EQ(opened[3].kind, engine::Application::OpenKind::StorePage);
  EXPECT_FALSE(ui->m_CheatScreenGroup->activeSelf()) << "no cheats outside a developer build";
}

TEST_F(SettingsTest, CheatsNeedTheDeveloperBuildAndTheRenameWaitsForTheServer) {
  CPlayerData::CreateDefaultData(false);
  // The default data fills the list. Cheat card 0 is counted at index 12, so that entry is
  // compared before and after.
  const int before = CPlayerData::S().m_CardCollectedList.empty() ? 0 : CPlayerData::S().m_CardCollectedList[12];
  ui->OnPressCheatUnlockCard(0);
  EXPECT_EQ(CPlayerData::S().m_CardCollectedList[12], before);

  CGameManager& manager = *CGameManager::Instance();
  // Cheat mode is reached with both values set: the developer flag and the name of the special
  // game mode.
  manager.m_DeveloperModeEnabled = true;
  manager.m_SpecialGameMode = "TestFlavor9076";
  ASSERT_TRUE(ui->IsCheatMode());
  ui->OnPressCheatUnlockCard(0);
  EXPECT_EQ(CPlayerData::S().m_CardCollectedList[12], before + 1);

  auto& status = g.world.CreateObject("Status").AddComponent<EventCount<CServerEvent_UpdateDisplayNameStatus>>();
  ui->OnPressChangeShopName();
  // The rename button has opened the keyboard, so the test can type at once. The underscore
  // becomes a space, and the new name is in the player data as soon as the answer has been
  // delivered.
  engine::Keyboard::Of(g.world).Type("New_Shop");
  engine::Keyboard::Of(g.world).Submit();
  g.Frame(3);
  EXPECT_EQ(CPlayerData::PlayerName(), "New Shop");
  EXPECT_EQ(status.n, 0) << "success is the server's to report, not the panel's";
}

// Where the game service has no account to link (a desktop, or no service at all), "Connecting..." still ends.
TEST(SettingsGameService, ConnectingEndsWhereNothingCanBeLinked) {
  struct Case {
    const char* what;
    bool available, signInSucceeds;
  };
  for (const Case& c : {Case{"signed in, nothing to link on this platform", true, true},
                        Case{"the sign-in refused", true, false}, Case{"no service", false, false}}) {
    SCOPED_TRACE(c.what);
    // Each case gets a world of its own, so no sign-in state carries over from the case before.
    GameWorld w;
    SoundManager::Instance();
    GameServiceManager::Instance();
    // The service's behaviour is set before the first frames run and before the connect button is
    // pressed.
    engine::GameServices::Of(w.world).behaviour().available = c.available;
    engine::GameServices::Of(w.world).behaviour().signInSucceeds = c.signInSucceeds;
    BuildSettingsScreen(w.world);
    w.Frame(2);
    Setting_UI& settings = *w.world.Find("PopupCanvas/SettingsLogic")->GetComponent<Setting_UI>();
    settings.OpenScreen();
    settings.OpenPromptConnectGameServiceScreen();
    settings.OnPressGameServiceConnect();
    // The loading panel must appear at once and be gone again within two seconds, leaving the
    // settings open beneath it.
    EXPECT_TRUE(settings.m_ConnectGameServiceLoadingScreen->activeSelf());
    w.Seconds(2.0);
    EXPECT_FALSE(settings.m_ConnectGameServiceLoadingScreen->activeSelf());
    EXPECT_TRUE(settings.IsOpen());
  }
}

}  // namespace
