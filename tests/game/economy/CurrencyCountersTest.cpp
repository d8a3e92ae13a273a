/*
 * Checks how the coin and gem counters follow changes, how icon bursts hold back and animate those
 * changes, and how quickly ad rewards may repeat. Gems count towards their target by a fixed step
 * each frame, whereas coins jump. A burst raises a shared flag that pauses the display of gains
 * for about a second. The tests therefore set player balances before the counters are activated
 * and step exact frame counts or seconds before reading the text.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/events/AllEvents.h"
#include "game/economy/AdManager.h"
#include "game/economy/CurrencyManager.h"
#include "game/economy/CurrencyParticleSpawner.h"
#include "game/economy/CurrencyParticleSpawnerManager.h"
#include "tests/game/economy/EconomyWorld.h"

namespace {

struct Counters {
  explicit Counters(EconomyWorld& g) {
    engine::GameObject& root = g.world.CreateObject("Top");
    root.SetActive(false);
    manager = &root.AddComponent<CurrencyManager>();
    manager->m_CoinText = &g.world.CreateObject("Coin", &root).AddComponent<engine::Text>();
    manager->m_GemText = &g.world.CreateObject("Gem", &root).AddComponent<engine::Text>();
    manager->m_FameText = &g.world.CreateObject("Fame", &root).AddComponent<engine::Text>();
    root.SetActive(true);
  }
  CurrencyManager* manager = nullptr;
};

TEST(CurrencyCounters, GemsCountUpByTheirStepAndSnapToTheTarget) {
  struct Case {
    int add;
    int step;
    int frames;  // until the shown value reaches the target
  };
  // 10 gems one a frame; 1000 gems by 1000/150 + 1 = 7 a frame.
  const Case cases[] = {{10, 1, 9}, {1000, 7, 142}, {-300, -3, 99}};
  // A counter snaps once the distance left is no more than one step. For 1000 at 7 a frame, 142
  // frames cover 994 and the last 6 are closed in that same frame. For -300 at -3, 99 frames cover
  // 297 and the last 3 go with them. For 10 at 1, the ninth frame closes the tenth gem.
  for (const Case& c : cases) {
    EconomyWorld g;
    // Set before the counters are activated, so the display starts from 500 instead of counting up
    // to it.
    CPlayerData::S().m_GemAmount = 500;
    Counters counters(g);
    counters.manager->AddGem(c.add, false);
    EXPECT_EQ(counters.manager->m_GemLerpAmount, c.step) << c.add;
    // Stopping one frame short and then taking one more pins the exact frame of arrival, not just
    // an upper limit.
    g.Frame(c.frames - 1);
    EXPECT_NE(counters.manager->m_CurrentGem, 500 + c.add) << c.add;
    g.Frame();
    EXPECT_EQ(counters.manager->m_CurrentGem, 500 + c.add) << c.add;
    EXPECT_EQ(counters.manager->m_GemText->text(), std::to_string(500 + c.add));
    EXPECT_EQ(counters.manager->m_GemLerpAmount, 0);
  }
}

TEST(CurrencyCounters, AddingZeroGemsLeavesTheText) {
  EconomyWorld g;
  CPlayerData::S().m_GemAmount = 40;
  Counters counters(g);
  counters.manager->AddGem(0, false);
  // Zero gets the downward step of -1. The next frame finds no distance to cover and clears the
  // step without applying it, so the text stays at 40 and does not drop to 39.
  EXPECT_EQ(counters.manager->m_GemLerpAmount, -1);
  g.Frame();
  EXPECT_EQ(counters.manager->m_GemText->text(), "40");
  EXPECT_EQ(counters.manager->m_GemLerpAmount, 0);
}

TEST(CurrencyCounters, CoinsJumpAndFollowTheEvents) {
  EconomyWorld g;
  EconomyWorld::SetCoins(50.0f);
  Counters counters(g);
  EXPECT_EQ(counters.manager->m_CoinText->text(), "$50");
  CEventManager::Queue<CEventPlayer_AddCoin>(BigNumberValue(ENumberNotation::None, 25.0f), false);
  CEventManager::Queue<CEventPlayer_ReduceCoin>(BigNumberValue(ENumberNotation::None, 5.0f), true);
  // One frame delivers both events: 50 + 25 - 5 = 70, shown at once with no counting.
  g.Frame();
  EXPECT_EQ(counters.manager->m_CoinText->text(), "$70");
  EXPECT_TRUE(counters.manager->m_IsPlayingAddCoinSFX);  // a reduce without animation plays the coin sound too
}

TEST(CurrencyCounters, ABurstFreezesCoinGainsForASecondButNotReductions) {
  EconomyWorld g;
  EconomyWorld::SetCoins(50.0f);
  Counters counters(g);
  CurrencyParticleSpawnerManager::StartSpawn(ECurrencyType::Gold, 100, false, true);
  EXPECT_TRUE(GameInstance::S().m_StopCoinGemTextLerp);
  counters.manager->AddCoin(BigNumberValue(ENumberNotation::None, 10.0f), false);
  g.Frame();
  // The gain is held back from the text only; the balance has already taken it.
  EXPECT_EQ(counters.manager->m_CoinText->text(), "$50");
  counters.manager->ReduceCoin(BigNumberValue(ENumberNotation::None, 20.0f), false);
  // 50 + 10 - 20 = 40, so a reduction shows the true balance, including the hidden gain. It is
  // checked before a frame runs, as the text changes within the call.
  EXPECT_EQ(counters.manager->m_CoinText->text(), "$40");
  g.Seconds(1.1);
  EXPECT_FALSE(GameInstance::S().m_StopCoinGemTextLerp);
  EXPECT_EQ(counters.manager->m_CoinText->text(), "$40");
}

TEST(CurrencyCounters, ABurstOfNothingNeitherFreezesNorShows) {
  EconomyWorld g;
  // An amount of 0 must leave the freeze flag down; otherwise gains would be hidden with no burst
  // to explain it.
  CurrencyParticleSpawnerManager::StartSpawn(ECurrencyType::Gem, 0, false, true);
  EXPECT_FALSE(GameInstance::S().m_StopCoinGemTextLerp);
  EXPECT_EQ(CurrencyParticleSpawnerManager::Instance()->m_BurstCount, 0);
}

TEST(CurrencyCounters, IconsOfABurstScatterThenFlyHomeAndArrive) {
  EconomyWorld g;
  engine::GameObject& root = g.world.CreateObject("Particles");
  root.AddComponent<engine::RectTransform>().Stretch();
  root.SetActive(false);
  engine::GameObject& group = g.world.CreateObject("Icons", &root);
  group.AddComponent<engine::RectTransform>();
  // The icons are children of the same object that carries the spawner, and they exist before it
  // is added and activated.
  for (int i = 0; i < 8; ++i) {
    engine::GameObject& icon = g.world.CreateObject("Icon", &group);
    icon.AddComponent<engine::RectTransform>();
    icon.AddComponent<engine::Image>();
  }
  engine::GameObject& start = g.world.CreateObject("Start", &root);
  start.AddComponent<engine::RectTransform>().SetAnchoredPosition({0, -400});
  engine::GameObject& target = g.world.CreateObject("Target", &root);
  target.AddComponent<engine::RectTransform>().SetAnchoredPosition({300, 800});
  auto& spawner = group.AddComponent<CurrencyParticleSpawner>();
  spawner.m_TrophyGrp = &group;
  spawner.m_SpawnStartPos = start.GetComponent<engine::RectTransform>();
  spawner.m_TargetPosObject = target.GetComponent<engine::RectTransform>();
  spawner.m_IconSprite = "icon_gem";
  root.SetActive(true);
  spawner.StartBurst(100);  // more than the icons: every icon shows once
  // The request for 100 is capped at the 8 icons available.
  EXPECT_EQ(spawner.m_BurstCount, 8);
  EXPECT_EQ(spawner.VisibleIconCount(), 8);
  g.Seconds(1.4);
  EXPECT_TRUE(spawner.IsBursting());
  // The change from scattering to flying home falls between 1.4 and 1.6 seconds after the start.
  g.Seconds(0.2);
  EXPECT_TRUE(spawner.IsGoingToTarget());
  g.Seconds(6.0);
  EXPECT_EQ(spawner.VisibleIconCount(), 0);
}

TEST(AdManager, ARewardWithinASecondOfTheLastIsIgnored) {
  EconomyWorld g;
  std::vector<int> granted;
  // A local listener with no destructor to unregister it, so the test must reach the removal on
  // its last line. Using expectations throughout keeps a failed check from returning early.
  struct Sink {
    std::vector<int>* out;
    void On(const CEventPlayer_FinishedRewardAd& e) { out->push_back(e.m_AdIndex); }
  } sink{&granted};
  CEventManager::AddListener<CEventPlayer_FinishedRewardAd>(&sink, &Sink::On);
  EXPECT_TRUE(AdManager::ShowAd(3));
  EXPECT_FALSE(AdManager::ShowAd(4));
  g.Seconds(0.9);
  EXPECT_FALSE(AdManager::ShowAd(4));
  g.Seconds(0.2);
  // This is 1.1 seconds after the accepted ad but only 0.2 after the last refused one, so a
  // refusal does not restart the wait.
  EXPECT_TRUE(AdManager::ShowAd(5));
  g.Frame();
  // Refused ads raise no reward event, so index 4 is absent.
  EXPECT_EQ(granted, (std::vector<int>{3, 5}));
  EXPECT_FALSE(AdManager::IsWatchingAd());
  CEventManager::RemoveListener<CEventPlayer_FinishedRewardAd>(&sink, &Sink::On);
}

}  // namespace
