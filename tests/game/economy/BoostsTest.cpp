/*
 * Drives the boost, daily reward and not-enough-currency screens through a simulated world and
 * checks what they pay out and which objects they show. Each test builds a small object tree,
 * calls the screen or queues an event, then steps frames, because queued events are delivered as
 * frames run. Payouts are seen through a recorder listening for coin and gem events, while button
 * and panel state is read from the objects themselves. Server answers are queued by the tests, so
 * the order of request and answer is part of each scenario.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/events/AllEvents.h"
#include "game/economy/CurrencyParticleSpawnerManager.h"
#include "game/economy/DailyRewardScreen.h"
#include "game/economy/NotEnoughGoldGemScreen.h"
#include "game/economy/WatchAdScreen.h"
#include "game/online/BackendLogin.h"
#include "tests/game/economy/EconomyWorld.h"

namespace {

struct Boosts {
  explicit Boosts(EconomyWorld& g) {
    engine::GameObject& root = g.world.CreateObject("Boosts");
    // The root stays inactive until all four button pointers are set, so nothing that runs on
    // activation meets an unset button.
    root.SetActive(false);
    screen = &root.AddComponent<WatchAdScreen>();
    screen->m_WatchAdBtn_Money = &g.world.CreateObject("Money", &root);
    screen->m_WatchAdBtn_Gem = &g.world.CreateObject("Gem", &root);
    screen->m_WatchAdBtn_Foil1 = &g.world.CreateObject("Foil1", &root);
    screen->m_WatchAdBtn_Foil2 = &g.world.CreateObject("Foil2", &root);
    root.SetActive(true);
  }
  WatchAdScreen* screen = nullptr;
};

// Keeps one vector entry per event, so comparing a whole vector checks the number and order of
// payouts as well as their amounts.
struct Gains {
  Gains() {
    CEventManager::AddListener<CEventPlayer_AddCoin>(this, &Gains::OnCoin);
    CEventManager::AddListener<CEventPlayer_AddGem>(this, &Gains::OnGem);
  }
  // The listeners are registered under this object's address. Without the removal, an event in a
  // later test or loop pass could be delivered to a destroyed recorder.
  ~Gains() {
    CEventManager::RemoveListener<CEventPlayer_AddCoin>(this, &Gains::OnCoin);
    CEventManager::RemoveListener<CEventPlayer_AddGem>(this, &Gains::OnGem);
  }
  void OnCoin(const CEventPlayer_AddCoin& e) { coins.push_back(e.m_CoinValue.value); }
  void OnGem(const CEventPlayer_AddGem& e) { gems.push_back(e.m_GemValue); }
  std::vector<float> coins;
  std::vector<int> gems;
};

TEST(Boosts, TheMoneyBoostGivesTwentyMinutesAndABurstEvenAtZeroIncome) {
  // A rate of 12 must pay 20 * 12 = 240 coins. A rate of 0 must still raise one coin event, with
  // amount 0, and the burst size stays 100 because it does not depend on the payout.
  const float rates[] = {12.0f, 0.0f};
  for (const float rate : rates) {
    EconomyWorld g;
    Boosts b(g);
    ShopGameMode::S().m_TotalFame = BigNumberValue(ENumberNotation::None, rate);
    // Declared after the world, so it is destroyed first and its listeners are gone before the
    // world is torn down.
    Gains gains;
    b.screen->OpenMoneyBoostScreen();
    g.Frame(2);
    EXPECT_EQ(gains.coins, std::vector<float>{20.0f * rate});
    EXPECT_EQ(CurrencyParticleSpawnerManager::Instance()->m_LastBurstAmount, 100);
    EXPECT_FALSE(b.screen->m_WatchAdBtn_Money->activeSelf());
    // The button was hidden by the claim. This bounds its return from above only: it must be back
    // about a minute later.
    g.Seconds(60.5);
    EXPECT_TRUE(b.screen->m_WatchAdBtn_Money->activeSelf());
  }
}

TEST(Boosts, TheFoilBoostsSetTheShopsBoostAndDoubleFameStartsTheSecond) {
  EconomyWorld g;
  Boosts b(g);
  b.screen->OpenIncreaseFoilChance1Screen();
  // The boost is set by the call itself, before a frame has run, so its full 60 seconds can be
  // compared exactly.
  EXPECT_EQ(ShopGameMode::GetFoilChanceBoost(), 10);
  EXPECT_EQ(ShopGameMode::S().m_FoilChanceBoostTime, 60.0f);
  g.Frame(2);
  // Using one foil boost hides both foil buttons, not just the one pressed.
  EXPECT_FALSE(b.screen->m_WatchAdBtn_Foil1->activeSelf());
  EXPECT_FALSE(b.screen->m_WatchAdBtn_Foil2->activeSelf());
  // The opening screen's double-fame reward (5) replaces it with boost 2.
  CEventManager::Queue<CEventPlayer_FinishedRewardAd>(5);
  g.Frame();
  // The second boost overwrites both values: 30 is not 10 + 30, and the time is 30 seconds, not
  // what was left of the first 60.
  EXPECT_EQ(ShopGameMode::GetFoilChanceBoost(), 30);
  EXPECT_EQ(ShopGameMode::S().m_FoilChanceBoostTime, 30.0f);
  g.Seconds(146);
  // Comparing the two flags for inequality means exactly one foil button is shown. The test
  // deliberately leaves open which one.
  EXPECT_NE(b.screen->m_WatchAdBtn_Foil1->activeSelf(), b.screen->m_WatchAdBtn_Foil2->activeSelf());
}

TEST(Boosts, TheGemBoostGrantsWhatTheServerAnswersAndNothingOnFailure) {
  EconomyWorld g;
  Boosts b(g);
  Gains gains;
  b.screen->OpenGemBoostScreen();
  // The grant is the 15 carried by this answer. The request has to come first, since the answer
  // belongs to a pending one.
  CEventManager::Queue<CServerEvent_ValidateGemPurchaseCallback>(true, true, 15);
  g.Frame(2);
  EXPECT_EQ(gains.gems, std::vector<int>{15});
  b.screen->OpenGemBoostScreen();
  CEventManager::Queue<CServerEvent_ValidateGemPurchaseCallback>(false, false, 0);
  g.Frame(2);
  // The recorder still holds the first grant, so an unchanged vector shows that the failed answer
  // raised no further gem event, not even one of 0.
  EXPECT_EQ(gains.gems, std::vector<int>{15});
}

TEST(Boosts, ButtonsFirstAppearAfterTheirPausesOnceTheBackendHasLoaded) {
  EconomyWorld g;
  Boosts b(g);
  CEventManager::Queue<CServerEvent_FinishBackendDataLoading>();
  g.Frame(2);
  EXPECT_FALSE(b.screen->m_WatchAdBtn_Gem->activeSelf());
  // Waits add up from the backend event: the gem button shows by 45.5 seconds while the money
  // button is still hidden, and 15 more seconds reach 60.5, when the money button shows too.
  g.Seconds(45.5);
  EXPECT_TRUE(b.screen->m_WatchAdBtn_Gem->activeSelf());
  EXPECT_FALSE(b.screen->m_WatchAdBtn_Money->activeSelf());
  g.Seconds(15);
  EXPECT_TRUE(b.screen->m_WatchAdBtn_Money->activeSelf());
}

TEST(DailyReward, AClaimPaysTheServersGemsOnceAndAFailureKeepsTheButton) {
  EconomyWorld g;
  engine::GameObject& root = g.world.CreateObject("Daily");
  root.SetActive(false);
  auto& daily = root.AddComponent<DailyRewardScreen>();
  daily.m_ScreenGroup = &g.world.CreateObject("Panel", &root);
  daily.m_DailyRewardBtn = &g.world.CreateObject("Button", &root);
  root.SetActive(true);
  // The flag is set before the loading event is queued, so the screen finds it true when the event
  // arrives and shows the button.
  BackendLogin::S().m_CanClaimDailyReward = true;
  CEventManager::Queue<CServerEvent_FinishBackendDataLoading>();
  g.Frame();
  EXPECT_TRUE(daily.m_DailyRewardBtn->activeSelf());
  Gains gains;
  daily.OnPressClaimReward();
  // A failed answer keeps the button and pays nothing, so the same reward can be claimed again
  // below.
  CEventManager::Queue<CServerEvent_ServerClaimDailyRewardCallback>(false, 0);
  g.Frame();
  EXPECT_TRUE(daily.m_DailyRewardBtn->activeSelf());
  EXPECT_TRUE(gains.gems.empty());
  daily.OnPressClaimReward();
  CEventManager::Queue<CServerEvent_ServerClaimDailyRewardCallback>(true, 25);
  // A duplicate of the successful answer with no new claim behind it. Only the first one pays, so
  // the recorder ends with a single 25 rather than two.
  CEventManager::Queue<CServerEvent_ServerClaimDailyRewardCallback>(true, 25);
  g.Frame(2);
  EXPECT_EQ(gains.gems, std::vector<int>{25});
  EXPECT_FALSE(daily.m_DailyRewardBtn->activeSelf());
  EXPECT_FALSE(BackendLogin::S().m_CanClaimDailyReward);
}

// The coins and gems panels and the gems-received one, wired as the scene does.
NotEnoughGoldGemScreen& NotEnoughPanels(EconomyWorld& g) {
  engine::GameObject& root = g.world.CreateObject("NotEnough");
  root.SetActive(false);
  auto& panel = root.AddComponent<NotEnoughGoldGemScreen>();
  // The order matters: the resource index in the not-enough event selects from this list, 0 for
  // coins and 1 for gems.
  panel.m_ScreenList = {&g.world.CreateObject("Coins", &root), &g.world.CreateObject("Gems", &root)};
  panel.m_GetGemScreen = &g.world.CreateObject("GetGems", &root);
  // The amount and newsletter objects are children of the gems-received panel, so that panel has
  // to be created before them.
  panel.m_GetGemText = &g.world.CreateObject("Amount", panel.m_GetGemScreen).AddComponent<engine::Text>();
  panel.m_NewsletterText = &g.world.CreateObject("Newsletter", panel.m_GetGemScreen);
  root.SetActive(true);
  return panel;
}

TEST(NotEnoughPanel, OpensForCoinsAndRestoresTheMenuDragWhenClosed) {
  EconomyWorld g;
  NotEnoughGoldGemScreen& panel = NotEnoughPanels(g);
  CEventManager::Queue<CEventPlayer_NotEnoughCurrency>(0);
  g.Frame();
  EXPECT_TRUE(panel.m_ScreenList[0]->activeSelf());
  EXPECT_FALSE(panel.m_ScreenList[1]->activeSelf());
  // An open panel holds the menu slider still. The back event must both close the panel and give
  // dragging back.
  EXPECT_FALSE(GameInstance::S().m_CanDragMainMenuSlider);
  CEventManager::Queue<CEventPlayer_OnPressBackButton>(false);
  g.Frame();
  EXPECT_FALSE(panel.IsScreenOpen());
  EXPECT_TRUE(GameInstance::S().m_CanDragMainMenuSlider);
}

TEST(NotEnoughPanel, ShowsGemsReceivedAndTheBackKeyClosesIt) {
  EconomyWorld g;
  NotEnoughGoldGemScreen& panel = NotEnoughPanels(g);
  g.Frame();
  struct Case {
    int gems;
    bool newsletter;
  };
  for (const Case c : {Case{250, false}, Case{50, true}}) {
    // Each pass starts with dragging allowed, so a failed expectation in the first case cannot
    // colour the second.
    GameInstance::S().m_CanDragMainMenuSlider = true;
    CEventManager::Queue<CEventPlayer_OpenGetGemScreen>(c.gems, c.newsletter);
    g.Frame();
    // An assertion rather than an expectation, as the checks after it mean nothing if the panel
    // did not open. The streamed amount tells which case failed.
    ASSERT_TRUE(panel.m_GetGemScreen->activeSelf()) << c.gems;
    EXPECT_EQ(panel.m_GetGemText->text(), "+" + std::to_string(c.gems));
    EXPECT_EQ(panel.m_NewsletterText->activeSelf(), c.newsletter);
    EXPECT_FALSE(GameInstance::S().m_CanDragMainMenuSlider);
    CEventManager::Queue<CEventPlayer_OnPressBackButton>(false);
    g.Frame();
    EXPECT_FALSE(panel.m_GetGemScreen->activeSelf());
    EXPECT_TRUE(GameInstance::S().m_CanDragMainMenuSlider);
  }
  CEventManager::Queue<CEventPlayer_OpenGetGemScreen>(0, false);
  g.Frame();
  EXPECT_FALSE(panel.IsScreenOpen()) << "nothing received, nothing shown";
}

TEST(NotEnoughPanel, AnIndexWithoutAPanelBlocksNothing) {
  EconomyWorld g;
  NotEnoughGoldGemScreen& panel = NotEnoughPanels(g);
  GameInstance::S().m_CanDragMainMenuSlider = true;
  // The list holds two panels, so 2 is the first index past its end. The event must be dropped
  // without clearing the drag flag, because no panel would be there to close and restore it.
  CEventManager::Queue<CEventPlayer_NotEnoughCurrency>(2);
  g.Frame();
  EXPECT_FALSE(panel.IsScreenOpen());
  EXPECT_TRUE(GameInstance::S().m_CanDragMainMenuSlider);
}

}  // namespace
