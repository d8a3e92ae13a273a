#pragma once

#include "engine/services/AnalyticsSink.h"

namespace engine {

// Writes every report to the log at debug level: "Analytics custom AddGem {GemAmount: 5}".
class LogAnalyticsSink final : public AnalyticsSink {
 public:
  void Send(const AnalyticsEvent& event) override;
};

}  // namespace engine
