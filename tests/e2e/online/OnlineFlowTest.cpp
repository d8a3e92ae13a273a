// The game's online side end to end: the real Start scene, headless, against a real server.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/core/CEventManager.h"
#include "game/core/CGameManager.h"
#include "game/core/events/AllEvents.h"
#include "game/core/GameInstance.h"
#include "game/economy/CurrencyManager.h"
#include "game/economy/CurrencyParticleSpawnerManager.h"
#include "game/online/BackendLogin.h"
#include "game/player/CPlayerData.h"
#include "game/player/CloudSaveData.h"
#include "game/screens/NoInternetConnectionScreen.h"
#include "game/services/GameServiceManager.h"
#include "game/services/TouchManager.h"
#include "apps/lumen/host/EmbeddedBackend.h"
#include "engine/services/GameServices.h"
#include "tests/e2e/online/OnlineGame.h"
#include "TestDatabase.h"

namespace {

class OnlineFlow : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("lumen-online-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  static bool Loaded() { return BackendLogin::S().m_FinishedAllDataLoading && BackendLogin::PlayerLoginIsValid(); }
  static bool Active(engine::World& world, const char* path) {
    const engine::GameObject* object = world.Find(path);
    return object != nullptr && object->activeInHierarchy();
  }

  // The reports named `name` that a game's JSON-lines analytics sink wrote into its data folder.
  static std::vector<nlohmann::json> Reports(const std::filesystem::path& device, const std::string& name) {
    std::vector<nlohmann::json> found;
    std::ifstream in(device / "analytics" / "events.jsonl");
    for (std::string line; std::getline(in, line);) {
      nlohmann::json report = nlohmann::json::parse(line, nullptr, false);
      if (report.is_object() && report.value("name", "") == name) found.push_back(std::move(report));
    }
    return found;
  }
  // A parameter of one report.
  static nlohmann::json Parameter(const nlohmann::json& report, const std::string& name) {
    for (const auto& parameter : report.at("parameters"))
      if (parameter.at("name") == name) return parameter;
    return nullptr;
  }

  std::filesystem::path folder_;
};

TEST_F(OnlineFlow, AFreshInstallSignsInByDeviceLoadsAllSevenAndHidesTheLoadingScreen) {
  TestServer server(folder_ / "server");
  OnlineGame game(folder_ / "device", server.Url());
  ASSERT_TRUE(game.RunUntil(Loaded, 15.0));
  {
    const auto scope = game.Enter();
    EXPECT_EQ(BackendLogin::S().m_LoadingSuccessCount, 7);
    EXPECT_EQ(engine::Prefs::Current().GetInt("SignInMethod", -1), 1);  // created after the refused first try
    EXPECT_TRUE(CloudSaveData::S().m_LoadServerTimeEvaluated);
  }
  EXPECT_TRUE(Active(game.world(), "OnlineCanvas/LoadingScreen/Group"));
  {
    const auto scope = game.Enter();
    EXPECT_FALSE(TouchManager::Get().m_IsEnabled);  // no finger reaches the game while it loads
    EXPECT_TRUE(Reports(folder_ / "device", "LoadingWaitTime").empty());
  }
  game.Run(4.0);  // at least 2 s more, then the fade
  EXPECT_FALSE(Active(game.world(), "OnlineCanvas/LoadingScreen/Group"));
  const auto scope = game.Enter();
  EXPECT_TRUE(TouchManager::Get().m_IsEnabled);
  EXPECT_TRUE(GameInstance::S().m_IsOnline);
  EXPECT_EQ(GameInstance::S().m_LastLoadingBarFillAmount, 1.0f);
  // The time shown counts from the data's arrival: the 2 s of waiting at least.
  const auto waits = Reports(folder_ / "device", "LoadingWaitTime");
  ASSERT_EQ(waits.size(), 1u);
  const nlohmann::json time = Parameter(waits[0], "Time");
  EXPECT_EQ(time.value("type", ""), "float");
  EXPECT_GE(time.value("value", 0.0), 2.0);
  EXPECT_LT(time.value("value", 0.0), 3.0);
  EXPECT_TRUE(Reports(folder_ / "device", "LoadingFailed").empty());
}

// The cloud copy and the season on both storage engines.
class OnlineFlowOnEngine : public OnlineFlow, public ::testing::WithParamInterface<backend::test::Engine> {
 protected:
  void SetUp() override {
    if (backend::test::TestDatabase::Unavailable(GetParam())) GTEST_SKIP() << "no PostgreSQL cluster";
    OnlineFlow::SetUp();
    database_ = std::make_unique<backend::test::TestDatabase>(GetParam());
  }
  std::string DatabaseUrl() const { return GetParam() == backend::test::Engine::Sqlite ? "" : database_->Url(); }
  std::unique_ptr<backend::test::TestDatabase> database_;
};

TEST_P(OnlineFlowOnEngine, ASecondDeviceWithTheSameIdRestoresTheCloudCopy) {
  TestServer server(folder_ / "server", 0, DatabaseUrl());
  {
    OnlineGame first(folder_ / "first", server.Url());
    ASSERT_TRUE(first.RunUntil(Loaded, 15.0));
    const auto scope = first.Enter();
    CPlayerData::S().m_FamePoint = 777;
    CPlayerData::S().m_CardCollectedList.assign(2600, 0);
    CPlayerData::S().m_CardCollectedList[12 * 5 + 2] = 3;
    CloudSaveData::SaveCloudData();
    first.Run(0.2);  // the updates go out
  }
  std::filesystem::create_directories(folder_ / "second");
  std::filesystem::copy_file(folder_ / "first" / "device_id", folder_ / "second" / "device_id");
  OnlineGame second(folder_ / "second", server.Url());
  ASSERT_TRUE(second.RunUntil(Loaded, 15.0));
  second.Run(0.5);
  const auto scope = second.Enter();
  EXPECT_EQ(CPlayerData::S().m_FamePoint, 777);
  ASSERT_EQ(CPlayerData::S().m_CardCollectedList.size(), 2500u);
  EXPECT_EQ(CPlayerData::S().m_CardCollectedList[12 * 5 + 2], 3);
  EXPECT_FALSE(CPlayerData::S().m_CanCloudLoad);
}

TEST_F(OnlineFlow, OperatorGrantsAndCommandsReachARunningGameAndTheGrantCountsOnce) {
  TestServer server(folder_ / "server");
  OnlineGame game(folder_ / "device", server.Url());
  ASSERT_TRUE(game.RunUntil(Loaded, 15.0));
  std::string id;
  int fame = 0;
  {
    const auto scope = game.Enter();
    id = BackendLogin::PlayerBackendID();
    fame = CPlayerData::S().m_FamePoint;
  }
  ASSERT_EQ(server.Admin({"grant-gems", id, "50"}), 0);
  ASSERT_EQ(server.Admin({"command", id, "AddFame_5"}), 0);
  for (int restart = 0; restart < 2; ++restart) {
    {
      const auto scope = game.Enter();
      CGameManager::RestartGame();  // a restart while signed in reads everything again
    }
    game.Run(0.1);
    ASSERT_TRUE(game.RunUntil(Loaded, 15.0));
    game.Run(1.0);
    const auto scope = game.Enter();
    EXPECT_EQ(CPlayerData::S().m_GemAmount, 50) << "restart " << restart;
    // Read and acknowledged at the first restart, the command is not delivered at the second.
    EXPECT_EQ(CPlayerData::S().m_FamePoint, fame + 5) << "restart " << restart;
  }
}

// A restart while signed in reads everything again; what those answers open belongs to the scene that follows
// the reload, not to the one being torn down.
TEST_F(OnlineFlow, ACommandReadAtARestartOpensItsScreenInTheReloadedScene) {
  TestServer server(folder_ / "server");
  OnlineGame game(folder_ / "device", server.Url());
  ASSERT_TRUE(game.RunUntil(Loaded, 15.0));
  game.Run(3.0);
  {
    const auto scope = game.Enter();
    ASSERT_EQ(server.Admin({"command", BackendLogin::PlayerBackendID(), "AddCardPack_1_0_0"}), 0);
    CGameManager::RestartGame();
  }
  game.Run(0.1);
  ASSERT_TRUE(game.RunUntil(Loaded, 15.0));
  game.Run(3.0);  // well past the reload
  EXPECT_TRUE(Active(game.world(), "GrantedPackCanvas/OpenPackCard/Screen"));
}

TEST_F(OnlineFlow, AServerGrantHoldsTheCountersThenLetsThemCountAgain) {
  struct Case {
    const char* verb;
    const char* value;
    int gems;  // what the top bar's gem counter gains
  };
  for (const Case& c : {Case{"grant-gems", "50", 50}, Case{"command", "NewsletterReward", 0}}) {
    TestServer server(folder_ / c.value / "server");
    OnlineGame game(folder_ / c.value / "device", server.Url());
    ASSERT_TRUE(game.RunUntil(Loaded, 15.0)) << c.value;
    game.Run(2.0);
    {
      const auto scope = game.Enter();
      ASSERT_FALSE(GameInstance::S().m_StopCoinGemTextLerp) << c.value;
      ASSERT_EQ(server.Admin({c.verb, BackendLogin::PlayerBackendID(), c.value}), 0);
      BackendLogin::GetUserReadOnlyData();  // the read that every sign-in makes
    }
    ASSERT_TRUE(game.RunUntil([] { return GameInstance::S().m_StopCoinGemTextLerp; }, 15.0)) << c.value;
    game.Run(0.1);
    const auto scope = game.Enter();
    const CurrencyParticleSpawnerManager& bursts = *CurrencyParticleSpawnerManager::Instance();
    CurrencyManager* counters = bursts.m_CurrencyManager;
    ASSERT_NE(counters, nullptr);
    // Granted gems fly to their counter; the newsletter's flag alone grants none.
    EXPECT_EQ(bursts.m_BurstCount, c.gems > 0 ? 1 : 0) << c.value;
    if (c.gems > 0) {
      EXPECT_EQ(bursts.m_LastBurstType, ECurrencyType::Gem);
      EXPECT_EQ(bursts.m_LastBurstAmount, c.gems);
    }
    const int before = counters->m_CurrentGem;
    EXPECT_TRUE(GameInstance::S().m_StopCoinGemTextLerp) << c.value;  // held while the grant shows
    EXPECT_EQ(counters->m_FinalGem, before + c.gems) << c.value;
    EXPECT_EQ(Reports(folder_ / c.value / "device", "NewsletterSignUp").size(), c.gems > 0 ? 0u : 1u) << c.value;
    ASSERT_TRUE(game.RunUntil([] { return !GameInstance::S().m_StopCoinGemTextLerp; }, 1.5)) << c.value;
    ASSERT_TRUE(game.RunUntil([&] { return counters->m_CurrentGem == counters->m_FinalGem; }, 3.0)) << c.value;
    EXPECT_FALSE(GameInstance::S().m_StopCoinGemTextLerp) << c.value;
    EXPECT_EQ(counters->m_GemText->text(), std::to_string(before + c.gems)) << c.value;
    // A later gain counts up over frames instead of jumping.
    CEventManager::Queue<CEventPlayer_AddGem>(10, false);
    game.Run(0.05);
    EXPECT_GT(counters->m_CurrentGem, before + c.gems) << c.value;
    EXPECT_LT(counters->m_CurrentGem, before + c.gems + 10) << c.value;
  }
}

TEST_F(OnlineFlow, TheRatingPromptOpensOnlyOnceTheGameHasReachedItsServer) {
  for (const bool serverUp : {true, false}) {
    const std::filesystem::path folder = folder_ / (serverUp ? "up" : "down");
    auto server = std::make_unique<TestServer>(folder / "server");
    const std::string url = server->Url();
    if (!serverUp) server.reset();
    OnlineGame game(folder / "device", url);
    EXPECT_EQ(game.RunUntil(Loaded, 3.0), serverUp);
    game.Run(0.5);
    {
      const auto scope = game.Enter();
      EXPECT_EQ(GameInstance::S().m_IsOnline, serverUp);
      CPlayerData::S().m_HasRatedGame = false;
      CPlayerData::S().m_CoinValue = BigNumberValue(ENumberNotation::K, 6.0f);
      CEventManager::Queue<CEventPlayer_OnCloseOfflineReportScreen>();
    }
    game.Run(0.1);
    EXPECT_EQ(Active(game.world(), "PopupCanvas/RateScreen"), serverUp) << (serverUp ? "up" : "down");
  }
}

TEST_F(OnlineFlow, WithTheServerDownTheGameRestartsTwiceThenPlaysOfflineAndSignsInWhenItIsBack) {
  int port = 0;
  {
    TestServer probe(folder_ / "server");
    port = probe.Port();
  }
  OnlineGame game(folder_ / "device", "http://127.0.0.1:" + std::to_string(port), engine::RuntimePlatform::Desktop);
  bool screenShown = false;
  game.RunUntil(
      [&] {
        screenShown = screenShown || Active(game.world(), "OnlineCanvas/NoInternetConnectionScreen/Group");
        return false;
      },
      45.0);
  {
    const auto scope = game.Enter();
    EXPECT_TRUE(screenShown);
    EXPECT_FALSE(BackendLogin::PlayerLoginIsValid());
    EXPECT_EQ(GameInstance::S().m_NoInternetResetCountTotal, 2);
    EXPECT_TRUE(NoInternetConnectionScreen::StaysOffline());
    EXPECT_FALSE(GameInstance::S().m_IsOnline);
  }
  EXPECT_FALSE(Active(game.world(), "OnlineCanvas/NoInternetConnectionScreen/Group"));
  // Each restart shortens the loading's give-up time; the last loading gave up and said how far it got.
  const auto shown = Reports(folder_ / "device", "NoInternetScreenShown");
  EXPECT_GE(shown.size(), 3u);  // the two errors that restarted and the one that went offline
  EXPECT_EQ(Parameter(shown.at(0), "GameSceneTime").value("type", ""), "float");
  const auto failed = Reports(folder_ / "device", "LoadingFailed");
  ASSERT_FALSE(failed.empty());
  EXPECT_EQ(Parameter(failed.back(), "Percentage").value("type", ""), "int32");
  EXPECT_LT(Parameter(failed.back(), "Percentage").value("value", 100), 100);
  game.Run(30.0);  // offline play: no further restart
  {
    const auto scope = game.Enter();
    EXPECT_EQ(GameInstance::S().m_NoInternetResetCountTotal, 2);
  }
  EXPECT_EQ(Reports(folder_ / "device", "NoInternetScreenShown").size(), shown.size());
  EXPECT_TRUE(Reports(folder_ / "device", "NoInternetScreenReconnectSuccess").empty());
  TestServer back(folder_ / "server", port);
  ASSERT_TRUE(game.RunUntil(Loaded, 40.0));
  game.Run(0.5);
  const auto scope = game.Enter();
  EXPECT_TRUE(GameInstance::S().m_IsOnline);
  EXPECT_FALSE(NoInternetConnectionScreen::StaysOffline());
  EXPECT_EQ(Reports(folder_ / "device", "NoInternetScreenReconnectSuccess").size(), 1u);
}

TEST_F(OnlineFlow, ARestartWhileTheLoadingScreenIsUpKeepsItOpaque) {
  int port = 0;
  {
    TestServer probe(folder_ / "server");
    port = probe.Port();
  }
  OnlineGame game(folder_ / "device", "http://127.0.0.1:" + std::to_string(port), engine::RuntimePlatform::Desktop);
  game.Run(1.0);
  const engine::GameObject* group = game.world().Find("OnlineCanvas/LoadingScreen/Group");
  ASSERT_NE(group, nullptr);
  ASSERT_TRUE(group->activeInHierarchy());
  ASSERT_FLOAT_EQ(engine::CanvasGroup::EffectiveAlpha(*group), 1.0f);
  {
    const auto scope = game.Enter();
    CEventManager::Queue<CEventPlayer_ChangeScene>(ELevelName::Start);
  }
  float lowest = 1.0f;
  game.RunUntil(
      [&] {
        lowest = std::min(lowest, engine::CanvasGroup::EffectiveAlpha(*group));
        return false;
      },
      0.4);
  EXPECT_FLOAT_EQ(lowest, 1.0f);  // no frame lets the shop show through
}

TEST_F(OnlineFlow, TheMaintenanceNoticeShowsInTheFirstHalfHourOfAMonthOnly) {
  TestServer server(folder_ / "server");
  struct Case {
    const char* instant;
    bool shown;
  };
  for (const Case& c : {Case{"2026-03-01T00:10:00Z", true}, Case{"2026-03-01T00:30:00Z", false}}) {
    ASSERT_EQ(server.Admin({"clock", "set", c.instant}), 0);
    OnlineGame game(folder_ / (std::string("device") + c.instant), server.Url());
    ASSERT_TRUE(game.RunUntil(Loaded, 15.0));
    game.Run(0.2);
    EXPECT_EQ(Active(game.world(), "OnlineCanvas/LoadingScreen/Group/MaintenancePanel"), c.shown) << c.instant;
    if (c.shown) {
      const auto* text = game.world().Find("OnlineCanvas/LoadingScreen/Group/MaintenancePanel/Text");
      ASSERT_NE(text, nullptr);
      EXPECT_NE(text->GetComponent<engine::Text>()->text().find("20"), std::string::npos);
    }
  }
}

TEST_P(OnlineFlowOnEngine, ASeasonEndPaysTheRankedGemsAndTheChampionCardOnce) {
  TestServer server(folder_ / "server", 0, DatabaseUrl());
  ASSERT_EQ(server.Admin({"clock", "set", "2026-03-15T12:00:00Z"}), 0);
  const auto device = folder_ / "device";
  {
    OnlineGame game(device, server.Url());
    ASSERT_TRUE(game.RunUntil(Loaded, 15.0));
    const auto scope = game.Enter();
    CPlayerData::S().m_HasFinishedTutorial = true;
    BackendLogin::Server_AddGlobalPoint(50);
    game.Run(0.5);
    EXPECT_EQ(CPlayerData::S().m_GlobalPoint, 50);
    game.Quit();
  }
  ASSERT_EQ(server.Admin({"clock", "set", "2026-04-02T12:00:00Z"}), 0);
  int gemsAfterReward = 0;
  {
    OnlineGame game(device, server.Url());
    ASSERT_TRUE(game.RunUntil([&] { return Active(game.world(), "SeasonRewardCanvas/MonthlyLeaderboardRewardScreen/Top100"); },
                              20.0));
    const int gemsBefore = [&] {
      const auto scope = game.Enter();
      return CPlayerData::S().m_GemAmount;
    }();
    ASSERT_TRUE(engine::Button::Press(*game.world().Find("SeasonRewardCanvas/MonthlyLeaderboardRewardScreen/Top100/Collect")));
    ASSERT_TRUE(game.RunUntil([&] { return Active(game.world(), "SeasonRewardCanvas/MonthlyLeaderboardRewardScreen/NewSeason"); },
                              5.0));
    game.Run(0.5);
    const auto scope = game.Enter();
    EXPECT_GT(CPlayerData::S().m_GemAmount, gemsBefore);  // the server's amount for rank 1
    const CurrencyParticleSpawnerManager& bursts = *CurrencyParticleSpawnerManager::Instance();
    EXPECT_EQ(bursts.m_LastBurstType, ECurrencyType::Gem);  // and they fly to the counter
    EXPECT_EQ(bursts.m_LastBurstAmount, CPlayerData::S().m_GemAmount - gemsBefore);
    EXPECT_EQ(CPlayerData::S().m_ChampionCardCollectedList.size(), 1u);
    EXPECT_GT(CPlayerData::S().m_LeaderboardVersion, 1);
    gemsAfterReward = CPlayerData::S().m_GemAmount;
    game.Quit();
  }
  OnlineGame again(device, server.Url());
  ASSERT_TRUE(again.RunUntil(Loaded, 15.0));
  again.Run(2.0);
  EXPECT_FALSE(Active(again.world(), "SeasonRewardCanvas/MonthlyLeaderboardRewardScreen/Top100"));
  const auto scope = again.Enter();
  EXPECT_EQ(CPlayerData::S().m_GemAmount, gemsAfterReward);
  EXPECT_EQ(CPlayerData::S().m_ChampionCardCollectedList.size(), 1u);
}

// A player in their first season has no season behind them: the check moves their stored season forward
// without a popup, and says nothing about a new season.
TEST_F(OnlineFlow, AFirstSeasonPlayerIsNotToldANewSeasonBegan) {
  TestServer server(folder_ / "server");
  ASSERT_EQ(server.Admin({"clock", "set", "2026-04-02T12:00:00Z"}), 0);
  OnlineGame game(folder_ / "device", server.Url());
  ASSERT_TRUE(game.RunUntil(Loaded, 15.0));
  {
    const auto scope = game.Enter();
    ASSERT_EQ(CPlayerData::S().m_LeaderboardVersion, 0);
    CPlayerData::S().m_HasFinishedTutorial = true;  // the check waits for the tutorial's end
    CGameManager::RestartGame();
  }
  game.Run(0.1);
  const char* const groups[] = {"Top100", "NotTop100", "NewSeason"};
  bool shown = false;
  ASSERT_TRUE(game.RunUntil(
      [&] {
        for (const char* group : groups)
          shown = shown || Active(game.world(), (std::string("SeasonRewardCanvas/MonthlyLeaderboardRewardScreen/") + group).c_str());
        return CPlayerData::S().m_LeaderboardVersion > 0;
      },
      15.0));
  game.Run(2.0);
  for (const char* group : groups)
    shown = shown || Active(game.world(), (std::string("SeasonRewardCanvas/MonthlyLeaderboardRewardScreen/") + group).c_str());
  EXPECT_FALSE(shown);
  const auto scope = game.Enter();
  EXPECT_TRUE(CPlayerData::S().m_ChampionCardCollectedList.empty());
}

// A device whose id another shop holds is asked whether to move here; only "Move here" asks the server.
TEST_F(OnlineFlow, TheAlreadyLinkedDevicePromptMovesTheDeviceOnlyWhenAsked) {
  TestServer server(folder_ / "server");
  OnlineGame game(folder_ / "device", server.Url());
  ASSERT_TRUE(game.RunUntil(Loaded, 15.0));
  game.Run(3.0);
  const std::string prompt = "AccountLinkCanvas/AccountLinkingErrorPromptScreen/DevicePrompt";
  for (const char* button : {"Second", "First"}) {  // Cancel, then Move here
    engine::LogCapture log;
    {
      const auto scope = game.Enter();
      CEventManager::Queue<CServerEvent_DeviceAlreadyLinkedPrompt>();
    }
    game.Run(0.1);
    ASSERT_TRUE(Active(game.world(), prompt.c_str())) << button;
    {
      const auto scope = game.Enter();
      EXPECT_FALSE(GameInstance::S().m_CanDragMainMenuSlider) << button;
    }
    ASSERT_TRUE(engine::Button::Press(*game.world().Find(prompt + "/Panel/Content/Buttons/" + button))) << button;
    game.Run(0.5);
    EXPECT_FALSE(Active(game.world(), prompt.c_str())) << button;
    const auto scope = game.Enter();
    EXPECT_TRUE(GameInstance::S().m_CanDragMainMenuSlider) << button;
    // The device is this shop's own, so the server takes the forced link as it stands.
    EXPECT_EQ(log.Contains("Device linked to the account"), std::string(button) == "First") << button;
  }
}

// The game-service paths, against the game's own embedded server: its keys sign what the stand-in hands out.
class GameServiceFlow : public OnlineFlow {
 protected:
  void SetUp() override {
    OnlineFlow::SetUp();
    server_ = std::make_unique<EmbeddedBackend>(EmbeddedBackend::Options{folder_ / "host", false});
  }
  void TearDown() override {
    server_.reset();
    OnlineFlow::TearDown();
  }
  // A game in `device`'s folder whose game-service player is `player`, its stored sign-in method `method`
  // (-1: none stored, a fresh install).
  std::unique_ptr<OnlineGame> Game(const std::string& device, engine::RuntimePlatform platform,
                                   const std::string& player, int method) {
    return std::make_unique<OnlineGame>(folder_ / device, server_->Url(), platform, [&](engine::World& world) {
      server_->InstallIssuer(world);
      engine::GameServices::Of(world).behaviour().playerId = player;
      if (method >= 0) engine::Prefs::Current().SetInt("SignInMethod", method);
    });
  }
  // Signs the game's player in to the game service from the settings, which links it to the shop.
  static bool LinkGameService(OnlineGame& game) {
    {
      const auto scope = game.Enter();
      GameServiceManager::Instance()->ConnectGameService();
    }
    return game.RunUntil([] { return engine::Prefs::Current().GetInt("SignInMethod", -1) == 0; }, 10.0);
  }
  static std::string SignedInAs(OnlineGame& game) {
    const auto scope = game.Enter();
    return BackendLogin::PlayerBackendID();
  }

