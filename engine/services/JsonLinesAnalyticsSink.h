#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/services/AnalyticsSink.h"

namespace engine {

// The desktop's analytics service: every report is one JSON line in a file of the data folder —
//   {"time":"2026-12-24T10:00:00Z","service":"custom","name":"AddGem","parameters":[{"name":"GemAmount","type":"int32","value":5}]}
// — so what the game reports can be read back. When the file passes its size bound it is renamed to
// "<name>.1" (the one before that is dropped) and a new file begins, so the log never grows without limit.
class JsonLinesAnalyticsSink final : public AnalyticsSink {
 public:
  using TimeText = std::function<std::string()>;  // the report's time, as ISO 8601 text

  JsonLinesAnalyticsSink(std::filesystem::path file, uintmax_t maxBytes, TimeText now);
  void Send(const AnalyticsEvent& event) override;

  [[nodiscard]] const std::filesystem::path& file() const { return file_; }
  [[nodiscard]] std::filesystem::path RotatedFile() const;
  // One report as its line (without the line feed).
  [[nodiscard]] static std::string Line(const AnalyticsEvent& event, const std::string& time);

 private:
  void Open();
  void Rotate();

  std::filesystem::path file_;
  uintmax_t maxBytes_;
  TimeText now_;
  std::ofstream out_;
  uintmax_t size_ = 0;
  bool failed_ = false;  // the folder cannot be written: reports are dropped, once logged
};

}  // namespace engine
