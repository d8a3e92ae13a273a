/*
 * Runs the server binary as a child process and ends it with the object. The constructor writes
 * the config, forks and polls until the server has reported its port through a file, so callers
 * can connect once it returns. Stop ends and reaps the child, then sets m_Pid to -1, which makes
 * the destructor's later call do nothing.
 */
#include "ServerProcess.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

#include "backend/server/core/SecureRandom.h"

namespace backend::test {

namespace {

// Polls because waitpid has no timeout. True means the child was reaped here and status is filled
// in.
bool WaitExit(pid_t pid, int& status, std::chrono::milliseconds limit) {
  const auto until = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < until) {
    if (waitpid(pid, &status, WNOHANG) == pid) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

}  // namespace

ServerProcess::ServerProcess(const Options& options) {
  // A random tag keeps the files of servers sharing one folder apart.
  const std::string tag = server::SecureRandom::Hex(4);
  const std::string configPath = options.folder + "/config-" + tag + ".json";
  const std::string portPath = options.folder + "/port-" + tag;
  m_LogPath = options.folder + "/server-" + tag + ".log";
  std::ofstream(configPath) << options.config.dump(2);

  // Port 0 lets the kernel pick a free port, so servers can run side by side.
  std::vector<std::string> args = {
      LUMEN_SERVER_BINARY, "--listen", "127.0.0.1:0", "--db", options.databaseUrl, "--config", configPath,
      "--port-file",       portPath,   "--log-level", "info"};
  if (options.testMode) args.emplace_back("--test-mode");

  m_Pid = fork();
  if (m_Pid < 0) throw std::runtime_error("fork failed");
  if (m_Pid == 0) {
    const int log = open(m_LogPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (log >= 0) {
      dup2(log, 1);
      dup2(log, 2);
    }
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    // Reached only if execv fails. _exit skips the exit handlers and buffered output inherited
    // from the test process.
    _exit(127);
  }
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (std::chrono::steady_clock::now() < until) {
    std::ifstream in(portPath);
    // A missing or still empty file fails the read, and the loop tries again.
    if (in >> m_Port && m_Port > 0) return;
    int status = 0;
    if (waitpid(m_Pid, &status, WNOHANG) == m_Pid) {
      m_Pid = -1;
      throw std::runtime_error("lumen-server exited at start: " + Log());
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // The destructor will not run after this throw, so the child is stopped here.
  Stop();
  throw std::runtime_error("lumen-server did not start: " + Log());
}

ServerProcess::~ServerProcess() { Stop(); }

bool ServerProcess::Running() const {
  if (m_Pid <= 0) return false;
  int status = 0;
  return waitpid(m_Pid, &status, WNOHANG) == 0;
}

int ServerProcess::Stop() {
  if (m_Pid <= 0) return -1;
  int status = 0;
  kill(m_Pid, SIGTERM);
  int code = -1;
  if (WaitExit(m_Pid, status, std::chrono::seconds(10))) {
    // Death by signal becomes 128 plus its number: SIGTERM, 15, gives 143.
    code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  } else {
    // SIGKILL cannot be ignored, so the wait may block; code stays -1.
    kill(m_Pid, SIGKILL);
    waitpid(m_Pid, &status, 0);
  }
  m_Pid = -1;
  return code;
}

std::string ServerProcess::Log() const {
  std::ifstream in(m_LogPath);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace backend::test
