// The save record with its 2600-entry card list: encoding and decoding in memory (what the runtime's
// serializer is compared against), and the whole save and load through the files.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/World.h"
#include "game/player/CSaveLoad.h"
#include "game/player/save/GameDataCodec.h"
#include "tests/game/player/save/SaveFixtures.h"

namespace {

void BM_SaveEncode(benchmark::State& state) {
  const CGameData record = savetest::Fixture("full");
  std::vector<uint8_t> bytes;
  for (auto _ : state) {
    save::GameDataCodec::Encode(record, bytes);
    benchmark::DoNotOptimize(bytes.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_SaveEncode);

void BM_SaveDecode(benchmark::State& state) {
  std::vector<uint8_t> bytes;
  save::GameDataCodec::Encode(savetest::Fixture("full"), bytes);
  CGameData record;
  for (auto _ : state) {
    if (!save::GameDataCodec::Decode(bytes, record)) state.SkipWithError("decode failed");
    benchmark::DoNotOptimize(record.m_CardCollectedList->data());
  }
}
BENCHMARK(BM_SaveDecode);

// CSaveLoad::Save: encode, write a sibling file, flush it to disk, rename it over the main file.
void BM_SaveFile(benchmark::State& state) {
  engine::World world;
  CGameData::instance() = savetest::Fixture("full");
  for (auto _ : state) {
    if (!CSaveLoad::Save()) state.SkipWithError("save failed");
  }
}
BENCHMARK(BM_SaveFile)->Unit(benchmark::kMicrosecond);

void BM_LoadFile(benchmark::State& state) {
  engine::World world;
  CGameData::instance() = savetest::Fixture("full");
  CSaveLoad::Save();
  for (auto _ : state) {
    if (!CSaveLoad::Load()) state.SkipWithError("load failed");
  }
}
BENCHMARK(BM_LoadFile)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
