#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class World;
class RecordingAnalyticsSink;

// The named JSON views of a running game that `dump NAME` prints. The game registers its own ("player",
// "screens", ...); always here are "scene" (the object tree), "platform" (what the game asked of the device)
// and "analytics" (the reports sent since the registry was made: {"events": [{"service", "name",
// "parameters"}]}, the newest last).
class DumpRegistry {
 public:
  using Provider = std::function<nlohmann::json()>;

  static DumpRegistry& Of(World& world);
  static DumpRegistry& Current();

  void Register(const std::string& name, Provider provider);  // replaces one of the same name
  [[nodiscard]] bool Has(const std::string& name) const { return providers_.contains(name); }
  [[nodiscard]] std::optional<nlohmann::json> Dump(const std::string& name) const;
  [[nodiscard]] std::vector<std::string> Names() const;

 private:
  bool builtIns_ = false;
  std::shared_ptr<RecordingAnalyticsSink> analytics_;
  std::map<std::string, Provider> providers_;
};

}  // namespace engine
