#pragma once

// The inside of HttpServer, shared by the server and its connections; included by those two files only.

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "backend/server/http/HttpServer.h"
#include "backend/server/http/WorkerPool.h"

namespace backend::server {

class HttpConnection;

struct HttpServer::Engine {
  using WorkGuard = boost::asio::executor_work_guard<boost::asio::io_context::executor_type>;
  struct RouteEntry {
    HttpHandler handler;
    bool quick = false;
  };
  // One event loop per socket thread; a connection lives on one loop for its whole life, so its state needs no
  // lock. Each loop keeps the set of its open connections (touched on that loop's thread only).
  // Members in this order: the context goes first, while the set its connections leave is still there.
  struct Loop {
    std::unordered_set<HttpConnection*> connections;
    boost::asio::io_context context{1};
    std::optional<WorkGuard> guard;
  };

  Engine(HttpLimits l, HttpErrorBody e, std::shared_ptr<spdlog::logger> log);
  ~Engine();

  void Accept();
  // Lets the port go. Call on the first loop's thread, or where no loop runs.
  void CloseAcceptor();
  // The route for the request, or null; sets status to 404 when none matches.
  [[nodiscard]] const RouteEntry* Find(const std::string& method, const std::string& path) const;

  HttpLimits limits;
  HttpErrorBody errorBody;
  std::shared_ptr<spdlog::logger> logger;
  std::map<std::string, std::map<std::string, RouteEntry>> routes;  // path -> method -> handler
  std::vector<std::unique_ptr<Loop>> loops;
  std::unique_ptr<boost::asio::ip::tcp::acceptor> acceptor;
  std::unique_ptr<boost::asio::steady_timer> acceptRetry;
  std::size_t nextLoop = 0;
  WorkerPool workers;
  std::atomic<bool> stopping{false};
  std::atomic<int> answering{0};  // requests read and not yet answered
  std::mutex runMutex;
  bool running = false;
};

}  // namespace backend::server
