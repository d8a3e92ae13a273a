#pragma once

#include <map>
#include <string>

namespace engine {

enum class RuntimePlatform { Desktop, Android, IPhonePlayer };

// Settings of a world that a real device would supply: which platform it is, the app's version text, and
// the build's configuration values (addresses, the developer access code, ...), read by key.
struct AppSettings {
  RuntimePlatform platform = RuntimePlatform::Desktop;
  std::string version = "1.0";
  std::map<std::string, std::string> config;

  [[nodiscard]] bool IsMobile() const {
    return platform == RuntimePlatform::Android || platform == RuntimePlatform::IPhonePlayer;
  }
  [[nodiscard]] std::string Config(const std::string& key, const std::string& fallback = "") const {
    const auto it = config.find(key);
    return it == config.end() ? fallback : it->second;
  }
};

}  // namespace engine
