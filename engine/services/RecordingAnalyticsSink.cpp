/*
 * Appends each report in arrival order and drops the oldest when full.
 */
#include "engine/services/RecordingAnalyticsSink.h"

namespace engine {

void RecordingAnalyticsSink::Send(const AnalyticsEvent& event) {
  // With capacity zero, the erase below would run on an empty vector.
  if (capacity_ == 0) return;
  if (events_.size() >= capacity_) events_.erase(events_.begin());
  events_.push_back(event);
}

std::vector<std::string> RecordingAnalyticsSink::Names() const {
  std::vector<std::string> names;
  names.reserve(events_.size());
  for (const auto& e : events_) names.push_back(e.name);
  return names;
}

}  // namespace engine
