#pragma once

#include <chrono>
#include <filesystem>

namespace engine {

// Where a desktop player keeps pictures, for the screenshot key: $XDG_PICTURES_DIR, else the pictures entry
// of the user's folder list (user-dirs.dirs under $XDG_CONFIG_HOME or ~/.config), else ~/Pictures.
// Empty when there is no home folder either.
std::filesystem::path PicturesFolder();

// A file in `folder` for a screenshot taken at `when` (local time): "lumen-YYYYMMDD-HHMMSS.png", with "-2",
// "-3"... added when a file of that name is already there, so two shots in one second both stay.
std::filesystem::path ScreenshotFileIn(const std::filesystem::path& folder, std::chrono::system_clock::time_point when);

}  // namespace engine
