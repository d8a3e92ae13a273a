#pragma once

#include <spdlog/logger.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "backend/server/http/HttpMessage.h"

namespace backend::server {

struct HttpLimits {
  std::size_t maxBodyBytes = 262144;
  std::size_t maxHeaderBytes = 16384;
  // A request must arrive whole (request line, headers and body) within this, however it trickles in.
  std::chrono::milliseconds requestTimeout{10000};
  // A kept-alive connection that sends nothing for this long is closed.
  std::chrono::milliseconds idleTimeout{2000};
  int keepAliveMaxRequests = 1000;
  int ioThreads = 1;          // threads that read and write sockets
  int workers = 32;           // threads that run the handlers (which may block on the database)
  std::size_t maxQueued = 8192;  // requests waiting for a worker; more are answered 503
};

using HttpHandler = std::function<HttpResponse(const HttpRequest&)>;
// The body of an answer the HTTP layer gives on its own (400, 404, 411, 413, 500, 503).
using HttpErrorBody = std::function<HttpResponse(int status)>;

// An event-driven HTTP/1.1 server: a few threads own every connection (keep-alive, pipelined requests answered
// in order), handlers run on a bounded worker pool. Routes match the exact path; the query is ignored.
class HttpServer {
 public:
  HttpServer(HttpLimits limits, HttpErrorBody errorBody, std::shared_ptr<spdlog::logger> logger);
  ~HttpServer();
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  // A handler for METHOD PATH. Quick handlers (no blocking) may run on the socket thread itself.
  void Route(const std::string& method, const std::string& path, HttpHandler handler, bool quick = false);

  // Binds and listens (port 0: any free one); answers the port. Throws std::runtime_error.
  int Bind(const std::string& host, int port);
  // Serves until Stop. Blocks.
  void Run();
  // Stops accepting, closes idle connections, lets the requests in progress be answered, then makes Run
  // return; the port is free once Run has returned (at once when Run never began). Safe from any thread, also
  // before Run.
  void Stop();

  struct Engine;

 private:
  std::unique_ptr<Engine> m_Engine;
};

}  // namespace backend::server
