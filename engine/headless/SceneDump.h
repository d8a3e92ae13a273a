#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class World;
class Component;

// The object tree as JSON: {"scene": name, "objects": [{"name", "active", "activeInHierarchy",
// "components": [class names], "children": [...]}, ...]} in creation order.
class SceneDump {
 public:
  static nlohmann::json Of(World& world);
  // "Button" for engine::Button, "CGameManager" for a game class: the class name without its namespaces.
  static std::string ComponentName(const Component& component);
};

}  // namespace engine
