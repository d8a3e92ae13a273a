#pragma once

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/sdl/SdlHost.h"

namespace bench {

// The build writes the assets beside the bench folder: <build>/bench/<program> -> <build>/assets.
inline std::filesystem::path AssetsDir() {
  if (const char* dir = std::getenv("LUMEN_ASSETS_DIR")) return dir;
  return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "assets";
}

// A hidden window of the benchmark's width and height (its first two arguments) stepping at 60 fps, with no
// sound; without a display it draws offscreen. Null, with the benchmark skipped, when it cannot open.
inline std::unique_ptr<engine::sdl::SdlHost> OpenBenchWindow(benchmark::State& state, engine::World& world,
                                                             bool software) {
  if (std::getenv("DISPLAY") == nullptr) setenv("SDL_VIDEODRIVER", "offscreen", 0);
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
  if (!host) state.SkipWithError(error.c_str());
  return host;
}

}  // namespace bench