  // A fresh install on `platform` that links the game-service player `player` and keeps `fame` in its cloud
  // copy; answers its shop's id, or "" when a step failed.
  std::string LinkedShop(engine::RuntimePlatform platform, const std::string& player, int fame) {
    auto first = Game("first", platform, player, -1);
    if (!first->RunUntil(Loaded, 15.0)) return "";
    const std::string shop = SignedInAs(*first);
    if (!LinkGameService(*first)) return "";
    const auto scope = first->Enter();
    CPlayerData::S().m_FamePoint = fame;
    CloudSaveData::SaveCloudData();
    first->Run(0.5);
    first->Quit();
    return shop;
  }

  std::unique_ptr<EmbeddedBackend> server_;
};

TEST_F(GameServiceFlow, AGoogleAccountLinkedOnOneDeviceOpensTheSameShopOnAnother) {
  const std::string shop = LinkedShop(engine::RuntimePlatform::Android, "g-owner", 1234);
  ASSERT_FALSE(shop.empty());
  for (int start = 0; start < 2; ++start) {
    // A new phone whose player chose the game service: no account of its own is made, the Google account's
    // shop opens with its cloud copy, and the choice holds at the next start.
    engine::LogCapture log;
    auto phone = Game("phone", engine::RuntimePlatform::Android, "g-owner", start == 0 ? 0 : -1);
    ASSERT_TRUE(phone->RunUntil(Loaded, 15.0)) << start;
    phone->Run(1.0);
    EXPECT_EQ(SignedInAs(*phone), shop) << start;
    const auto scope = phone->Enter();
    EXPECT_EQ(CPlayerData::S().m_FamePoint, 1234) << start;
    EXPECT_EQ(engine::Prefs::Current().GetInt("SignInMethod", -1), 0) << start;
    // The shop has a device of its own; this one's id is refused, only logged, and no prompt comes.
    EXPECT_TRUE(log.Contains("Device link refused")) << start;
    EXPECT_FALSE(Active(phone->world(), "AccountLinkCanvas/AccountLinkingErrorPromptScreen/DevicePrompt")) << start;
    phone->Quit();
  }
}

TEST_F(GameServiceFlow, AGameCenterAccountRestoresItsShopAndALinkToItFromAnotherShopRestartsOnceIntoIt) {
  const std::string shop = LinkedShop(engine::RuntimePlatform::IPhonePlayer, "gc-owner", 4321);
  ASSERT_FALSE(shop.empty());
  {
    // A new phone signing in with the same Game Center player opens the same shop and its cloud copy.
    auto phone = Game("phone", engine::RuntimePlatform::IPhonePlayer, "gc-owner", 0);
    ASSERT_TRUE(phone->RunUntil(Loaded, 15.0));
    phone->Run(0.5);
    EXPECT_EQ(SignedInAs(*phone), shop);
    const auto scope = phone->Enter();
    EXPECT_EQ(CPlayerData::S().m_FamePoint, 4321);
    phone->Quit();
  }
  // A third phone with a shop of its own links the same Game Center player: the player belongs to the first
  // shop, so the game signs out, restarts once and signs in through Game Center to it.
  auto third = Game("third", engine::RuntimePlatform::IPhonePlayer, "gc-owner", -1);
  ASSERT_TRUE(third->RunUntil(Loaded, 15.0));
  ASSERT_NE(SignedInAs(*third), shop);
  third->Run(1.0);  // the player reaches the settings
  int reloads = 0;
  {
    const auto scope = third->Enter();
    third->world().AddSceneLoadedListener([&reloads](const std::string&) { ++reloads; });
    GameServiceManager::Instance()->ConnectGameService();
  }
  ASSERT_TRUE(third->RunUntil([&] { return reloads > 0; }, 10.0));
  ASSERT_TRUE(third->RunUntil([&] { return Loaded() && BackendLogin::PlayerBackendID() == shop; }, 20.0));
  third->Run(3.0);
  EXPECT_EQ(reloads, 1);
  const auto scope = third->Enter();
  EXPECT_EQ(engine::Prefs::Current().GetInt("SignInMethod", -1), 0);
  EXPECT_EQ(CPlayerData::S().m_FamePoint, 4321);
}

INSTANTIATE_TEST_SUITE_P(Engines, OnlineFlowOnEngine,
                         ::testing::Values(backend::test::Engine::Sqlite, backend::test::Engine::Postgres),
                         backend::test::EngineParamName());

}  // namespace
