/*
 * Formats an analytics event as one debug line: the service name, the event name, then its
 * parameters joined as "key: value" pairs.
 */
#include "engine/services/LogAnalyticsSink.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {

const char* ServiceName(AnalyticsEvent::Service service) {
  switch (service) {
    case AnalyticsEvent::Service::Custom: return "custom";
    case AnalyticsEvent::Service::App: return "app";
    case AnalyticsEvent::Service::Social: return "social";
  }
  return "custom";
}

std::string ValueText(const AnalyticsEvent::Value& value) {
  return std::visit(
      [](const auto& v) -> std::string {
        // std::to_string() has no overload for strings, so the branch must be chosen at compile
        // time.
        if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) return v;
        else return std::to_string(v);
      },
      value);
}

}  // namespace

void LogAnalyticsSink::Send(const AnalyticsEvent& event) {
  std::string params;
  for (const auto& [key, value] : event.parameters) {
    if (!params.empty()) params += ", ";
    params += key + ": " + ValueText(value);
  }
  // Doubled braces print as literal ones, so an event without parameters ends in {}.
  Log().debug("Analytics {} {} {{{}}}", ServiceName(event.service), event.name, params);
}

}  // namespace engine
