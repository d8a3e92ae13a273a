/*
 * Keeps named functions that build JSON views, one registry for a world, and runs them on request.
 * Of adds the built-in views the first time it meets a world, and the game adds its own through
 * Register. Dump calls the stored function at that moment, so a view shows the state of the world
 * then, while the analytics view lists what its sink has gathered since the registry was set up.
 */
#include "engine/headless/DumpRegistry.h"

#include "engine/core/World.h"
#include "engine/headless/PlatformDump.h"
#include "engine/headless/SceneDump.h"
#include "engine/services/Analytics.h"
#include "engine/services/RecordingAnalyticsSink.h"

namespace engine {

namespace {

nlohmann::json AnalyticsJson(const RecordingAnalyticsSink& sink) {
  nlohmann::json events = nlohmann::json::array();
  for (const AnalyticsEvent& e : sink.events()) {
    nlohmann::json parameters = nlohmann::json::object();
    // The visit keeps the type a parameter holds, so a number stays a JSON number instead of
    // becoming text.
    for (const auto& [key, value] : e.parameters) std::visit([&](const auto& v) { parameters[key] = v; }, value);
    const char* service = e.service == AnalyticsEvent::Service::Custom ? "custom"
                          : e.service == AnalyticsEvent::Service::App  ? "app"
                                                                       : "social";
    events.push_back({{"service", service}, {"name", e.name}, {"parameters", std::move(parameters)}});
  }
  return {{"events", std::move(events)}};
}

}  // namespace

DumpRegistry& DumpRegistry::Of(World& world) {
  DumpRegistry& self = world.Static<DumpRegistry>();
  if (!self.builtIns_) {
    // Later calls skip the block, so a game that replaces "scene" keeps its own version.
    self.builtIns_ = true;
    World* at = &world;
    self.Register("scene", [at] { return SceneDump::Of(*at); });
    self.Register("platform", [at] { return PlatformDump::Of(*at); });
    self.analytics_ = std::make_shared<RecordingAnalyticsSink>(1000);
    Analytics::Of(world).AddSink(self.analytics_);
    // The provider shares ownership of the sink, whereas "scene" and "platform" hold a bare
    // pointer and need the world to outlive them.
    self.Register("analytics", [sink = self.analytics_] { return AnalyticsJson(*sink); });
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
