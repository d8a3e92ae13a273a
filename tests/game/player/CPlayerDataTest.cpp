/*
 * Exercises the player state behind CPlayerData::S(): its defaults, card counts, currencies, name
 * rules and resets. Card and name calls take effect at once, while currency changes are queued as
 * events and are read only after g.Frame() has run. Tests that touch the state build a GameWorld
 * first; the card index arithmetic needs none.
 */
#include <gtest/gtest.h>

#include "game/core/CEventManager.h"
#include "game/core/events/AllEvents.h"
#include "game/player/CPlayerData.h"
#include "tests/game/support/GameWorld.h"

namespace {

using S = CPlayerData::Statics;

TEST(CPlayerData, DefaultDataAfterCreation) {
  GameWorld g;
  const S& s = CPlayerData::S();
  EXPECT_EQ(s.m_CoinValue, BigNumberValue(ENumberNotation::None, 50));
  EXPECT_EQ(s.m_CoinAmount, 50);
  EXPECT_EQ(s.m_GemAmount, 0);
  EXPECT_EQ(s.m_FamePoint, 0);
  EXPECT_EQ(s.m_EnergyPoint, 5);
  EXPECT_EQ(s.m_CardCollectedList.size(), 2600u);
  EXPECT_EQ(s.m_CollectionSortingMethodIndexList, std::vector<int>(6, 0));
  EXPECT_EQ(s.m_ShowBottomButtonNotification, std::vector<bool>(6, false));
  EXPECT_EQ(CPlayerData::PlayerName(), "PlayerName");
}

TEST(CPlayerData, RebornResetGrowsTheSortListAndKeepsGems) {
  GameWorld g;
  CPlayerData::S().m_GemAmount = 40;
  CPlayerData::CreateDefaultData(true);
  // Creation has already put six entries in the list, and the second call adds six more instead of
  // replacing them.
  EXPECT_EQ(CPlayerData::S().m_CollectionSortingMethodIndexList.size(), 12u);
  EXPECT_EQ(CPlayerData::S().m_GemAmount, 40);
}

TEST(CPlayerData, CardIndexSchemeRoundTrips) {
  const int index = CPlayerData::GetCardIndex(static_cast<EMonsterType>(5), ECardBorderType::Gold, true);
  // The number itself is pinned, not just the round trip, so a changed scheme fails here even if
  // both directions still agree with each other.
  EXPECT_EQ(index, 69);
  EXPECT_EQ(CPlayerData::MonsterOfIndex(69), static_cast<EMonsterType>(5));
  EXPECT_EQ(CPlayerData::BorderOfIndex(69), ECardBorderType::Gold);
  EXPECT_TRUE(CPlayerData::FoilOfIndex(69));
  EXPECT_FALSE(CPlayerData::FoilOfIndex(65));
}

TEST(CPlayerData, CardOperationsCountKindsNotCopies) {
  GameWorld g;
  const auto m = static_cast<EMonsterType>(7);
  CPlayerData::AddCard(m, ECardBorderType::Base, false, 3);
  CPlayerData::AddCard(m, ECardBorderType::EX, true, 1);
  // Four copies were added, but they are of two kinds: same monster, different border and foil.
  EXPECT_EQ(CPlayerData::GetCardCollectedAmount(), 2);
  CPlayerData::ReduceCard(m, ECardBorderType::Base, false, 1);
  const int index = CPlayerData::GetCardIndex(m, ECardBorderType::Base, false);
  // Three copies less one leaves two, which is enough for a demand of two but not of three.
  EXPECT_EQ(CPlayerData::GetCardAmountByIndex(index), 2);
  EXPECT_TRUE(CPlayerData::HasEnoughCardAmount(index, 2));
  EXPECT_FALSE(CPlayerData::HasEnoughCardAmount(index, 3));
  CPlayerData::SetCard(m, ECardBorderType::Base, false, 0);
  // Setting the count to zero locks the card again; no separate flag keeps it unlocked.
  EXPECT_FALSE(CPlayerData::IsCardUnlocked(index));
  EXPECT_EQ(CPlayerData::GetCardAmountByIndex(99999), 0);  // outside the list: refused, not a crash
}

TEST(CPlayerData, CurrencyEventsClampAndTrackTotals) {
  GameWorld g;
  S& s = CPlayerData::S();
  s.m_GemAmount = 999'998;
  CEventManager::Queue<CEventPlayer_AddGem>(5, false);
  g.Frame();
  // 999,998 + 5 would be 1,000,003, so the amount stops at the cap of 999,999.
  EXPECT_EQ(s.m_GemAmount, 999'999);
  CEventManager::Queue<CEventPlayer_AddGem>(-2'000'000, false);
  g.Frame();
  EXPECT_EQ(s.m_GemAmount, 0);
  // The total sums the amounts asked for, not those applied: it ends at -1,999,995 although the
  // gems themselves only rose by 1 and then fell by 999,999.
  EXPECT_EQ(s.m_TotalGemAdd, 5 - 2'000'000);

  s.m_FamePoint = 10;
  // Two kinds of event share one frame here. Fame goes 10 - 25 = -15 and is held at 0, and setting
  // gems directly obeys the same cap as adding them.
  CEventManager::Queue<CEventPlayer_AddFame>(-25, false);
  CEventManager::Queue<CEventPlayer_SetGem>(5'000'000);
  g.Frame();
  EXPECT_EQ(s.m_FamePoint, 0);
  EXPECT_EQ(s.m_TotalFameAdd, -25);
  EXPECT_EQ(s.m_GemAmount, 999'999);

  CEventManager::Queue<CEventPlayer_AddCoin>(BigNumberValue(ENumberNotation::K, 1), false);
  CEventManager::Queue<CEventPlayer_ReduceCoin>(BigNumberValue(ENumberNotation::None, 50), false);
  g.Frame();
  // 50 + 1K - 50: the float steps may land just under 1K and lower to 1000 at None; the amount is the same.
  const double amount = s.m_CoinValue.value * (s.m_CoinValue.notation == ENumberNotation::K ? 1000.0 : 1.0);
  EXPECT_NEAR(amount, 1000.0, 0.01);
}

TEST(CPlayerData, PlayerNameRules) {
  GameWorld g;
  CPlayerData::SetPlayerName("");
  EXPECT_EQ(CPlayerData::PlayerName(), "Name");
  // This name has 16 characters and is returned bare, while the next one has 15 and gets "
  // Channel" added, so the two sit on either side of the length limit.
  CPlayerData::SetPlayerName("Sixteen_Letters!");
  EXPECT_EQ(CPlayerData::GetPlayerName(true), "Sixteen_Letters!");
  CPlayerData::SetPlayerName("Fifteen_Letters");
  EXPECT_EQ(CPlayerData::GetPlayerName(true), "Fifteen_Letters Channel");
  EXPECT_EQ(CPlayerData::GetPlayerName(false), "Fifteen_Letters");
  // A name that is absent, unlike one set to an empty text, gives an empty result without the
  // channel ending.
  CPlayerData::S().m_PlayerName.reset();
  EXPECT_EQ(CPlayerData::GetPlayerName(true), "");
}

TEST(CPlayerData, ResetDataWipesAndAsksForTheScene) {
  GameWorld g;
  struct SceneWatcher : engine::Component {
    int changes = 0;
    void OnChange(const CEventPlayer_ChangeScene&) { ++changes; }
  };
  auto& watcher = g.world.CreateObject("W").AddComponent<SceneWatcher>();
  // The watcher is registered before the reset so that it can count the scene request, and the
  // frame below lets queued events through before anything is checked.
  CEventManager::AddListener(&watcher, &SceneWatcher::OnChange);
  CPlayerData::S().m_GemAmount = 12;
  CPlayerData::AddCard(static_cast<EMonsterType>(3), ECardBorderType::Base, false, 1);
  CPlayerData::ResetData();
  g.Frame();
  EXPECT_EQ(CPlayerData::S().m_GemAmount, 0);
  EXPECT_EQ(CPlayerData::GetCardCollectedAmount(), 0);
  EXPECT_EQ(watcher.changes, 1);
}

TEST(CPlayerData, ASecondComponentAppliesNothing) {
  GameWorld g;
  // GameWorld already supplies a working component. If this second one handled events too, the
  // five gems would be added twice and both checks would read 10.
  g.world.CreateObject("SecondPlayerData").AddComponent<CPlayerData>();
  CPlayerData::S().m_GemAmount = 0;
  CEventManager::Queue<CEventPlayer_AddGem>(5, false);
  g.Frame();
  EXPECT_EQ(CPlayerData::S().m_GemAmount, 5);
  EXPECT_EQ(CPlayerData::S().m_TotalGemAdd, 5);
}

TEST(CPlayerData, OfflineCapAndMultiplier) {
  GameWorld g;
  EXPECT_DOUBLE_EQ(CPlayerData::GetOfflineTimeMax(), 57600.0);
  // 4.4 has no exact binary form, so the comparison allows for float rounding.
  EXPECT_FLOAT_EQ(CPlayerData::GetEarningMultiplier(), 4.4f);
}

}  // namespace
