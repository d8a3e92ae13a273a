// The online screens as a player sees them. Set LUMEN_SCREENSHOT_DIR to keep the frames.

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/CEventManager.h"
#include "game/online/BackendLogin.h"
#include "game/online/LeaderboardScreen.h"
#include "game/online/LeaderboardUI.h"
#include "game/online/MonthlyLeaderboardRewardScreen.h"
#include "game/economy/CurrencyParticleSpawnerManager.h"
#include "game/player/CPlayerData.h"
#include "game/scene/StartScene.h"
#include "game/screens/UpdatingServerScreen.h"
#include "tests/window/WindowFixture.h"

namespace {

using lumen_test::Pixels;
using lumen_test::WindowWorld;

// Each test starts with its own window and the Start scene half a second in. It then sets game
// state directly or queues the events a server would cause, runs frames so the screens react, and
// compares pictures of the window taken before and after.
class OnlineScreens : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(w.host) << w.error;
    // A server nobody answers for: the game waits on its loading screen as on a phone without a network.
    w.world.App().config["backend_url"] = "http://127.0.0.1:1";
    // The scenes are registered before one is loaded by name, and the address is already in the
    // config by then, so the scene starts with it.
    RegisterGameScenes(w.world);
    w.world.LoadScene("Start");
    Seconds(0.5);
  }
  // Counts frames, not wall time, at sixty to the second: 0.3 runs 18 and 12.0 runs 720. The added
  // 0.5 rounds to the nearest frame; without it a product a hair under 18 would be cut to 17.
  void Seconds(double s) {
    for (int i = 0; i < static_cast<int>(s * 60.0 + 0.5); ++i) w.host->Frame();
  }
  // The picture is returned whether or not it is saved, so the checks do not depend on the
  // environment. The name becomes the file's name, so two shots sharing one would write to the
  // same file.
  Pixels Shot(const std::string& name) {
    Pixels frame = w.Draw();
    if (const char* dir = std::getenv("LUMEN_SCREENSHOT_DIR"))
      frame.Save(std::filesystem::path(dir) / (name + ".png"));
    return frame;
  }
  // An unknown path gives an empty rectangle rather than a failure. An object that is found must
  // carry a RectTransform, whose canvas rectangle is converted to window pixels.
  SDL_Rect PixelsOf(const std::string& path) const {
    engine::GameObject* object = w.world.Find(path);
    return object != nullptr ? w.ToPixels(object->GetComponent<engine::RectTransform>()->CanvasRect())
                             : SDL_Rect{0, 0, 0, 0};
  }

  WindowWorld w{540, 960};
};

TEST_F(OnlineScreens, TheLoadingBarFillsWithTheLoadingConditions) {
  const Pixels empty = Shot("online_loading_empty");
  auto& backend = BackendLogin::S();  // five of the seven conditions hold
  // The flags are set by hand because no server will answer, and only after the empty bar has been
  // pictured.
  backend.m_SuccessGetServerTime = backend.m_SuccessGetServerTimeNow = backend.m_FinishGetUserReadOnlyData = true;
  backend.m_FinishGetGameVersion = backend.m_FinishGetPlayerLeaderboardStat = true;
  Seconds(1.5);
  const Pixels filled = Shot("online_loading_bar");
  // Only the bar's own rectangle is compared, so movement elsewhere on the loading screen cannot
  // pass for a filling bar.
  EXPECT_GT(filled.MeanDifference(empty, PixelsOf("OnlineCanvas/LoadingScreen/Group/BarFill")), 10.0);
}

TEST_F(OnlineScreens, TheNoConnectionScreenAndTheUpdatingOverlayCoverTheGame) {
  Seconds(12.0);  // the probe fails, the screen waits to restart
  w.world.Find("OnlineCanvas/LoadingScreen/Group")->SetActive(false);
  // The test switches the group on itself, so what is checked is that the screen covers the game,
  // not when it opens.
  w.world.Find("OnlineCanvas/NoInternetConnectionScreen/Group")->SetActive(true);
  const Pixels noConnection = Shot("online_no_connection");
  w.world.Find("OnlineCanvas/NoInternetConnectionScreen/Group")->SetActive(false);
  // With both groups off, this one picture is the baseline for the no-connection screen and for
  // the overlay below.
  const Pixels bare = Shot("online_bare");
  EXPECT_GT(noConnection.MeanDifference(bare, PixelsOf("OnlineCanvas/NoInternetConnectionScreen/Group/Panel")), 10.0);
  UpdatingServerScreen::OpenScreen();
  Seconds(0.3);
  const Pixels updating = Shot("online_updating");
  EXPECT_GT(updating.MeanDifference(bare, PixelsOf("OnlineCanvas/UpdatingServerScreen/Group/Panel")), 10.0);
}

