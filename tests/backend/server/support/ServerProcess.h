#pragma once

#include <sys/types.h>

#include <nlohmann/json.hpp>
#include <string>

namespace backend::test {

// A real lumen-server process on a free local port, stopped with SIGTERM when the object goes.
class ServerProcess {
 public:
  struct Options {
    std::string databaseUrl;
    std::string folder;                                // where the config, port file and log go
    nlohmann::json config = nlohmann::json::object();  // laid over the defaults
    bool testMode = true;
  };

  explicit ServerProcess(const Options& options);
  ~ServerProcess();
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  [[nodiscard]] int Port() const { return m_Port; }
  [[nodiscard]] bool Running() const;
  // SIGTERM, then waits; answers the exit status (-1 when it did not exit by itself within 10 s).
  int Stop();
  [[nodiscard]] std::string Log() const;

 private:
  pid_t m_Pid = -1;
  int m_Port = 0;
  std::string m_LogPath;
};

}  // namespace backend::test
