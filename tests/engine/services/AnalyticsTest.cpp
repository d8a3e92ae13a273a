/*
 * Checks what reaches an analytics sink from the custom, app and social services. The fixture
 * attaches a recording sink, events are logged through Analytics, and the tests read back their
 * names, service and parameters. App and social set-up answer through callbacks that run on a
 * later world.Tick, so the tests tick before expecting a result.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/services/Analytics.h"
#include "engine/services/RecordingAnalyticsSink.h"

namespace {

using engine::AnalyticsEvent;

class AnalyticsTest : public ::testing::Test {
 protected:
  // The recorder is declared last but already exists here, as members are initialised before the
  // constructor body runs.
  AnalyticsTest() : analytics(engine::Analytics::Of(world)) { analytics.AddSink(recorder); }
  engine::World world;
  engine::Analytics& analytics;
  std::shared_ptr<engine::RecordingAnalyticsSink> recorder = std::make_shared<engine::RecordingAnalyticsSink>();
};

TEST_F(AnalyticsTest, CustomEventsKeepTheirTypedParameters) {
  analytics.CustomEvent("AddGoldK", {{"EarningValue", 12.5f}});
  analytics.CustomEvent("FirstSessionPlaytimeTillQuit", {{"Time", 50000.25}});
  analytics.CustomEvent("TotalGem", {{"GemAmount", int32_t{5}}});
  ASSERT_EQ(recorder->Names(), (std::vector<std::string>{"AddGoldK", "FirstSessionPlaytimeTillQuit", "TotalGem"}));
  // std::get throws if the parameter was stored as another type, so these lines check the type as
  // well as the value.
  EXPECT_EQ(std::get<float>(*recorder->events()[0].Find("EarningValue")), 12.5f);
  EXPECT_EQ(std::get<double>(*recorder->events()[1].Find("Time")), 50000.25);
  EXPECT_EQ(std::get<int32_t>(*recorder->events()[2].Find("GemAmount")), 5);
  EXPECT_EQ(recorder->events()[2].service, AnalyticsEvent::Service::Custom);
}

TEST_F(AnalyticsTest, AppServiceAnswersLaterAndDropsWhileCollectionIsOff) {
  bool available = false;
  analytics.CheckAppDependencies([&](bool ok, const std::string&) { available = ok; });
  // The answer must not arrive inside the call itself, only with the next tick.
  EXPECT_FALSE(available);
  world.Tick(1.0f / 60);
  EXPECT_TRUE(available);
  analytics.SetAppCollectionEnabled(false);
  // Logged while collection is off, so it is lost: switching collection on again does not bring it
  // back, and the names below start with the purchase.
  analytics.LogAppEvent(engine::Analytics::kLogin);
  analytics.SetAppCollectionEnabled(true);
  analytics.LogAppEvent(engine::Analytics::kSpendVirtualCurrency,
                        {{engine::Analytics::kParamValue, int32_t{30}}, {engine::Analytics::kParamItemName, "CoinPack1"}});
  analytics.SetUserId("player-7");
  // Setting the user id is itself recorded, as an event named $user_id.
  ASSERT_EQ(recorder->Names(), (std::vector<std::string>{"spend_virtual_currency", "$user_id"}));
  EXPECT_EQ(recorder->events()[0].service, AnalyticsEvent::Service::App);
}

TEST_F(AnalyticsTest, SocialActivationNeedsInitialisation) {
  analytics.ActivateApp();
  EXPECT_TRUE(recorder->events().empty());
  bool ready = false;
  analytics.InitSocial([&] {
    ready = true;
    // The service already counts as initialised inside its own callback, so activating here works.
    analytics.ActivateApp();
  });
  world.Tick(1.0f / 60);
  EXPECT_TRUE(ready);
  // Exactly one event shows that the early activation was dropped, not held until initialisation.
  ASSERT_EQ(recorder->events().size(), 1u);
  EXPECT_EQ(recorder->events()[0].service, AnalyticsEvent::Service::Social);
}

TEST(RecordingAnalyticsSink, KeepsOnlyTheNewestUpToItsCapacity) {
  engine::RecordingAnalyticsSink sink(2);
  // With room for two, the third event pushes out the oldest, a.
  for (const char* name : {"a", "b", "c"}) sink.Send({AnalyticsEvent::Service::Custom, name, {}});
  EXPECT_EQ(sink.Names(), (std::vector<std::string>{"b", "c"}));
}

}  // namespace
