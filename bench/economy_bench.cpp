// Shop economy: the earning walk over the flat fame table, a minute's payment plan, and the game's logic per
// frame with a full collection, the shop earning and a reveal on show.
#include <benchmark/benchmark.h>

#include "engine/core/World.h"
#include "game/cards/CardOpeningSequence.h"
#include "game/cards/InventoryBase.h"
#include "game/core/CEventManager.h"
#include "game/core/GameInstance.h"
#include "game/core/events/AllEvents.h"
#include "game/economy/FameTable.h"
#include "game/economy/ShopGameMode.h"
#include "game/player/CPlayerData.h"
#include "game/scene/GameWorldOptions.h"
#include "game/scene/economy/EconomyScene.h"

namespace {

constexpr int kFirst = FameTable::kFirstIndex;
constexpr int kEnd = FameTable::kEndIndex;

struct EconomyBenchWorld {
  engine::World world{GameWorldOptions()};
  EconomyBenchWorld() {
    CEventManager::Instance();
    GameInstance::Instance();
    CPlayerData::Instance();
    InventoryBase::Instance();
    auto& counts = CPlayerData::S().m_CardCollectedList;
    counts.assign(CPlayerData::kCollectionSize, 0);
    for (int i = kFirst; i < kEnd; ++i) counts[static_cast<size_t>(i)] = 1 + i % 3;
    CPlayerData::S().m_HasFinishedTutorial = true;
  }
};

// The earning walk: every card kind's count against the fame table built once from the catalogue.
void BM_EarningWalkFlatTable(benchmark::State& state) {
  EconomyBenchWorld w;
  FameTable table;
  table.Refresh();
  const auto& counts = CPlayerData::S().m_CardCollectedList;
  for (auto _ : state) {
    BigNumberValue total = table.Walk(counts);
    total.MultiplyValue(CPlayerData::GetEarningMultiplier());
    benchmark::DoNotOptimize(total);
  }
  state.SetItemsProcessed(state.iterations() * (kEnd - kFirst));
}
BENCHMARK(BM_EarningWalkFlatTable);

// The same walk through the shop's own entry point (the table is checked against the catalogue each call).
void BM_EvaluateTotalFameCount(benchmark::State& state) {
  EconomyBenchWorld w;
  ShopGameMode& shop = w.world.CreateObject("Shop").AddComponent<ShopGameMode>();
  for (auto _ : state) {
    shop.EvaluateTotalFameCount();
    benchmark::DoNotOptimize(ShopGameMode::GetEarningPerMinute());
  }
}
BENCHMARK(BM_EvaluateTotalFameCount);

// One minute's plan: the waiting times and the shares of the earning.
void BM_MinutePlan(benchmark::State& state) {
  EconomyBenchWorld w;
  ShopGameMode& shop = w.world.CreateObject("Shop").AddComponent<ShopGameMode>();
  shop.EvaluateTotalFameCount();
  for (auto _ : state) {
    shop.m_MinuteTimer = 60.0f;
    shop.EvaluateChunkEarning();
    benchmark::DoNotOptimize(shop.m_EarningValueList.data());
  }
}
BENCHMARK(BM_MinutePlan);

// A whole frame of the economy's scene, headless: the shop paying its customers, the counters, the camera and
// a reveal waiting for the next swipe, with every card kind owned.
void BM_EconomyFrameWithReveal(benchmark::State& state) {
  EconomyBenchWorld w;
  BuildEconomy(w.world);
  w.world.Tick(1.0f / 60.0f);
  CEventManager::Queue<CEventPlayer_GameDataFinishLoaded>();
  w.world.Tick(1.0f / 60.0f);
  ShopGameMode* shop = ShopGameMode::S().m_Live;
  shop->m_CardOpeningSequence->OpenScreen(3, false, false);
  shop->m_CardOpeningSequence->m_StateIndex = CardOpeningSequence::kWaitSwipe;
  for (int i = 0; i < 120; ++i) w.world.Tick(1.0f / 60.0f);
  for (auto _ : state) {
    w.world.Tick(1.0f / 60.0f);
    // Keep the reveal on show: the hint timer would otherwise only grow.
    shop->m_CardOpeningSequence->m_StateTimer = 0.0f;
  }
}
BENCHMARK(BM_EconomyFrameWithReveal);

}  // namespace

BENCHMARK_MAIN();
