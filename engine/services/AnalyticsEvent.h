#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// One report to an analytics service. Values keep the type the game sends (32-bit integers, single or double
// precision, text), since the services store them as typed.
struct AnalyticsEvent {
  enum class Service { Custom, App, Social };
  using Value = std::variant<int32_t, int64_t, float, double, std::string>;

  Service service = Service::Custom;
  std::string name;
  std::vector<std::pair<std::string, Value>> parameters;

  [[nodiscard]] const Value* Find(const std::string& parameter) const {
    for (const auto& [key, value] : parameters)
      if (key == parameter) return &value;
    return nullptr;
  }
};

}  // namespace engine
