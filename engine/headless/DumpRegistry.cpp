#include "engine/headless/DumpRegistry.h"

#include "engine/core/World.h"
#include "engine/headless/PlatformDump.h"
#include "engine/headless/SceneDump.h"

namespace engine {

DumpRegistry& DumpRegistry::Of(World& world) {
  DumpRegistry& self = world.Static<DumpRegistry>();
  if (!self.builtIns_) {
    self.builtIns_ = true;
    World* at = &world;
    self.Register("scene", [at] { return SceneDump::Of(*at); });
    self.Register("platform", [at] { return PlatformDump::Of(*at); });
  }
  return self;
}

DumpRegistry& DumpRegistry::Current() { return Of(World::Require()); }

void DumpRegistry::Register(const std::string& name, Provider provider) { providers_[name] = std::move(provider); }

std::optional<nlohmann::json> DumpRegistry::Dump(const std::string& name) const {
  const auto it = providers_.find(name);
  if (it == providers_.end()) return std::nullopt;
  return it->second();
}

std::vector<std::string> DumpRegistry::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, provider] : providers_) names.push_back(name);
  return names;
}

}  // namespace engine