TEST_F(OnlineScreens, TheLeaderboardPlacesThePlayerAndTheSeasonPopupShowsTheChampion) {
  w.world.Find("OnlineCanvas/LoadingScreen/Group")->SetActive(false);
  auto& player = CPlayerData::S();
  player.m_HasFinishedTutorial = true;
  player.m_GlobalPoint = 300;
  player.m_GlobalPointCached = 50;
  player.m_LeaderboardVersion = 12;
  CPlayerData::SetPlayerName("Nova Cards");
  // The row at index 5 below carries the same id and the player's 300 points.
  BackendLogin::S().m_PlayerBackendID = "me";
  auto* screen = w.world.Find("LeaderboardCanvas/LeaderboardScreen")->GetComponent<LeaderboardScreen>();
  ASSERT_NE(screen, nullptr);
  screen->OpenScreen();
  LeaderboardReadResult result;
  const char* names[] = {"Pack Rat", "Holo Hunter", "Mint Condition", "Shiny Shelf", "Card Castle", "Nova Cards",
                         "Booster Barn", "Foil Forge", "Deck Den", "Rare Room", "Top Loader", "Sleeve Shop"};
  // With 50 cached points the player has 350, under the 3100 at index 3 but over the 340 at index
  // 4, so the expected place moves from index 5 to index 4.
  const int values[] = {9800, 7400, 5200, 3100, 340, 300, 280, 240, 200, 150, 120, 90};
  for (int i = 0; i < 12; ++i)
    result.m_Rows.push_back({i, values[i], names[i], i == 5 ? "me" : "id" + std::to_string(i)});
  // The event is only queued here; the frames that follow give the screen time to receive it and
  // fill its list.
  CEventManager::Queue<CServerEvent_GetLeaderboardSuccess>(ELeaderboardType::GlobalPoint, true, result);
  Seconds(1.0);
  Shot("online_leaderboard");
  // Stops the test if rows are missing, since index 4 is read next.
  ASSERT_GE(screen->m_ActiveLeaderboardUIList.size(), 12u);
  // The player's 300 + 50 points pass the 340 of the fifth row.
  EXPECT_EQ(screen->m_ActiveLeaderboardUIList[4]->m_PointText->text(), "350 pts");
  EXPECT_TRUE(screen->m_ActiveLeaderboardUIList[4]->m_PlayerBG->activeSelf());
  // The board is closed and given 36 frames to go before the baseline is taken, or its leaving
  // would count as part of the popup's difference.
  screen->CloseScreen();
  Seconds(0.6);
  const Pixels before = Shot("online_before_season");
  CEventManager::Queue<CServerEvent_ShowNewMonthLeaderboardScreen>(3, 3100, 12);
  Seconds(0.5);
  const Pixels popup = Shot("online_season_reward");
  EXPECT_GT(popup.MeanDifference(before, PixelsOf("SeasonRewardCanvas/MonthlyLeaderboardRewardScreen/Top100/Card")), 10.0);
  // Collected: the next season's card, and the gems the server gave flying to their counter.
  auto* reward = w.world.Find("SeasonRewardCanvas/MonthlyLeaderboardRewardScreen")->GetComponent<MonthlyLeaderboardRewardScreen>();
  ASSERT_NE(reward, nullptr);
  reward->OnPressCollect();
  // The server's answer is queued by hand after the press; its 1000 is the amount expected in the
  // burst below.
  CEventManager::Queue<CServerEvent_ValidateMonthlyRewardCallback>(true, 1000);
  Seconds(0.5);
  const Pixels collected = Shot("online_season_collected");
  EXPECT_GT(collected.MeanDifference(popup, PixelsOf("SeasonRewardCanvas/MonthlyLeaderboardRewardScreen/NewSeason")), 10.0);
  // The gems are checked through what the spawner recorded of its last burst, as flying particles
  // have no fixed place to compare.
  const CurrencyParticleSpawnerManager& bursts = *CurrencyParticleSpawnerManager::Instance();
  EXPECT_EQ(bursts.m_LastBurstType, ECurrencyType::Gem);
  EXPECT_EQ(bursts.m_LastBurstAmount, 1000);
}

TEST_F(OnlineScreens, TheAlreadyLinkedDevicePromptAsksOverTheGame) {
  w.world.Find("OnlineCanvas/LoadingScreen/Group")->SetActive(false);
  Seconds(0.2);
  const Pixels before = Shot("online_before_link_prompt");
  CEventManager::Queue<CServerEvent_DeviceAlreadyLinkedPrompt>();
  Seconds(0.3);
  const Pixels prompt = Shot("online_link_prompt");
  const std::string panel = "AccountLinkCanvas/AccountLinkingErrorPromptScreen/DevicePrompt/Panel";
  EXPECT_GT(prompt.MeanDifference(before, PixelsOf(panel)), 10.0);
  // The emblem is measured separately because a mean over the whole panel could hide a small area
  // that stayed unchanged.
  EXPECT_GT(prompt.MeanDifference(before, PixelsOf(panel + "/Content/Emblem")), 10.0);
}

}  // namespace
