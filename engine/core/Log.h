#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <spdlog/logger.h>

namespace engine {

// The one logger every logged text goes through.
spdlog::logger& Log();

// Collects what is logged while it lives, so a test can check the game's fixed texts.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  [[nodiscard]] std::vector<std::string> Lines() const;
  [[nodiscard]] bool Contains(const std::string& text) const;
  void Clear();

  class Sink;

 private:
  std::shared_ptr<Sink> sink_;
};

}  // namespace engine
