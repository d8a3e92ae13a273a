// lumen-server: the game's backend. Argument parsing only; the server itself is backend/server.
#include <spdlog/spdlog.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

#include "backend/server/LumenServer.h"
#include "backend/server/admin/Admin.h"

namespace {

// host:port, with the port last so that "[::1]:8080" style hosts also split.
bool SplitListen(const std::string& text, std::string& host, int& port) {
  // "[::1]:8080" splits at its last colon into "[::1]" and "8080", and the brackets then come off,
  // leaving "::1". Text with no colon, or with nothing before it such as ":8080", is refused.
  const auto colon = text.rfind(':');
  if (colon == std::string::npos || colon == 0) return false;
  host = text.substr(0, colon);
  if (host.size() > 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
  try {
    std::size_t used = 0;
    port = std::stoi(text.substr(colon + 1), &used);
    // stoi stops at the first character it can't use, so the count must cover the whole tail:
    // "80x" reads 2 of 3 characters and fails. An empty or huge port throws instead and ends in
    // the same false.
    return used == text.size() - colon - 1 && port >= 0 && port <= 65535;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Taken before option parsing, since "admin" is no option of the server. The shift by one puts
  // "admin" where a program name usually stands.
  if (argc >= 2 && std::string(argv[1]) == "admin") return backend::server::RunAdmin(argc - 1, argv + 1);

  CLI::App app{"lumen-server: accounts, cloud data, leaderboard and server functions of Lumen"};
  std::string listen = "127.0.0.1:8080";
  std::string db = "sqlite:lumen-server.db";
  std::string config;
  std::string portFile;
  std::string logLevel = "info";
  bool testMode = false;
  app.add_option("--listen", listen, "HOST:PORT to serve on (port 0: any free port)");
  app.add_option("--db", db, "sqlite:PATH or postgresql://...");
  app.add_option("--config", config, "JSON file laid over the default configuration")->check(CLI::ExistingFile);
  app.add_option("--port-file", portFile, "write the bound port to this file once listening");
  app.add_option("--log-level", logLevel, "trace, debug, info, warn, error")
      ->check(CLI::IsMember({"trace", "debug", "info", "warn", "error"}));
  app.add_flag("--test-mode", testMode, "allow the test clock stored in the database");
  app.footer("lumen-server admin ...   the operator's tool");
  CLI11_PARSE(app, argc, argv);

  spdlog::set_level(spdlog::level::from_str(logLevel));
  spdlog::set_pattern("%Y-%m-%dT%H:%M:%S.%eZ level=%l %v", spdlog::pattern_time_type::utc);

  backend::server::ServerOptions options;
  if (!SplitListen(listen, options.host, options.port)) {
    std::fprintf(stderr, "--listen must be HOST:PORT\n");
    return 2;
  }
  options.databaseUrl = db;
  if (!config.empty()) options.configPath = config;
  options.testMode = testMode;

  // SIGTERM and SIGINT are taken by a thread of their own, which stops the server outside a signal handler.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGTERM);
  sigaddset(&signals, SIGINT);
  // Blocked before the server exists, because new threads inherit the mask: an unblocked thread
  // would take the signal's default action and end the process. sigwait needs the signals blocked
  // too.
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  // Writing to a connection the peer has closed then fails with an error instead of ending the
  // process.
  std::signal(SIGPIPE, SIG_IGN);

  try {
    backend::server::LumenServer server(options);
    const int port = server.Bind();
    if (!portFile.empty()) {
      const std::string temp = portFile + ".tmp";
      std::ofstream(temp) << port << "\n";
      // The stream above is a temporary, closed at the end of its statement, so the rename
      // publishes a finished file.
      std::rename(temp.c_str(), portFile.c_str());
    }
    std::thread waiter([&] {
      int received = 0;
      sigwait(&signals, &received);
      spdlog::info("stopping signal={}", received);
      server.Stop();
    });
    server.Run();
    // Run also returns when the listening socket fails; wake the waiter so it can be joined.
    pthread_kill(waiter.native_handle(), SIGTERM);
    // The waiter holds references to server and signals, so it has to end before they go out of
    // scope.
    waiter.join();
    spdlog::info("stopped");
  } catch (const std::exception& error) {
    spdlog::error("cannot start: {}", error.what());
    return 1;
  }
  return 0;
}
