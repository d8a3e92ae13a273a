/*
 * Times big-number arithmetic and formatting, then the event bus under load. The arithmetic cases
 * mix notations or push a value past its own, and results go to DoNotOptimize so the work is not
 * discarded. The bus case registers its listeners once, then queues and delivers by hand, without
 * ticking the world.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "game/core/BigNumberValue.h"
#include "game/core/CEventManager.h"
#include "game/core/GameInstance.h"
#include "game/core/events/CurrencyEvents.h"

namespace {

void BM_BigNumberAdd(benchmark::State& state) {
  BigNumberValue v(ENumberNotation::M, 12.5f);
  const BigNumberValue add(ENumberNotation::K, 731.25f);
  for (auto _ : state) {
    // The sum is kept between iterations, so v keeps growing from 12.5 M; the reduce and multiply
    // cases restart from a copy instead.
    v.AddValue(add);
    benchmark::DoNotOptimize(v);
  }
}
BENCHMARK(BM_BigNumberAdd);

void BM_BigNumberReduce(benchmark::State& state) {
  const BigNumberValue start(ENumberNotation::B, 5.0f);
  const BigNumberValue sub(ENumberNotation::K, 999.0f);
  for (auto _ : state) {
    BigNumberValue v = start;
    v.ReduceValue(sub);
    benchmark::DoNotOptimize(v);
  }
}
BENCHMARK(BM_BigNumberReduce);

void BM_BigNumberMultiply(benchmark::State& state) {
  const BigNumberValue start(ENumberNotation::K, 999.0f);
  for (auto _ : state) {
    BigNumberValue v = start;
    // 999 K times 4.4 is 4395.6 K, so the product crosses into the next notation as about 4.4 M.
    v.MultiplyValue(4.4f);
    benchmark::DoNotOptimize(v);
  }
}
BENCHMARK(BM_BigNumberMultiply);

void BM_BigNumberFormat(benchmark::State& state) {
  const BigNumberValue v(ENumberNotation::M, 12.37f);
  for (auto _ : state) benchmark::DoNotOptimize(GameInstance::GetBigNumberValueString(v, true));
}
BENCHMARK(BM_BigNumberFormat);

struct Sink : engine::Component {
  int64_t total = 0;
  void OnGem(const CEventPlayer_AddGem& e) { total += e.m_GemValue; }
};

// 10,000 events queued, then one frame delivers each to 100 listeners.
void BM_EventQueueAndDelivery(benchmark::State& state) {
  engine::World world;
  std::vector<Sink*> sinks;
  for (int i = 0; i < 100; ++i) {
    auto& s = world.CreateObject("Sink").AddComponent<Sink>();
    CEventManager::AddListener(&s, &Sink::OnGem);
    sinks.push_back(&s);
  }
  CEventManager* bus = CEventManager::Instance();
  for (auto _ : state) {
    for (int i = 0; i < 10'000; ++i) CEventManager::Queue<CEventPlayer_AddGem>(1, false);
    bus->DeliverQueuedEvents(1.0f / 60);
  }
  benchmark::DoNotOptimize(sinks.front()->total);
  // Items are events, not handler calls: with 100 sinks, 10,000 events mean 1,000,000 calls per
  // iteration.
  state.SetItemsProcessed(state.iterations() * 10'000);
}
BENCHMARK(BM_EventQueueAndDelivery)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
