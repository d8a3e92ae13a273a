#pragma once

#include <spdlog/logger.h>

#include <atomic>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>

namespace backend::server {

struct ServerOptions {
  std::string host = "127.0.0.1";
  int port = 0;  // 0: any free port (see Port())
  std::string databaseUrl;
  std::optional<std::string> configPath;                      // laid over the compiled-in defaults
  nlohmann::json configOverrides = nlohmann::json::object();  // laid over both (e.g. a host's own keys)
  bool testMode = false;                                      // allows the stored test clock
  std::shared_ptr<spdlog::logger> logger;                     // default: spdlog's default logger
};

// The whole backend in one object: opens the database, applies the migrations, binds the port and serves
// HTTP on its own threads. The game hosts one in-process (Start/Stop); lumen-server runs one until SIGTERM.
class LumenServer {
 public:
  // Throws std::runtime_error (config, database or migration failure).
  explicit LumenServer(ServerOptions options);
  ~LumenServer();
  LumenServer(const LumenServer&) = delete;
  LumenServer& operator=(const LumenServer&) = delete;

  // Binds the listening socket; answers the port. Throws when the address cannot be bound.
  int Bind();
  // Serves until Stop (binding first if needed). Blocks.
  void Run();
  // Bind, then Run on a thread of its own.
  void Start();
  // Stops accepting, finishes the requests in progress, and joins the thread of Start. Safe from any thread.
  void Stop();

  [[nodiscard]] int Port() const { return m_Port; }

 private:
  struct State;
  std::unique_ptr<State> m_State;
  std::thread m_Thread;
  int m_Port = 0;
};

}  // namespace backend::server
