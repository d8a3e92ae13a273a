// Frame times of the main menu in the window (software renderer, no vsync), at the portrait phone's full and
// half size:
// - the menu standing on a page;
// - the menu turning: a bottom button every 40 frames, so the pages slide and the bar's buttons resize;
// - the settings panel open over it.
// `of_60fps` is the mean frame's share of the 60 fps budget (at most 1 keeps to 60 frames a second) and
// `worst_ms` the costliest single frame and `painting_ms` the mean of the frames that painted anything (while
// the pages slide), beside the budget's 16.7 ms.
// The game plays offline (no backend), as `lumen --offline` does, so the menu is what shows: with a backend
// that does not answer, the loading screen would stay over it.

#include <benchmark/benchmark.h>

#if __has_include(<SDL.h>)
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/World.h"
#include "bench/BenchWindow.h"
#include "engine/sdl/SdlHost.h"
#include "game/scene/GameWorldOptions.h"
#include "game/scene/StartScene.h"
#include "game/screens/MainMenuSlider.h"
#include "game/screens/Setting_UI.h"

namespace {

enum class Scene { Standing, Turning, Settings };

void MainMenu(benchmark::State& state, Scene scene) {
  engine::World world(GameWorldOptions());
  auto host = bench::OpenBenchWindow(state, world, true);
  if (!host) return;
  RegisterGameScenes(world);
  world.LoadScene("Start");
  for (int i = 0; i < 60; ++i) host->Frame();
  for (MainMenuSlider* menu : world.FindComponents<MainMenuSlider>()) menu->OnPressBottomButton(5);
  for (int i = 0; i < 90; ++i) host->Frame();
  if (scene == Scene::Settings) {
    for (Setting_UI* settings : world.FindComponents<Setting_UI>()) settings->OpenScreen();
    for (int i = 0; i < 30; ++i) host->Frame();
  }
  int frame = 0;
  double worst = 0.0, painting = 0.0;
  long long paintingFrames = 0;
  const auto started = std::chrono::steady_clock::now();
  for (auto _ : state) {
    const auto frameStarted = std::chrono::steady_clock::now();
    if (scene == Scene::Turning && ++frame % 40 == 0)
      for (MainMenuSlider* live : world.FindComponents<MainMenuSlider>()) live->OnPressBottomButton((frame / 40) % live->PageCount());
    host->Frame();
    Uint8 pixel[4];
    const SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(host->renderer(), &one, SDL_PIXELFORMAT_RGBA32, pixel, 4);
    benchmark::DoNotOptimize(pixel);
    const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - frameStarted).count();
    worst = std::max(worst, spent);
    if (host->paintedPixels() > 0) painting += spent, ++paintingFrames;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  state.counters["of_60fps"] = seconds / static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations())) * 60.0;
  state.counters["worst_ms"] = worst * 1e3;
  state.counters["painting_ms"] = painting / static_cast<double>(std::max(1LL, paintingFrames)) * 1e3;
}

void BM_MainMenuStanding(benchmark::State& state) { MainMenu(state, Scene::Standing); }
void BM_MainMenuTurning(benchmark::State& state) { MainMenu(state, Scene::Turning); }
void BM_MainMenuSettings(benchmark::State& state) { MainMenu(state, Scene::Settings); }

}  // namespace

BENCHMARK(BM_MainMenuStanding)->Args({1080, 1920})->Args({540, 960})->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_MainMenuTurning)->Args({1080, 1920})->Args({540, 960})->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();
BENCHMARK(BM_MainMenuSettings)->Args({1080, 1920})->Args({540, 960})->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

#else

void BM_WindowBackendNotBuilt(benchmark::State& state) {
  for (auto _ : state) {
  }
  state.SkipWithError("built without the window backend");
}
BENCHMARK(BM_WindowBackendNotBuilt);

#endif

BENCHMARK_MAIN();
