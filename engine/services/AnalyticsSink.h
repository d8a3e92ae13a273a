#pragma once

#include "engine/services/AnalyticsEvent.h"

namespace engine {

// Where analytics reports go: a service client in a release, a recorder in tests, the log everywhere.
class AnalyticsSink {
 public:
  virtual ~AnalyticsSink() = default;
  virtual void Send(const AnalyticsEvent& event) = 0;
};

}  // namespace engine
