/*
 * Drives the game's analytics calls against an in-memory sink and checks the names, order and
 * typed parameters that arrive. The fixture adds the sink to its own game world, then installs the
 * seam. Reports take two routes: events queued on the event manager, which need frames to run
 * before they are recorded, and direct static calls, which are recorded at once. The last test
 * leaves the fixture out and checks the file-writing sink in a temporary folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <unistd.h>

#include "engine/platform/Prefs.h"
#include "engine/services/Analytics.h"
#include "engine/services/JsonLinesAnalyticsSink.h"
#include "engine/services/RecordingAnalyticsSink.h"
#include "game/core/CEventManager.h"
#include "game/core/GameInstance.h"
#include "game/core/GameSeams.h"
#include "game/core/events/AllEvents.h"
#include "game/player/CPlayerData.h"
#include "game/services/AppAnalytic.h"
#include "game/services/GameAnalytic.h"
#include "game/services/GameAnalyticsSeam.h"
#include "game/services/SocialEventsManager.h"
#include "tests/game/support/GameWorld.h"

namespace {

class AnalyticsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Analytics::Of(g.world).AddSink(sink);
    GameAnalyticsSeam::Install();
  }
  GameWorld g;
  // Shared, so the tests can read the same recording that the analytics writes to.
  std::shared_ptr<engine::RecordingAnalyticsSink> sink = std::make_shared<engine::RecordingAnalyticsSink>();
};

TEST_F(AnalyticsTest, CoinsCountOnlyAfterTheTutorialAndUpToQa) {
  CPlayerData::S().m_HasFinishedTutorial = false;
  CEventManager::Queue<CEventPlayer_AddCoin>(BigNumberValue(ENumberNotation::K, 2.5f), true);
  CEventManager::Queue<CEventPlayer_AddFame>(30, true);
  g.Frame(2);
  // The coin event queued ahead of the fame leaves no trace, and one fame gain makes two reports,
  // the total first.
  EXPECT_EQ(sink->Names(), (std::vector<std::string>{"TotalFame", "AddFame"})) << "fame counts during the tutorial";
  sink->Clear();
  CPlayerData::S().m_HasFinishedTutorial = true;
  CEventManager::Queue<CEventPlayer_AddCoin>(BigNumberValue(ENumberNotation::K, 2.5f), true);
  // One step above notation 5, the highest with a name checked here (AddGoldQa). It must send
  // nothing, so two queued coin events give one report.
  CEventManager::Queue<CEventPlayer_AddCoin>(BigNumberValue(static_cast<ENumberNotation>(6), 1.0f), true);  // Qb
  g.Frame(2);
  ASSERT_EQ(sink->Names(), (std::vector<std::string>{"AddGoldK"}));
  // The value stays 2.5 and not 2500, because the event name carries the scale.
  EXPECT_EQ(std::get<float>(*sink->events()[0].Find("EarningValue")), 2.5f);
  EXPECT_STREQ(GameAnalytic::GoldEventName(ENumberNotation::None), "AddGold");
  EXPECT_STREQ(GameAnalytic::GoldEventName(static_cast<ENumberNotation>(5)), "AddGoldQa");
}

TEST_F(AnalyticsTest, GemChangesSendTotalThenTheirDirection) {
  // A change of zero sends nothing: the four names below come from the -40 and the 12.
  GameAnalytic::AddGem(0);
  GameAnalytic::AddGem(-40);
  GameAnalytic::AddFame(12);
  ASSERT_EQ(sink->Names(), (std::vector<std::string>{"TotalGem", "MinusGem", "TotalFame", "AddFame"}));
  // The total keeps the sign while the direction event carries the size, so -40 arrives as -40 and
  // then as 40.
  EXPECT_EQ(std::get<int32_t>(*sink->events()[0].Find("GemAmount")), -40);
  EXPECT_EQ(std::get<int32_t>(*sink->events()[1].Find("GemAmount")), 40);
}

TEST_F(AnalyticsTest, NamesAndTypedParameters) {
  // Set before RateGame, which attaches the age and rank to its report.
  GameInstance::S().m_PlayerAge = 7;
  CPlayerData::SetPlayerRank(3);
  // Both numbers become part of the event name and are not parameters.
  GameAnalytic::StartTutorial(2, 5);
  GameAnalytic::RateGame(true);
  GameAnalytic::LogLoadingWaitTime(2.5f);
  GameAnalytic::SetUserSegmentIndex(4);
  GameAnalytic::FirstSessionPlaytimeTillQuit();  // under 50000 s: nothing
  ASSERT_EQ(sink->Names(), (std::vector<std::string>{"StartTutorial2_5", "RateGame", "LoadingWaitTime", "UserSegmentIndex"}));
  const auto& rate = sink->events()[1];
  EXPECT_EQ(std::get<int32_t>(*rate.Find("YesRate")), 1);
  EXPECT_EQ(std::get<int32_t>(*rate.Find("PlayerAge")), 7);
  EXPECT_EQ(std::get<int32_t>(*rate.Find("PlayerRank")), 3);
  EXPECT_EQ(std::get<float>(*sink->events()[2].Find("Time")), 2.5f);
  // The segment index is also stored in the prefs, besides being sent.
  EXPECT_EQ(engine::Prefs::Current().GetInt("LocalUserSegmentIndex"), 4);
}

TEST_F(AnalyticsTest, AppServiceDropsReportsUntilReady) {
  AppAnalytic::LogSpendGem(50, "GemPack1");
  EXPECT_TRUE(sink->events().empty());
  // Both services exist before the loaded event is queued, so they are there when the frames
  // deliver it.
  AppAnalytic::Instance();
  SocialEventsManager::Instance();
  CEventManager::Queue<CEventPlayer_GameDataFinishLoaded>();
  g.Frame(4);
  AppAnalytic::LogSpendGem(50, "GemPack1");
  std::vector<std::string> names = sink->Names();
  // Searched by name, since other reports may arrive during the four frames.
  EXPECT_NE(std::find(names.begin(), names.end(), engine::Analytics::kAppOpen), names.end());
  EXPECT_NE(std::find(names.begin(), names.end(), engine::Analytics::kActivateApp), names.end());
  const auto& spend = sink->events().back();
  EXPECT_EQ(spend.name, engine::Analytics::kSpendVirtualCurrency);
  EXPECT_EQ(std::get<std::string>(*spend.Find(engine::Analytics::kParamVirtualCurrencyName)), "Gem");
}

TEST(JsonLinesAnalyticsSink, WritesTypedLinesAndRotatesBySize) {
  // The process id keeps test runs at the same time out of each other's folder.
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("lumen_analytics_" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  // 600 is the size limit in bytes, and the fixed clock makes the time field predictable.
  engine::JsonLinesAnalyticsSink sink(folder / "events.jsonl", 600, [] { return std::string("2026-12-24T10:00:00Z"); });
  engine::AnalyticsEvent event;
  event.name = "AddGem";
  event.parameters = {{"GemAmount", int32_t{5}}, {"Time", 1.5}, {"Item", std::string("Pack")}};
  sink.Send(event);
  {
    // Read while the sink is still alive, so Send must have put the line in the file already. The
    // scope closes the reader before more lines are sent.
    std::ifstream in(sink.file());
    std::string line;
    ASSERT_TRUE(std::getline(in, line));
    const nlohmann::json j = nlohmann::json::parse(line);
    EXPECT_EQ(j["name"], "AddGem");
    EXPECT_EQ(j["time"], "2026-12-24T10:00:00Z");
    EXPECT_EQ(j["parameters"][0]["type"], "int32");
    EXPECT_EQ(j["parameters"][0]["value"], 5);
    EXPECT_EQ(j["parameters"][1]["type"], "double");
    EXPECT_EQ(j["parameters"][2]["value"], "Pack");
  }
  for (int i = 0; i < 20; ++i) sink.Send(event);
  EXPECT_TRUE(std::filesystem::exists(sink.RotatedFile()));
  // Both files stay within the limit, so the sink has to rotate before a line that would pass 600
  // bytes, not after it.
  EXPECT_LE(std::filesystem::file_size(sink.file()), 600u);
  EXPECT_LE(std::filesystem::file_size(sink.RotatedFile()), 600u);
  std::filesystem::remove_all(folder);
}

}  // namespace
