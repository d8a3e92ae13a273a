/*
 * Appends each report to a file as one JSON line, moving the file aside when the next line would
 * pass the bound. Send opens the file on first use, formats the line, rotates if needed, then
 * writes and flushes. size_ follows the file's length, read from disk in Open and raised in Send.
 * When opening fails the report is dropped and the next Send tries again.
 */
#include "engine/services/JsonLinesAnalyticsSink.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {

namespace {

const char* ServiceName(AnalyticsEvent::Service service) {
  switch (service) {
    case AnalyticsEvent::Service::Custom:
      return "custom";
    case AnalyticsEvent::Service::App:
      return "app";
    case AnalyticsEvent::Service::Social:
      return "social";
  }
  return "custom";
}

// The type is written beside the value because JSON alone would not tell an int32 5 from an int64
// 5.
struct TypedValue {
  nlohmann::json& out;
  void operator()(int32_t v) const { out = {{"type", "int32"}, {"value", v}}; }
  void operator()(int64_t v) const { out = {{"type", "int64"}, {"value", v}}; }
  void operator()(float v) const { out = {{"type", "float"}, {"value", v}}; }
  void operator()(double v) const { out = {{"type", "double"}, {"value", v}}; }
  void operator()(const std::string& v) const { out = {{"type", "string"}, {"value", v}}; }
};

}  // namespace

JsonLinesAnalyticsSink::JsonLinesAnalyticsSink(std::filesystem::path file, uintmax_t maxBytes, TimeText now)
    : file_(std::move(file)), maxBytes_(maxBytes), now_(std::move(now)) {}

std::filesystem::path JsonLinesAnalyticsSink::RotatedFile() const {
  std::filesystem::path rotated = file_;
  rotated += ".1";
  return rotated;
}

std::string JsonLinesAnalyticsSink::Line(const AnalyticsEvent& event, const std::string& time) {
  nlohmann::json parameters = nlohmann::json::array();
  for (const auto& [name, value] : event.parameters) {
    nlohmann::json typed;
    std::visit(TypedValue{typed}, value);
    // Added after the visit, since the visitor assigns the whole object and would erase it.
    typed["name"] = name;
    parameters.push_back(std::move(typed));
  }
  const nlohmann::json line = {
      {"time", time}, {"service", ServiceName(event.service)}, {"name", event.name}, {"parameters", std::move(parameters)}};
  // Invalid UTF-8 in a name is replaced rather than stopping the report.
  return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void JsonLinesAnalyticsSink::Open() {
  std::error_code error;
  std::filesystem::create_directories(file_.parent_path(), error);
  // Append mode keeps the lines of earlier runs. Binary mode keeps the line feed at one byte on
  // Windows, as size_ counts it.
  out_.open(file_, std::ios::app | std::ios::binary);
  if (!out_) {
    // Warns once per run of failures; a successful open resets the flag.
    if (!failed_) Log().warn("Analytics: cannot write {}; reports are dropped", file_.string());
    failed_ = true;
    return;
  }
  failed_ = false;
  const uintmax_t existing = std::filesystem::file_size(file_, error);
  size_ = error ? 0 : existing;
}

void JsonLinesAnalyticsSink::Rotate() {
  // Closed first, as Windows may refuse to rename an open file and an open stream cannot be opened
  // again.
  out_.close();
  std::error_code error;
  std::filesystem::rename(file_, RotatedFile(), error);  // replaces the older one
  if (error) Log().warn("Analytics: cannot rotate {}: {}", file_.string(), error.message());
  Open();
}

void JsonLinesAnalyticsSink::Send(const AnalyticsEvent& event) {
  if (!out_.is_open()) Open();
  if (!out_.is_open()) return;
  const std::string line = Line(event, now_ ? now_() : std::string());
  // The 1 is the line feed: with maxBytes 100 and size_ 60, a 39-byte line still fits and a
  // 40-byte one rotates. An empty file is not rotated, so a line longer than the bound is still
  // written.
  if (size_ > 0 && size_ + line.size() + 1 > maxBytes_) Rotate();
  // Rotate may have failed to open the new file.
  if (!out_.is_open()) return;
  out_ << line << '\n';
  out_.flush();  // a crash loses at most the report being written
  size_ += line.size() + 1;
}

}  // namespace engine
