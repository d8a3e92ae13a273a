#pragma once

#include <string>

namespace engine {

class World;

// The device's unique identifier: 32 lowercase hex digits made from the system's random source the first time
// it is asked for, kept in "device_id" in the world's data folder and the same on every later run.
class DeviceId {
 public:
  static const std::string& Of(World& world);
  static const std::string& Get();  // the current world's

  [[nodiscard]] static bool IsWellFormed(const std::string& id);

 private:
  std::string id_;
};

}  // namespace engine
