/*
 * Holds the screen size and a bounded queue of screenshot requests for a world until a backend
 * takes them.
 */
#include "engine/platform/Screen.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

namespace {

// Requests nobody takes (headless runs) are kept for inspection, but not without end.
constexpr size_t kMaxPendingScreenshots = 64;

}  // namespace

Screen& Screen::Of(World& world) { return world.Static<Screen>(); }
Screen& Screen::Current() { return Of(World::Require()); }

void Screen::SetSize(int width, int height) {
  // A size of 0 or less becomes 1, so a ratio of the sides never divides by zero.
  width_ = std::max(1, width);
  height_ = std::max(1, height);
}

void Screen::CaptureScreenshot(std::filesystem::path path, int scale) {
  Log().info("Screenshot requested: {} (x{})", path.string(), scale);
  // The oldest request makes room: the 65th pushes out the first.
  if (screenshots_.size() >= kMaxPendingScreenshots) screenshots_.erase(screenshots_.begin());
  screenshots_.push_back({std::move(path), std::max(1, scale)});
}

// Leaves an empty list behind, so a request is handed out once.
std::vector<Screen::ScreenshotRequest> Screen::TakeScreenshotRequests() { return std::exchange(screenshots_, {}); }

}  // namespace engine
