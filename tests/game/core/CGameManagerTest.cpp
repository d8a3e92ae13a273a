/*
 * Tests the game manager from start-up to reset against real save files, preferences and a clock
 * moved by hand. Boot creates the managers, after which time must pass before loading finishes and
 * is announced. Saves then depend on three things: finished loading, permission from sign-in and a
 * five-second guard. The rest covers time spent in the background, scene changes and deleting the
 * save on reset. Much of the state sits in shared player data and GameInstance, which the checks
 * read directly.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "game/core/CEventManager.h"
#include "game/core/CGameManager.h"
#include "game/core/GameInstance.h"
#include "game/core/events/AllEvents.h"
#include "game/player/CGameData.h"
#include "game/player/CPlayerData.h"
#include "game/player/CSaveLoad.h"
#include "tests/game/support/GameWorld.h"

namespace {

// Counts load announcements. Registration follows enable and disable, so the watcher stops
// counting when its scene goes away.
struct Announcements : engine::Component {
  int* loaded = nullptr;
  void OnEnable() override { CEventManager::AddListener(this, &Announcements::OnLoaded); }
  void OnDisable() override { CEventManager::RemoveListener(this, &Announcements::OnLoaded); }
  void OnLoaded(const CEventPlayer_GameDataFinishLoaded&) { ++*loaded; }
};

class GameManagerTest : public ::testing::Test {
 protected:
  // A separate step and not part of the constructor, so that a test can first prepare files,
  // preferences or scenes for start-up to find.
  void Boot() {
    GameInstance::Instance();
    manager = CGameManager::Instance();
    g.world.CreateObject("Watcher").AddComponent<Announcements>().loaded = &loaded;
  }
  // Sign-in would allow this; the tests stand in for it.
  static void AllowSaving() { GameInstance::S().m_CanStartLoadingScreen = true; }
  // Moves the clock while paused, so no frames run and the whole span counts as time away on
  // resuming. The cast throws if the world has another kind of clock.
  void Background(double seconds) {
    g.world.SetPaused(true);
    dynamic_cast<engine::ManualClock&>(g.world.GetClock()).Advance(seconds);
    g.world.SetPaused(false);
  }
  // Goes up with main and backup saves alike, so it tells how many writes went through.
  static int SaveCount() { return CPlayerData::S().m_SaveIndex; }

  GameWorld g;
  CGameManager* manager = nullptr;
  int loaded = 0;
};

TEST_F(GameManagerTest, StartUpWritesNewDataAndAnnouncesOnce) {
  Boot();
  g.Seconds(0.2);
  EXPECT_EQ(loaded, 1);
  EXPECT_TRUE(GameInstance::S().m_FinishedSavefileLoading);
  EXPECT_EQ(CPlayerData::S().m_CoinAmount, 50);
  // The first main file holds the new player, not an empty record: a game ended now starts the same again.
  CGameData first;
  // Reads the file into a fresh record, so the checks see what is on disk and not what is in
  // memory.
  ASSERT_TRUE(CSaveLoad::ReadFile(CSaveLoad::MainFilePath(), first));
  EXPECT_EQ(first.m_Coin, 50);
  EXPECT_EQ(first.m_CoinValue, BigNumberValue(ENumberNotation::None, 50));
  EXPECT_EQ(first.m_EnergyPoint, 5);
  EXPECT_EQ(first.m_PlayerName, "PlayerName");
  EXPECT_TRUE(first.m_CanCloudLoad);
  EXPECT_TRUE(first.m_EnablePushNotification);
  EXPECT_EQ(first.m_CardCollectedList->size(), 2600u);
}

TEST_F(GameManagerTest, StartUpLoadsTheBackupWhenTheMainFileIsEmpty) {
  CPlayerData::S().m_GemAmount = 77;
  CGameData::SaveGameData(true);  // the backup holds 77 gems
  // Opening the stream cuts the main file to zero bytes. It exists but cannot be loaded, and this
  // has to happen before Boot.
  std::ofstream(CSaveLoad::MainFilePath()).close();
  Boot();
  g.Seconds(0.3);
  EXPECT_EQ(CPlayerData::S().m_GemAmount, 77);
}

TEST_F(GameManagerTest, NothingIsSavedBeforeLoadingAndSignInAllowIt) {
  Boot();
  manager->SaveGameData(false);
  EXPECT_EQ(SaveCount(), 0);  // too early: under 0.5 s and not loaded
  g.Seconds(1.0);
  manager->SaveGameData(false);
  EXPECT_EQ(SaveCount(), 0);  // loaded, but sign-in has not started the loading flow
  AllowSaving();
  manager->SaveGameData(false);
  EXPECT_EQ(SaveCount(), 1);
}

TEST_F(GameManagerTest, FiveSecondGuardAndPausesThatClearIt) {
  Boot();
  g.Seconds(1.0);
  AllowSaving();
  manager->SaveGameData(false);
  // Two seconds after the first save the guard still holds, so the count stays 1. The forced save
  // brings it to 2, and 5.1 s later a normal one passes again, giving 3.
  g.Seconds(2.0);
  manager->SaveGameData(false);
  EXPECT_EQ(SaveCount(), 1);
  manager->SaveGameData(true);  // the tutorial's save passes the guard
  EXPECT_EQ(SaveCount(), 2);
  g.Seconds(5.1);
  manager->SaveGameData(false);
  EXPECT_EQ(SaveCount(), 3);

  // The first pause writes main and backup, which is 2. The second comes 2 s later, too soon for
  // another backup, and writes just the main file, which makes 3.
  const int before = SaveCount();
  g.world.SetPaused(true);
  g.world.SetPaused(false);
  g.Seconds(2.0);
  g.world.SetPaused(true);
  g.world.SetPaused(false);
  // Each pause clears the guard and saves the main file; the backup save counts too, once per 5 s.
  EXPECT_EQ(SaveCount() - before, 3);
}

TEST_F(GameManagerTest, AFailedWriteEndsTheSaveAndLeavesTheGuardOpen) {
  Boot();
  g.Seconds(1.0);
  AllowSaving();
  std::filesystem::remove(CSaveLoad::MainFilePath());
  // A directory under the file's name makes the write fail on disk, without any test hook in the
  // save code.
  std::filesystem::create_directory(CSaveLoad::MainFilePath());  // the file cannot be replaced
  engine::LogCapture log;
  manager->SaveGameData(false);
  EXPECT_FALSE(CGameManager::S().m_HasSavedGame);
  EXPECT_FALSE(log.Contains("CSaveLoad.Save() finish"));
  std::filesystem::remove(CSaveLoad::MainFilePath());
  // No time passes between the two attempts, so success here shows that the failure did not start
  // the guard.
  manager->SaveGameData(false);  // the retry is not held back by the five-second guard
  EXPECT_TRUE(CGameManager::S().m_HasSavedGame);
  EXPECT_TRUE(CSaveLoad::Load());
}

TEST_F(GameManagerTest, TimeAwayCountsOnlyAboveSixtySeconds) {
  Boot();
  g.Seconds(1.0);
  CPlayerData::S().m_HasFinishedTutorial = true;
  // Exactly 60 s is not counted; at 61 s the full 61 is credited, not just the second above the
  // limit.
  Background(60.0);
  EXPECT_DOUBLE_EQ(GameInstance::S().m_OfflineTimeToEvaluate, 0.0);
  Background(61.0);
  EXPECT_DOUBLE_EQ(GameInstance::S().m_OfflineTimeToEvaluate, 61.0);
  EXPECT_DOUBLE_EQ(CPlayerData::S().m_EnergyTimeGathered, 61.0);
}

TEST_F(GameManagerTest, EvaluatingTimeWithTheTutorialUnfinishedResetsPlayTime) {
  Boot();
  engine::Prefs::Current().SetString("TotalTimePassed", "500");
  // Play time is reset, yet the 30 s still go to offline time. That is why the later -20 leaves
  // 10.
  manager->EvaluateTimePassed(30);
  EXPECT_DOUBLE_EQ(CGameManager::TotalTimePassed(), 0.0);
  EXPECT_EQ(engine::Prefs::Current().GetString("TotalTimePassed"), "0");
  CPlayerData::S().m_HasFinishedTutorial = true;
  // Set again because the first call wrote 0 to the preference.
  engine::Prefs::Current().SetString("TotalTimePassed", "500");
  manager->EvaluateTimePassed(-20);  // negative: not counted as play time, but lowers offline time
  EXPECT_DOUBLE_EQ(CGameManager::TotalTimePassed(), 500.0);
  EXPECT_DOUBLE_EQ(GameInstance::S().m_OfflineTimeToEvaluate, 10.0);
}

TEST_F(GameManagerTest, TutorialPreferenceThatDisagreesEnablesTheCloudLoad) {
  // The preference says finished while the new player's data says unfinished, which is the
  // disagreement being tested.
  engine::Prefs::Current().SetInt("HasFinishedTutorial", 1);
  Boot();
  g.Seconds(0.3);
  CPlayerData::S().m_CanCloudLoad = false;  // as a loaded save would have it
  g.world.RegisterScene("Start", [](engine::World&) {});
  g.world.LoadScene("Start");  // the scene-loaded announcement reconciles again
  g.Seconds(0.3);
  EXPECT_TRUE(CPlayerData::S().m_CanCloudLoad);
  EXPECT_EQ(loaded, 1);  // the watcher belonged to the old scene
}

TEST_F(GameManagerTest, SceneChangeIgnoredEarlyThenReloadsAfterOneSecond) {
  int builds = 0;
  g.world.RegisterScene("Start", [&](engine::World&) { ++builds; });
  Boot();
  // Sent right after Boot, it is dropped and not postponed: two seconds later no scene has been
  // built.
  CEventManager::Queue<CEventPlayer_ChangeScene>(ELevelName::Start);
  g.Seconds(2.0);
  EXPECT_EQ(builds, 0);
  CEventManager::Queue<CEventPlayer_ChangeScene>(ELevelName::Start);
  // 0.9 s is just short of the one-second delay, and the next 0.2 s crosses it at 1.1 s.
  g.Seconds(0.9);
  EXPECT_EQ(builds, 0);
  g.Seconds(0.2);
  EXPECT_EQ(builds, 1);
}

TEST_F(GameManagerTest, ResetGameDeletesTheSaveOnReload) {
  g.world.RegisterScene("Start", [](engine::World&) {});
  Boot();
  g.Seconds(1.0);
  ASSERT_TRUE(std::filesystem::exists(CSaveLoad::MainFilePath()));
  // Makes sure that a backup exists too; otherwise the check that it is gone would pass without
  // proving anything.
  ASSERT_TRUE(CGameData::SaveGameData(true));
  g.world.CreateObject("Reset").AddComponent<ResetGame>().ResetGameData();
  // Covers the one-second delay before the scene reloads, which is when the files are deleted.
  g.Seconds(1.5);
  EXPECT_FALSE(std::filesystem::exists(CSaveLoad::MainFilePath()));
  EXPECT_FALSE(std::filesystem::exists(CSaveLoad::BackupFilePath()));  // else it would bring the progress back
  EXPECT_EQ(engine::Prefs::Current().GetInt("ResetGame"), 0);
}

TEST_F(GameManagerTest, DeveloperCheatModeNeedsSwitchAndAccessCode) {
  Boot();
  manager->m_DeveloperModeEnabled = true;
  manager->m_SpecialGameMode = "TestFlavor9076";
  EXPECT_TRUE(manager->IsDeveloperCheatMode());
  // Nothing but the configured code changes, so the different answer shows that it is compared on
  // each call and not remembered.
  g.world.App().config["developer_access_code"] = "other";
  EXPECT_FALSE(manager->IsDeveloperCheatMode());
}

}  // namespace
