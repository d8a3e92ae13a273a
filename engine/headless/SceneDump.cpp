/*
 * Writes the tree of game objects as nested JSON. Of starts at the world's root objects, and
 * ObjectJson calls itself for the children, naming components by their C++ class through
 * ComponentName.
 */
#include "engine/headless/SceneDump.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/World.h"

namespace engine {

namespace {

nlohmann::json ObjectJson(const GameObject& object) {
  nlohmann::json components = nlohmann::json::array();
  for (const auto& c : object.components()) components.push_back(SceneDump::ComponentName(*c));
  nlohmann::json children = nlohmann::json::array();
  // A destroyed child is left out with everything below it, while an inactive one stays and shows
  // its flags.
  for (const GameObject* child : object.children())
    if (!child->destroyed()) children.push_back(ObjectJson(*child));
  return {{"name", object.name()},
          {"active", object.activeSelf()},
          {"activeInHierarchy", object.activeInHierarchy()},
          {"components", std::move(components)},
          {"children", std::move(children)}};
}

}  // namespace

std::string SceneDump::ComponentName(const Component& component) {
  // Gives the class of the actual object only if Component is polymorphic.
  const char* mangled = typeid(component).name();
  int status = 0;
  // __cxa_demangle returns memory from malloc, so it must go back through free.
  const std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                               &std::free);
  std::string name = status == 0 && demangled ? demangled.get() : mangled;
  // Drop the namespaces of the class itself, not those inside template arguments.
  const size_t templateStart = name.find('<');
  // For "engine::Slot<game::Item>" the search runs back from the '<' at 12, finds "::" at 6 and
  // leaves "Slot<game::Item>". Without a '<' it covers the whole name.
  const size_t lastScope = name.rfind("::", templateStart);
  if (lastScope != std::string::npos) name.erase(0, lastScope + 2);
  return name;
}

nlohmann::json SceneDump::Of(World& world) {
  nlohmann::json roots = nlohmann::json::array();
  for (const GameObject* root : world.Roots()) roots.push_back(ObjectJson(*root));
  return {{"scene", world.ActiveSceneName()}, {"objects", std::move(roots)}};
}

}  // namespace engine
