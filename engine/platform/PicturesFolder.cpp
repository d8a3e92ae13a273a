/*
 * Reads the environment and, if needed, a shell-style settings file to choose a folder, then
 * probes the disk for a free file name. Nothing is created here, so the returned folder may not
 * exist yet.
 */
#include "engine/platform/PicturesFolder.h"

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <system_error>

namespace engine {

namespace {

// An unset and an empty variable both come back as "", so callers test one case.
std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v != nullptr ? std::string(v) : std::string();
}

// The value of XDG_PICTURES_DIR in a user-dirs.dirs file: a shell line such as XDG_PICTURES_DIR="$HOME/Pictures".
std::string PicturesEntry(const std::filesystem::path& file, const std::string& home) {
  std::ifstream in(file);
  std::string line;
  const std::string key = "XDG_PICTURES_DIR=";
  while (std::getline(in, line)) {
    // The key must start the line, which skips entries commented out with #.
    if (line.rfind(key, 0) != 0) continue;
    std::string value = line.substr(key.size());
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    // Five is the length of "$HOME": with home /home/me, "$HOME/Pictures" becomes
    // /home/me/Pictures.
    if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
    // A relative or empty value is passed over and later lines still get their chance.
    if (!value.empty() && value.front() == '/') return value;
  }
  return {};
}

}  // namespace

std::filesystem::path PicturesFolder() {
  if (const std::string direct = Env("XDG_PICTURES_DIR"); !direct.empty()) return direct;
  const std::string home = Env("HOME");
  std::filesystem::path config = Env("XDG_CONFIG_HOME");
  if (config.empty() && !home.empty()) config = std::filesystem::path(home) / ".config";
  if (!config.empty())
    if (const std::string listed = PicturesEntry(config / "user-dirs.dirs", home); !listed.empty()) return listed;
  if (home.empty()) return {};
  return std::filesystem::path(home) / "Pictures";
}

std::filesystem::path ScreenshotFileIn(const std::filesystem::path& folder, std::chrono::system_clock::time_point when) {
  const std::time_t t = std::chrono::system_clock::to_time_t(when);
  std::tm local{};
  localtime_r(&t, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  const std::string base = std::string("lumen-") + stamp;
  std::filesystem::path path = folder / (base + ".png");
  std::error_code ec;
  // A failed check counts as "not there" and ends the search with the current name.
  for (int n = 2; std::filesystem::exists(path, ec) && n < 1000; ++n) path = folder / (base + "-" + std::to_string(n) + ".png");
  return path;
}

}  // namespace engine
