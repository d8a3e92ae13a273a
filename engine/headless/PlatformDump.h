#pragma once

#include <nlohmann/json.hpp>

namespace engine {

class World;

// What the game asked of the device, as JSON: screen settings and screenshot requests, opened links, the last
// sounds started, the on-screen keyboard, scheduled and delivered notifications, the language and the
// game-service sign-in.
class PlatformDump {
 public:
  static nlohmann::json Of(World& world);
};

}  // namespace engine
