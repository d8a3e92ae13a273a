// Cards: the earning walk over a full collection, and the pack rolls with their crediting.
#include <benchmark/benchmark.h>

#include "engine/core/World.h"
#include "game/cards/CardKind.h"
#include "game/cards/GrantPackRoll.h"
#include "game/cards/InventoryBase.h"
#include "game/cards/ShopPackRoll.h"
#include "game/core/BigNumberValue.h"
#include "game/core/CEventManager.h"
#include "game/player/CPlayerData.h"

namespace {

// A world with the bus, the player data and the shipped catalogue.
struct CardsBenchWorld {
  // Members are constructed before the constructor body runs, so this world already exists when
  // the three Instance() calls are made.
  engine::World world;
  CardsBenchWorld() {
    CEventManager::Instance();
    CPlayerData::Instance();
    InventoryBase::Instance();
  }
};

// Each monster value spans twelve consecutive indices, so multiplying by 12 turns a monster range
// into a slot range: a MAX of 190 gives 2280, itself excluded.
constexpr int kFirstCard = static_cast<int>(EMonsterType::x0A) * 12;
constexpr int kEndOfCards = static_cast<int>(EMonsterType::MAX) * 12;  // 2280

// The income walk: every owned slot's count × its kind's fame, as a coin amount.
void BM_EarningWalkFullCollection(benchmark::State& state) {
  CardsBenchWorld w;
  auto& list = CPlayerData::S().m_CardCollectedList;
  // Counts cycle through 1, 2 and 3 (index 24 gets 1, 25 gets 2, 26 gets 3), so no slot is empty,
  // the count check below never skips, and each pass pays for every lookup.
  for (int i = kFirstCard; i < kEndOfCards; ++i) list[static_cast<size_t>(i)] = 1 + i % 3;
  for (auto _ : state) {
    BigNumberValue total;
    for (int i = kFirstCard; i < kEndOfCards; ++i) {
      const int count = list[static_cast<size_t>(i)];
      if (count < 1) continue;
      const int fame = CardKind::GetCardFameAmount(CPlayerData::MonsterOfIndex(i), CPlayerData::BorderOfIndex(i),
                                                   CPlayerData::FoilOfIndex(i));
      total.AddValue(BigNumberValue(ENumberNotation::None, static_cast<float>(count) * static_cast<float>(fame)));
    }
    total.MultiplyValue(CPlayerData::GetEarningMultiplier());
    benchmark::DoNotOptimize(total);
  }
  // Items are slots, not cards owned, so the rate compares directly with the catalogue-once walk,
  // which has the same range and fill.
  state.SetItemsProcessed(state.iterations() * (kEndOfCards - kFirstCard));
}
BENCHMARK(BM_EarningWalkFullCollection);

// The same walk with the catalogue fetched once and the rarity read from it: what a caller that walks the
// whole collection can do instead of one catalogue lookup per slot.
void BM_EarningWalkCatalogueOnce(benchmark::State& state) {
  CardsBenchWorld w;
  auto& list = CPlayerData::S().m_CardCollectedList;
  for (int i = kFirstCard; i < kEndOfCards; ++i) list[static_cast<size_t>(i)] = 1 + i % 3;
  for (auto _ : state) {
    // Fetched inside the timed loop, so each walk still pays for one catalogue access.
    const MonsterData_SO& catalogue = InventoryBase::Catalogue();
    BigNumberValue total;
    for (int i = kFirstCard; i < kEndOfCards; ++i) {
      const int count = list[static_cast<size_t>(i)];
      if (count < 1) continue;
      const MonsterData* data = catalogue.Find(CPlayerData::MonsterOfIndex(i));
      // A monster without a catalogue entry adds nothing to the total, though its slots still
      // count as items processed.
      if (data == nullptr) continue;
      const int fame =
          CardKind::GetCardFameAmount(data->Rarity, CPlayerData::BorderOfIndex(i), CPlayerData::FoilOfIndex(i));
      total.AddValue(BigNumberValue(ENumberNotation::None, static_cast<float>(count) * static_cast<float>(fame)));
    }
    total.MultiplyValue(CPlayerData::GetEarningMultiplier());
    benchmark::DoNotOptimize(total);
  }
  state.SetItemsProcessed(state.iterations() * (kEndOfCards - kFirstCard));
}
BENCHMARK(BM_EarningWalkCatalogueOnce);

void BM_ShopRollWithCrediting(benchmark::State& state) {
  CardsBenchWorld w;
  ShopPackRoll roll;
  roll.m_PackTypeIndex = static_cast<int>(state.range(0));
  for (auto _ : state) {
    // The roll object outlives the iteration, so this list is emptied by hand to start each roll
    // without earlier entries.
    roll.m_IsNewlList.clear();
    roll.GetPackContent(true, false, 0);
    roll.CreditRolledCards();
    benchmark::DoNotOptimize(roll.m_TotalFameGet);
  }
}
BENCHMARK(BM_ShopRollWithCrediting)->Arg(0)->Arg(5)->Arg(9);

void BM_MultiPackWithCrediting(benchmark::State& state) {
  CardsBenchWorld w;
  ShopPackRoll roll;
  roll.m_PackTypeIndex = 5;
  for (auto _ : state) {
    roll.m_IsNewlList.clear();
    roll.ClearRollList();
    // Five packs are rolled after one ClearRollList and credited in a single call. The first
    // argument is false here but true in the single-pack benchmark, which makes no ClearRollList
    // call.
    for (int p = 0; p < 5; ++p) roll.GetPackContent(false, false, 0);
    roll.CreditRolledCards();
    benchmark::DoNotOptimize(roll.m_TotalFameGet);
  }
  // A fixed figure, not read from the roll: seven for each of the five packs.
  state.SetItemsProcessed(state.iterations() * 35);
}
BENCHMARK(BM_MultiPackWithCrediting);

void BM_GrantRoll(benchmark::State& state) {
  CardsBenchWorld w;
  GrantPackRoll roll;
  roll.m_PackTypeIndex = static_cast<int>(state.range(0));
  for (auto _ : state) {
    // Reset before each roll, so a true left by one iteration is not carried into the next.
    roll.m_HasRolledArtifact = false;
    roll.GetPackContent(true);
    benchmark::DoNotOptimize(roll.m_RolledMonsterTypeList.data());
  }
}
BENCHMARK(BM_GrantRoll)->Arg(3)->Arg(5);

}  // namespace

BENCHMARK_MAIN();
