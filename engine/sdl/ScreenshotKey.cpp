/*
 * Picks a file by the current time and leaves a request with the world's Screen, so the returned
 * path is not yet written.
 */
#include "engine/sdl/ScreenshotKey.h"

#include <chrono>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/PicturesFolder.h"
#include "engine/platform/Screen.h"

namespace engine::sdl {

std::filesystem::path RequestScreenshotToPictures(World& world) {
  const std::filesystem::path folder = PicturesFolder();
  std::error_code ec;
  // create_directories also returns false when the folder already exists; only `ec` tells that
  // from a failure.
  if (folder.empty() || (!std::filesystem::create_directories(folder, ec) && ec)) {
    Log().warn("No pictures folder for the screenshot{}{}", folder.empty() ? "" : ": ", ec.message());
    return {};
  }
  const std::filesystem::path file = ScreenshotFileIn(folder, std::chrono::system_clock::now());
  Screen::Of(world).CaptureScreenshot(file);
  return file;
}

}  // namespace engine::sdl
