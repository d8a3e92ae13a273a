#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

struct WebRequestOptions {
  size_t maxBytes = 1 << 20;           // a larger answer is a failure
  double connectTimeoutSeconds = 5.0;
  double timeoutSeconds = 15.0;        // the whole download, connection included
};

// A download of one address (http or https) that runs beside the frame loop: a routine starts it and waits
// for `isDone()`, then reads the bytes. Any failure (no connection, time-out, an HTTP status other than 2xx,
// an answer over the size bound, a malformed address) ends with no bytes and an error text.
//
//   auto request = WebRequest::Get(url);
//   co_await request->Wait();
//   if (!request->bytes().empty()) ...
class WebRequest {
 public:
  static std::shared_ptr<WebRequest> Get(std::string url, WebRequestOptions options = {});
  ~WebRequest();
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  [[nodiscard]] const std::string& url() const { return url_; }
  [[nodiscard]] bool isDone() const;
  // Valid once done.
  [[nodiscard]] const std::vector<uint8_t>& bytes() const;
  [[nodiscard]] std::string text() const;
  [[nodiscard]] const std::string& error() const;  // empty on success
  [[nodiscard]] int statusCode() const;           // 0 when no answer came

  // `co_await request->Wait()` inside a routine.
  [[nodiscard]] WaitUntil Wait() const;
  // Blocks the calling thread until done or the time passed; for tools and tests, never the frame loop.
  bool WaitFor(std::chrono::milliseconds limit) const;

  struct State;

 private:
  explicit WebRequest(std::string url);
  std::string url_;
  std::shared_ptr<State> state_;
};

}  // namespace engine
