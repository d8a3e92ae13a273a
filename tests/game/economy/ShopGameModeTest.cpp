/*
 * Follows the shop's income from the card collection to a rate a minute, to a random plan of waits
 * and shares, and to the coin events that pay them; the other tests cover energy, the foil boost,
 * buying packs and the back key. The collection, coins and energy live in the player data
 * singleton, which a test fills before it starts the shop. Cards changed later count only after
 * EvaluateTotalFameCount or the new-card event. Purchases and payments are queued events, so they
 * are checked after a frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "engine/platform/Input.h"
#include "engine/ui/Text.h"
#include "game/cards/CardKind.h"
#include "game/core/events/AllEvents.h"
#include "game/economy/FameTable.h"
#include "tests/game/economy/EconomyWorld.h"

namespace {

// Every counted slot walked through the catalogue's rule, slot by slot, as the plain reference.
BigNumberValue ReferenceEarning(const std::vector<int>& counts) {
  BigNumberValue total;
  for (int i = FameTable::kFirstIndex; i < FameTable::kEndIndex; ++i) {
    if (counts[static_cast<size_t>(i)] < 1) continue;
    const int fame = CardKind::GetCardFameAmount(CPlayerData::MonsterOfIndex(i), CPlayerData::BorderOfIndex(i),
                                                 CPlayerData::FoilOfIndex(i), false);
    total.AddValue(BigNumberValue(ENumberNotation::None,
                                  static_cast<float>(counts[static_cast<size_t>(i)]) * static_cast<float>(fame)));
  }
  // The factor is applied once to the finished sum, not card by card. The tests compare for exact
  // equality, and floats added or scaled in another order could differ in the last digits.
  total.MultiplyValue(4.4f);
  return total;
}

// Records the coin payments that reach the bus.
struct Payments {
  Payments() { CEventManager::AddListener<CEventPlayer_AddCoin>(this, &Payments::On); }
  ~Payments() { CEventManager::RemoveListener<CEventPlayer_AddCoin>(this, &Payments::On); }
  void On(const CEventPlayer_AddCoin& e) {
    BigNumberValue v = e.m_CoinValue;
    total.AddValue(v);
    ++count;
    // One animated payment turns this false for good. It is also true when nothing was paid, so
    // the count has to be checked beside it.
    allNoLerp = allNoLerp && e.m_NoLerp;
  }
  BigNumberValue total;
  int count = 0;
  bool allNoLerp = true;
};

TEST(ShopGameMode, EarningWalksTheCollectionFromSlotTwelveToTheEnd) {
  EconomyWorld g;
  // Twelve slots belong to a monster, so a slot is monster * 12 + variant. Slots 12 to 2279 hold
  // monsters 1 to 189; the 50 copies put outside that range must earn nothing.
  auto& counts = CPlayerData::S().m_CardCollectedList;
  for (int i = 0; i < 12; ++i) counts[static_cast<size_t>(i)] = 50;     // monster None
  for (int i = 2280; i < 2600; ++i) counts[static_cast<size_t>(i)] = 50;  // monster MAX and beyond
  ShopGameMode& shop = g.StartShop();
  EXPECT_EQ(ShopGameMode::GetEarningPerMinute().value, 0.0f);

  counts[12 + 0] = 3;       // first monster, Base
  // The second six of the twelve variants are the foils, and the border counts from 0 within each
  // six: 84 + 6 + 3 is slot 93.
  counts[12 * 7 + 6 + 3] = 1;  // monster 7, foil, Silver
  counts[12 * 150 + 5] = 2;    // monster 150, FullArt
  // The counts were changed after the shop had started, so the rate has to be worked out anew.
  shop.EvaluateTotalFameCount();
  const BigNumberValue expected = ReferenceEarning(counts);
  // Guards against both sides being zero, which would make the comparison below pass without
  // proof.
  EXPECT_GT(expected.value, 0.0f);
  EXPECT_EQ(ShopGameMode::GetEarningPerMinute(), expected);
}

TEST(ShopGameMode, AFullCollectionEarnsWhatTheCatalogueRuleSays) {
  EconomyWorld g;
  auto& counts = CPlayerData::S().m_CardCollectedList;
  // Counts run from 0 to 4, so every fifth slot is empty and the skipping of empty slots is
  // covered too.
  for (size_t i = 0; i < counts.size(); ++i) counts[i] = static_cast<int>(i % 5);
  g.StartShop();
  EXPECT_EQ(ShopGameMode::GetEarningPerMinute(), ReferenceEarning(counts));
  // The sum has outgrown plain numbers, so the test also covers adding across a change of
  // notation.
  EXPECT_NE(ShopGameMode::GetEarningPerMinute().notation, ENumberNotation::None);
}

TEST(ShopGameMode, EarningTextsShowTheRate) {
  EconomyWorld g;
  CPlayerData::S().m_CardCollectedList[12] = 1;
  ShopGameMode& shop = g.world.CreateObject("Shop").AddComponent<ShopGameMode>();
  engine::Text& text = g.world.CreateObject("Earning").AddComponent<engine::Text>();
  // The text must be set before the evaluation, since that call writes the rate into it.
  shop.m_EarningPerMinuteText = &text;
  shop.EvaluateTotalFameCount();
  const int fame = CardKind::GetCardFameAmount(static_cast<EMonsterType>(1), ECardBorderType::Base, false);
  // nearbyint rounds halves to even in the default rounding mode; a plain cast would cut the
  // fraction off and could show one coin less.
  const int shown = static_cast<int>(std::nearbyint(static_cast<float>(fame) * 4.4f));
  EXPECT_EQ(text.text(), "Earning : $" + std::to_string(shown) + "/min");
}

TEST(ShopGameMode, AMinutePlanSplitsSixtySecondsAndTheWholeEarning) {
  // The split is random, so it is tried with forty seeds, each in a new world.
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    EconomyWorld g(seed);
    CPlayerData::S().m_CardCollectedList[12 * 40] = 100;
    ShopGameMode& shop = g.StartShop();
    const float earning = ShopGameMode::GetEarningPerMinute().value;
    ASSERT_FALSE(shop.m_EarningTimeList.empty());
    const auto& waits = shop.m_EarningTimeList;
    ASSERT_EQ(waits.size(), shop.m_EarningValueList.size());
    ASSERT_EQ(waits.size(), shop.m_EarningNotationList.size());
    // The last wait is left out of the range check. It is held only by the sum of sixty seconds
    // below.
    for (size_t i = 0; i + 1 < waits.size(); ++i) {
      EXPECT_GE(waits[i], 0.2f);
      EXPECT_LE(waits[i], 10.0f);
    }
    EXPECT_NEAR(std::accumulate(waits.begin(), waits.end(), 0.0), 60.0, 1e-3);
    BigNumberValue sum;
    for (size_t i = 0; i < waits.size(); ++i)
      sum.AddValue(BigNumberValue(shop.m_EarningNotationList[i], shop.m_EarningValueList[i]));
    // The shares are floats that were split and added again, so the sum may be off by a thousandth
    // of the rate.
    EXPECT_NEAR(sum.value, earning, earning * 1e-3f) << "seed " << seed;
  }
}

TEST(ShopGameMode, OneMinutePaysTheEarningToTheCoinsWithoutAnimation) {
  EconomyWorld g(7);
  CPlayerData::S().m_CardCollectedList[12 * 40] = 100;
  ShopGameMode& shop = g.StartShop();
  const float earning = ShopGameMode::GetEarningPerMinute().value;
  Payments paid;
  // Read before time runs, because the list belongs to the minute now starting and may change as
  // it plays.
  const size_t planned = shop.m_EarningTimeList.size();
  // Stops just short of sixty seconds, so that no payment of the next minute mixes in. The last
  // share may then still be due, hence the planned count less one.
  g.Seconds(59.9);
  EXPECT_TRUE(paid.allNoLerp);
  EXPECT_GE(static_cast<size_t>(paid.count), planned - 1);
  EXPECT_NEAR(paid.total.value, earning, earning * 0.02f + 2.0f);
}

TEST(ShopGameMode, WithoutIncomeNothingIsPlannedOrPaid) {
  EconomyWorld g;
  ShopGameMode& shop = g.StartShop();
  Payments paid;
  // Runs past a whole minute, so a plan made at the start of the second one would show up as well.
  g.Seconds(70);
  EXPECT_TRUE(shop.m_EarningTimeList.empty());
  EXPECT_EQ(paid.count, 0);
}

TEST(ShopGameMode, ANewCardRecomputesTheRateAndStartsAFreshPlan) {
  EconomyWorld g;
  CPlayerData::S().m_CardCollectedList[12 * 40] = 10;
  ShopGameMode& shop = g.StartShop();
  const BigNumberValue before = ShopGameMode::GetEarningPerMinute();
  // Changing the list alone does not touch the rate; the event queued next makes the shop
  // recompute it.
  CPlayerData::S().m_CardCollectedList[12 * 41] = 10;
  CEventManager::Queue<CEventPlayer_OnFinishGetNewCard>();
  g.Frame(2);
  EXPECT_TRUE(ShopGameMode::GetEarningPerMinute().IsMoreThan(before));
  BigNumberValue sum;
  for (size_t i = 0; i < shop.m_EarningTimeList.size(); ++i)
    sum.AddValue(BigNumberValue(shop.m_EarningNotationList[i], shop.m_EarningValueList[i]));
  // The fresh plan shares out the new rate, less what was paid in the frame after it.
  EXPECT_TRUE(sum.IsMoreThan(before));
}

TEST(ShopGameMode, EnergyRecoversInRoundedPeriodsUpToTheMaximum) {
  struct Case {
    double gathered;  // seconds already gathered before one more frame
    int startPoints;
    int expectPoints;
  };
  // 300 s a point: 1.5 periods give 2 (halves to even), 2.5 give 2, 1.6 give 2 and leave a negative rest.
  const Case cases[] = {{450.0, 0, 2}, {750.0, 0, 2}, {480.0, 0, 2}, {299.0, 0, 0}, {301.0, 0, 1}, {3000.0, 10, 15},
                        {100.0, 15, 15}};
  for (const Case& c : cases) {
    EconomyWorld g;
    ShopGameMode& shop = g.world.CreateObject("Shop").AddComponent<ShopGameMode>();
    auto& p = CPlayerData::S();
    p.m_EnergyPoint = c.startPoints;
    p.m_EnergyTimeGathered = c.gathered;
    // No time passes in the call, so the result rests on the seconds gathered before. 299 s would
    // round to one period but gives nothing: a full 300 s must be reached before rounding counts.
    // 3000 s is ten periods, and 10 + 10 is held at 15.
    shop.EvaluateEnergyRecovery(0.0f);
    EXPECT_EQ(p.m_EnergyPoint, c.expectPoints) << c.gathered;
    // With full energy the gathered time is thrown away, so it cannot be saved up for later.
    if (c.startPoints >= 15) {
      EXPECT_EQ(p.m_EnergyTimeGathered, 0.0);
    }
  }
}

TEST(ShopGameMode, AFoilBoostRunsItsTimeAndASecondOneReplacesIt) {
  EconomyWorld g;
  ShopGameMode& shop = g.StartShop();
  ShopGameMode::SetFoilChanceBoost(10, 60.0f);
  g.Seconds(30);
  EXPECT_EQ(ShopGameMode::GetFoilChanceBoost(), 10);
  // Neither the chance nor the time is added up: the chance becomes 30, not 40, and the timer
  // starts again from zero.
  ShopGameMode::SetFoilChanceBoost(30, 30.0f);
  EXPECT_EQ(ShopGameMode::S().m_FoilChanceBoostTimer, 0.0f);
  // 29.5 s lies inside the new 30 s, and one more second passes its end. The first boost would
  // have had 30 s left when it was replaced, so its rest is gone.
  g.Seconds(29.5);
  EXPECT_EQ(ShopGameMode::GetFoilChanceBoost(), 30);
  g.Seconds(1);
  EXPECT_EQ(ShopGameMode::GetFoilChanceBoost(), 0);
  (void)shop;
}

// Events the shelf raises.
struct ShelfEvents {
  ShelfEvents() {
    CEventManager::AddListener<CEventPlayer_ReduceCoin>(this, &ShelfEvents::OnReduce);
    CEventManager::AddListener<CEventPlayer_NotEnoughCurrency>(this, &ShelfEvents::OnNotEnough);
  }
  ~ShelfEvents() {
    CEventManager::RemoveListener<CEventPlayer_ReduceCoin>(this, &ShelfEvents::OnReduce);
    CEventManager::RemoveListener<CEventPlayer_NotEnoughCurrency>(this, &ShelfEvents::OnNotEnough);
  }
  void OnReduce(const CEventPlayer_ReduceCoin& e) { reduced.push_back(e.m_CoinValue.value); }
  void OnNotEnough(const CEventPlayer_NotEnoughCurrency& e) { notEnough.push_back(e.m_ResourceIndex); }
  std::vector<float> reduced;
  std::vector<int> notEnough;
};

TEST(ShopGameMode, BuyingAPackNeedsCoinsEqualToThePriceOrMore) {
  struct Case {
    float coins;
    bool multi;
    bool buys;
  };
  // For a single pack and for the bundle, the exact price buys and one coin less is refused.
  const Case cases[] = {{100.0f, false, true}, {99.0f, false, false}, {500.0f, true, true}, {499.0f, true, false}};
  for (const Case& c : cases) {
    EconomyWorld g;
    ShopGameMode& shop = g.StartShop();
    shop.m_PackPriceList = {BigNumberValue(ENumberNotation::None, 100.0f)};
    // Choosing the pack also sets the bundle price, here five times 100, so it must come before
    // either buy button.
    shop.OnPressCardPack(0);
    EXPECT_EQ(shop.m_MultiCardPackPrice.value, 500.0f);
    EconomyWorld::SetCoins(c.coins);
    ShelfEvents events;
    if (c.multi) {
      // The bundle takes two steps. With enough coins this press opens the question and locks the
      // menu slider; without them the refusal is raised here, and the confirm step is not reached.
      shop.OnPressBuyMultiCardPack();
      if (c.buys) {
        EXPECT_FALSE(GameInstance::S().m_CanDragMainMenuSlider);
        shop.OnPressBuyMultiCardPackConfirm();
      }
    } else {
      shop.OnPressBuyCardPack();
    }
    g.Frame();
    if (c.buys) {
      EXPECT_EQ(events.reduced, std::vector<float>{c.multi ? 500.0f : 100.0f}) << c.coins;
      EXPECT_TRUE(events.notEnough.empty());
    } else {
      EXPECT_TRUE(events.reduced.empty()) << c.coins;
      // The refusal is raised once and names resource 0, the coins.
      EXPECT_EQ(events.notEnough, std::vector<int>{0});
    }
  }
}

TEST(ShopGameMode, TheBackKeyOnAndroidClosesTheMultiPackPanelOnly) {
  EconomyWorld g;
  g.world.App().platform = engine::RuntimePlatform::Android;
  ShopGameMode& shop = g.StartShop();
  engine::GameObject& panel = g.world.CreateObject("Confirm");
  shop.m_MultiCardPackBuyConfirmScreen = &panel;
  bool backRaised = false;
  struct Back {
    // A local struct cannot use the variables of the function around it, so it reaches the flag
    // through a pointer.
    bool* raised;
    void On(const CEventPlayer_OnPressBackButton&) { *raised = true; }
  } back{&backRaised};
  CEventManager::AddListener<CEventPlayer_OnPressBackButton>(&back, &Back::On);
  // Puts the slider in the locked state that goes with an open panel, so that its release can be
  // checked.
  GameInstance::S().m_CanDragMainMenuSlider = false;
  auto& input = engine::Input::Of(g.world);
  input.FeedKeyDown(engine::KeyCode::Escape);
  g.Frame();
  input.FeedKeyUp(engine::KeyCode::Escape);
  // Gives a queued back event time to arrive, so that its absence below means something.
  g.Frame(2);
  EXPECT_FALSE(panel.activeSelf());
  EXPECT_FALSE(backRaised);
  EXPECT_TRUE(GameInstance::S().m_CanDragMainMenuSlider);
  // The panel is closed now, so the same key goes on to the bus as a back event.
  input.FeedKeyDown(engine::KeyCode::Escape);
  g.Frame();
  input.FeedKeyUp(engine::KeyCode::Escape);
  g.Frame(2);
  EXPECT_TRUE(backRaised);
  // The listener is a local object, so it has to leave the bus before the function returns.
  CEventManager::RemoveListener<CEventPlayer_OnPressBackButton>(&back, &Back::On);
}

}  // namespace
