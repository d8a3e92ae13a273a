#pragma once

#include <string>
#include <vector>

#include "engine/services/AnalyticsSink.h"

namespace engine {

// Keeps the last reports (up to a bound) for tests and scripted runs.
class RecordingAnalyticsSink final : public AnalyticsSink {
 public:
  explicit RecordingAnalyticsSink(size_t capacity = 10000) : capacity_(capacity) {}
  void Send(const AnalyticsEvent& event) override;

  [[nodiscard]] const std::vector<AnalyticsEvent>& events() const { return events_; }
  [[nodiscard]] std::vector<std::string> Names() const;
  void Clear() { events_.clear(); }

 private:
  size_t capacity_;
  std::vector<AnalyticsEvent> events_;
};

}  // namespace engine
