// Cost of the build-time asset generators, piece by piece.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "tools/artgen/lib/CardFrameArt.h"
#include "tools/artgen/lib/Catalogue.h"
#include "tools/artgen/lib/MonsterArt.h"
#include "tools/pngio/PngFile.h"
#include "tools/soundgen/lib/MusicLoop.h"

namespace {

// One fixed entry feeds both monster benchmarks, so their timings concern the same picture.
artgen::MonsterEntry Legendary() {
  artgen::MonsterEntry m;
  m.id = 4;
  m.name = "x0D";
  m.family = 0;
  m.stage = 3;
  m.element = 0;
  m.body = "beast";
  return m;
}

void BM_DrawMonster(benchmark::State& state) {
  const artgen::MonsterEntry m = Legendary();
  // The entry is built before the loop, leaving only drawing and the conversion to an image in the
  // timing. DoNotOptimize keeps the compiler from dropping the unused result.
  for (auto _ : state) benchmark::DoNotOptimize(artgen::DrawMonster(m).ToImage());
}
BENCHMARK(BM_DrawMonster)->Unit(benchmark::kMillisecond);

void BM_DrawCardFrame(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(artgen::DrawCardFrame(artgen::Border::EX).ToImage());
}
BENCHMARK(BM_DrawCardFrame)->Unit(benchmark::kMillisecond);

void BM_WriteMonsterPng(benchmark::State& state) {
  // Drawn once outside the loop, so the timing covers WritePng alone, including its file access.
  // Each iteration writes to the same path, and the file is removed after the last one.
  const pngio::RgbaImage image = artgen::DrawMonster(Legendary()).ToImage();
  const auto path = std::filesystem::temp_directory_path() / "lumen_bench_monster.png";
  for (auto _ : state) benchmark::DoNotOptimize(pngio::WritePng(path, image));
  std::filesystem::remove(path);
}
BENCHMARK(BM_WriteMonsterPng)->Unit(benchmark::kMillisecond);

void BM_RenderShopMusic(benchmark::State& state) {
  // Each iteration renders the music anew, with no setup kept outside the timing.
  for (auto _ : state) benchmark::DoNotOptimize(soundgen::RenderShopMusic());
}
BENCHMARK(BM_RenderShopMusic)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
