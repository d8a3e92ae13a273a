// Frame time of the card gallery drawn by the window backend at the portrait canvas' full size, 1080×1920:
// with SDL's software renderer and with the default (accelerated where the machine has one) renderer.
// Without a display it draws on SDL's offscreen driver; run it under a display (or xvfb-run) for the default
// renderer to be a GPU one.
#include <benchmark/benchmark.h>

#if __has_include(<SDL.h>)
#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/core/World.h"
#include "engine/sdl/SdlHost.h"
#include "game/scene/GalleryScene.h"

namespace {

std::filesystem::path AssetsDir() {
  if (const char* dir = std::getenv("LUMEN_ASSETS_DIR")) return dir;
  // The build writes the assets beside the bench folder: <build>/bench/lumen_bench_window -> <build>/assets.
  return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "assets";
}

// Arguments: window width and height.
void GalleryFrame(benchmark::State& state, bool software) {
  if (std::getenv("DISPLAY") == nullptr) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  engine::World world;
  engine::sdl::WindowOptions options;
  options.width = static_cast<int>(state.range(0));
  options.height = static_cast<int>(state.range(1));
  options.hidden = true;
  options.softwareRenderer = software;
  options.vsync = false;
  options.audio = false;
  options.fixedStep = 1.0f / 60.0f;
  options.assetsDir = AssetsDir();
  std::string error;
  auto host = engine::sdl::SdlHost::Open(world, options, error);
  if (!host) {
    state.SkipWithError(error.c_str());
    return;
  }
  RegisterGalleryScene(world);
  world.LoadScene("Gallery");
  for (int i = 0; i < 5; ++i) host->Frame();  // the scene is built, the textures of its sprites and texts are made
  for (auto _ : state) {
    host->Frame();
    Uint8 pixel[4];
    const SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(host->renderer(), &one, SDL_PIXELFORMAT_RGBA32, pixel, 4);  // waits for the GPU
    benchmark::DoNotOptimize(pixel);
  }
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(host->renderer(), &info) == 0) state.SetLabel(std::string(info.name) + " on " + SDL_GetCurrentVideoDriver());
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_GalleryFrameSoftware(benchmark::State& state) { GalleryFrame(state, true); }
void BM_GalleryFrameDefaultRenderer(benchmark::State& state) { GalleryFrame(state, false); }
// The wall clock is the measure: a GPU renderer (or Mesa's threads) works outside this thread's CPU time.
BENCHMARK(BM_GalleryFrameSoftware)->Args({1080, 1920})->Args({540, 960})->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_GalleryFrameDefaultRenderer)->Args({1080, 1920})->Args({540, 960})->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

}  // namespace

#else

namespace {
void BM_WindowBackendNotBuilt(benchmark::State& state) {
  for (auto _ : state) {
  }
  state.SkipWithError("built without the SDL backend");
}
BENCHMARK(BM_WindowBackendNotBuilt);
}  // namespace

#endif

BENCHMARK_MAIN();
