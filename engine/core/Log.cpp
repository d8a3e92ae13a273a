/*
 * Sets up the shared spdlog logger and lets captures listen in on it. The logger passes every
 * level and leaves the filtering to its sinks, so a capture still receives messages that the
 * console drops. Each capture adds a sink of its own and takes it away again when it ends.
 */
#include "engine/core/Log.h"

#include <algorithm>

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace engine {

class LogCapture::Sink final : public spdlog::sinks::base_sink<std::mutex> {
 public:
  std::vector<std::string> Lines() {
    // base_sink holds this same mutex while it calls sink_it_, so readers take it too and leave
    // with a copy.
    std::lock_guard lock(mutex_);
    return lines_;
  }
  void Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
  }

 protected:
  void sink_it_(const spdlog::details::log_msg& msg) override {
    // The payload is only a view into the message, so the text is copied; it carries no time or
    // level prefix.
    lines_.emplace_back(msg.payload.data(), msg.payload.size());
  }
  void flush_() override {}

 private:
  std::vector<std::string> lines_;
};

spdlog::logger& Log() {
  static const std::shared_ptr<spdlog::logger> logger = [] {
    auto sink = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    auto made = std::make_shared<spdlog::logger>("lumen", sink);
    made->set_level(spdlog::level::trace);
    sink->set_level(spdlog::level::warn);  // the console shows warnings; captures see everything
    return made;
  }();
  return *logger;
}

LogCapture::LogCapture() : sink_(std::make_shared<Sink>()) { Log().sinks().push_back(sink_); }

LogCapture::~LogCapture() {
  auto& sinks = Log().sinks();
  // Compares by pointer, so other captures that are still alive keep their sinks.
  sinks.erase(std::remove(sinks.begin(), sinks.end(), sink_), sinks.end());
}

std::vector<std::string> LogCapture::Lines() const { return sink_->Lines(); }

bool LogCapture::Contains(const std::string& text) const {
  const auto lines = Lines();
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

void LogCapture::Clear() { sink_->Clear(); }

}  // namespace engine
