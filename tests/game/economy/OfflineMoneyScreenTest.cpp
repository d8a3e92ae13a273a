/*
 * Turns time spent away into waiting coins and checks what the report panel shows about them. A
 * test writes seconds into the game instance, the screen consumes them and sets them back to zero,
 * and the coins wait in the player data until they are claimed or doubled. All of this state sits
 * in singletons, so a test first builds an EconomyWorld, then the Report on top of it, then sets
 * the income. Payments travel as queued events, so a frame has to run before a listener sees them.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/events/AllEvents.h"
#include "game/economy/OfflineMoneyScreen.h"
#include "tests/game/economy/EconomyWorld.h"

namespace {

// A report panel with its texts, over a shop earning `perMinute` coins a minute.
struct Report {
  explicit Report(EconomyWorld& g) {
    engine::GameObject& root = g.world.CreateObject("Offline");
    // The root stays inactive while the component is added and its pointers are filled, so that
    // whatever runs on activation already finds the panel and the texts.
    root.SetActive(false);
    panel = &g.world.CreateObject("Panel", &root);
    screen = &root.AddComponent<OfflineMoneyScreen>();
    screen->m_ScreenGrp = panel;
    screen->m_TotalEarningText = &g.world.CreateObject("Total", &root).AddComponent<engine::Text>();
    screen->m_EarningPerMinuteText = &g.world.CreateObject("Rate", &root).AddComponent<engine::Text>();
    screen->m_CurrentOfflineTimeText = &g.world.CreateObject("Time", &root).AddComponent<engine::Text>();
    screen->m_MaxOfflineTimeText = &g.world.CreateObject("Max", &root).AddComponent<engine::Text>();
    root.SetActive(true);
  }
  // Writes the stored total directly and skips the walk over the card collection. The screen reads
  // this number as coins a minute: 12 shows as "$12/min".
  static void SetEarning(float perMinute) { ShopGameMode::S().m_TotalFame = BigNumberValue(ENumberNotation::None, perMinute); }
  // The seconds must be set before the call, and they are used up by it, so a second evaluation
  // needs its own value.
  void Evaluate(double secondsAway, bool open = true) {
    GameInstance::S().m_OfflineTimeToEvaluate = secondsAway;
    screen->EvaluateOfflineTime(open);
  }
  // Gives the number without its notation, so comparing it with a plain coin count makes sense
  // only for small sums. The amounts checked here stay below 1000.
  static float Waiting() { return CPlayerData::S().m_OfflineMoneyGathered.value; }

  engine::GameObject* panel = nullptr;
  OfflineMoneyScreen* screen = nullptr;
};

// The bus holds a pointer to this object, so the destructor has to take it off again. Declare it
// after the world, so that it is destroyed first.
struct CoinsAdded {
  CoinsAdded() { CEventManager::AddListener<CEventPlayer_AddCoin>(this, &CoinsAdded::On); }
  ~CoinsAdded() { CEventManager::RemoveListener<CEventPlayer_AddCoin>(this, &CoinsAdded::On); }
  void On(const CEventPlayer_AddCoin& e) { amounts.push_back(e.m_CoinValue.value); }
  std::vector<float> amounts;
};

TEST(OfflineMoneyScreen, SecondsAwayRoundToWholeMinutesHalvesToEven) {
  // 90 s is 1.5 minutes and gives 2, 150 s is 2.5 and also gives 2, 210 s is 3.5 and gives 4.
  const std::pair<double, int> cases[] = {{29.0, 0}, {31.0, 1}, {89.0, 1}, {90.0, 2}, {150.0, 2}, {210.0, 4}, {5400.0, 90}};
  for (const auto& [seconds, minutes] : cases) {
    EconomyWorld g;
    Report r(g);
    Report::SetEarning(10.0f);
    r.Evaluate(seconds);
    EXPECT_EQ(r.screen->m_LastEvaluatedMinutes, minutes) << seconds;
    EXPECT_EQ(Report::Waiting(), 10.0f * static_cast<float>(minutes)) << seconds;
    EXPECT_EQ(GameInstance::S().m_OfflineTimeToEvaluate, 0.0);
  }
}

TEST(OfflineMoneyScreen, TimeTexts) {
  // Whole hours drop the minutes but keep the space after "h", and below one hour the hour part is
  // left out. 961 is 16 * 60 + 1.
  const std::pair<int, const char*> cases[] = {{120, "2h "}, {125, "2h 5min"}, {59, "59min"}, {0, "0min"}, {60, "1h "}, {961, "16h 1min"}};
  for (const auto& [minutes, text] : cases) EXPECT_EQ(OfflineMoneyScreen::OfflineTimeText(minutes), text);
  // The cap is not split into hours: 57600 / 60 stays "960min".
  EXPECT_EQ(OfflineMoneyScreen::MaxOfflineTimeText(57600.0), "960min");
}

TEST(OfflineMoneyScreen, TheReportShowsRateTimeCapAndTotal) {
  EconomyWorld g;
  Report r(g);
  Report::SetEarning(12.0f);
  // 5400 s is 90 minutes, and 90 * 12 makes the 1080 coins of the total below.
  r.Evaluate(5400.0);
  EXPECT_TRUE(r.screen->IsOpen());
  EXPECT_FALSE(GameInstance::S().m_CanDragMainMenuSlider);
  EXPECT_EQ(r.screen->m_EarningPerMinuteText->text(), "$12/min");
  EXPECT_EQ(r.screen->m_CurrentOfflineTimeText->text(), "1h 30min");
  EXPECT_EQ(r.screen->m_MaxOfflineTimeText->text(), "960min");
  EXPECT_EQ(r.screen->m_TotalEarningText->text(), "$1.0K");  // 1080 is shown in thousands, cut to one decimal
}

TEST(OfflineMoneyScreen, CoinsStopAtTheCapAndLaterTimeIsDropped) {
  EconomyWorld g;
  Report r(g);
  Report::SetEarning(1.0f);
  // A full day would be 1440 coins at one a minute, but the cap of 960 minutes holds it at 960.
  r.Evaluate(24.0 * 3600.0);
  EXPECT_EQ(Report::Waiting(), 960.0f);
  r.Evaluate(3600.0);  // already at the cap: the time is worth nothing, the panel shows the capped total
  EXPECT_EQ(Report::Waiting(), 960.0f);
  EXPECT_EQ(r.screen->m_CurrentOfflineTimeText->text(), "0min");
  EXPECT_TRUE(r.screen->IsOpen());
}

TEST(OfflineMoneyScreen, CoinsWaitingFromEarlierAbsencesSurviveAnIncomeOfZero) {
  EconomyWorld g;
  Report r(g);
  CPlayerData::S().m_OfflineMoneyGathered = BigNumberValue(ENumberNotation::None, 300.0f);
  // With no income the ten minutes add nothing, yet the panel opens because 300 coins are still
  // waiting.
  Report::SetEarning(0.0f);
  r.Evaluate(600.0);
  EXPECT_EQ(Report::Waiting(), 300.0f);
  EXPECT_TRUE(r.screen->IsOpen());
  EXPECT_EQ(r.screen->m_TotalEarningText->text(), "$300");
}

TEST(OfflineMoneyScreen, BeforeTheTutorialEndsTimeAwayIsDiscarded) {
  EconomyWorld g;
  CPlayerData::S().m_HasFinishedTutorial = false;
  Report r(g);
  Report::SetEarning(10.0f);
  // The hour would be worth 600 coins. It is consumed without pay, so it cannot be paid out later
  // once the tutorial is done.
  r.Evaluate(3600.0);
  EXPECT_EQ(Report::Waiting(), 0.0f);
  EXPECT_EQ(GameInstance::S().m_OfflineTimeToEvaluate, 0.0);
  EXPECT_FALSE(r.screen->IsOpen());
}

TEST(OfflineMoneyScreen, ClaimPaysOnceAndClosingKeepsTheCoins) {
  EconomyWorld g;
  Report r(g);
  Report::SetEarning(10.0f);
  r.Evaluate(600.0);
  r.screen->OnPressCloseScreen();
  EXPECT_FALSE(r.screen->IsOpen());
  EXPECT_EQ(Report::Waiting(), 100.0f);
  r.Evaluate(0.0);  // the next sign-in shows them again
  EXPECT_TRUE(r.screen->IsOpen());
  CoinsAdded added;
  r.screen->OnPressClaim();
  // Delivers the queued payment to the listener.
  g.Frame();
  EXPECT_EQ(added.amounts, std::vector<float>{100.0f});
  EXPECT_EQ(Report::Waiting(), 0.0f);
  EXPECT_FALSE(r.screen->IsOpen());
}

TEST(OfflineMoneyScreen, TheDoublePaysTwiceAndASecondPressWithinASecondDoesNothing) {
  EconomyWorld g;
  Report r(g);
  Report::SetEarning(10.0f);
  r.Evaluate(600.0);
  CoinsAdded added;
  r.screen->OnPressWatchAdDouble();
  // Pressed again in the same moment. If this press counted, more than the two payments of 100
  // would arrive.
  r.screen->OnPressWatchAdDouble();
  g.Frame(3);
  EXPECT_EQ(added.amounts, (std::vector<float>{100.0f, 100.0f}));
  EXPECT_EQ(Report::Waiting(), 0.0f);
  EXPECT_FALSE(r.screen->IsOpen());
}

TEST(OfflineMoneyScreen, TheBackKeyClosesThePanelAwayFromTheMainMenu) {
  EconomyWorld g;
  Report r(g);
  Report::SetEarning(10.0f);
  r.Evaluate(600.0);
  // The event carries whether the main menu could be dragged; false means the key belongs to
  // something lying over it.
  CEventManager::Queue<CEventPlayer_OnPressBackButton>(false);
  g.Frame();
  EXPECT_FALSE(r.screen->IsOpen());
  EXPECT_EQ(Report::Waiting(), 100.0f);
}

TEST(OfflineMoneyScreen, TheOpenReportKeepsTheBackKeyAwayFromTheMainMenu) {
  EconomyWorld g;
  Report r(g);
  Report::SetEarning(10.0f);
  r.Evaluate(600.0);
  // The main menu becomes draggable on the same event that opens the report at sign-in.
  GameInstance::S().m_CanDragMainMenuSlider = true;
  // In this frame the open report takes the slider lock back. Without it the event below would
  // carry true.
  g.Frame();
  CEventManager::Queue<CEventPlayer_OnPressBackButton>(GameInstance::S().m_CanDragMainMenuSlider);
  g.Frame();
  EXPECT_FALSE(r.screen->IsOpen());
  EXPECT_TRUE(GameInstance::S().m_CanDragMainMenuSlider);
}

TEST(OfflineMoneyScreen, ATotalHoldingAnEarlierAbsenceSaysSo) {
  EconomyWorld g;
  Report r(g);
  r.screen->m_EarlierCoinsNote = &g.world.CreateObject("Earlier", r.panel);
  Report::SetEarning(10.0f);
  r.Evaluate(600.0);
  EXPECT_FALSE(r.screen->m_EarlierCoinsNote->activeSelf()) << "all of it earned in this absence";
  r.screen->OnPressCloseScreen();
  // No new time, so the 100 coins all stem from the absence before and the note appears.
  r.Evaluate(0.0);
  EXPECT_EQ(r.screen->m_CurrentOfflineTimeText->text(), "0min");
  EXPECT_TRUE(r.screen->m_EarlierCoinsNote->activeSelf());
  r.screen->OnPressClaim();
  // The claim emptied the store, so these 200 coins are all new and the note goes away.
  r.Evaluate(1200.0);
  EXPECT_FALSE(r.screen->m_EarlierCoinsNote->activeSelf()) << "claimed coins are not waiting any more";
}

}  // namespace
