/*
 * Starts the server executable without a shell, reads its standard output through a pipe to the
 * end, then waits for it and returns the text with the exit code.
 */
#include "AdminRun.h"

#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace backend::test {

AdminRun RunServerProgram(const std::vector<std::string>& args) {
  std::vector<std::string> words = {LUMEN_SERVER_EXE};
  words.insert(words.end(), args.begin(), args.end());
  // These pointers refer to the strings in words, which must stay unchanged until the spawn.
  std::vector<char*> argv;
  for (auto& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  int fds[2];
  if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  pid_t pid = -1;
  const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent has to give up its write end, or the read loop below would never see the end of the
  // output.
  close(fds[1]);
  if (rc != 0) {
    close(fds[0]);
    throw std::runtime_error("cannot start lumen-server");
  }
  AdminRun run;
  char buffer[4096];
  ssize_t n = 0;
  while ((n = read(fds[0], buffer, sizeof buffer)) > 0) run.out.append(buffer, static_cast<size_t>(n));
  close(fds[0]);
  int status = 0;
  // Waiting comes after reading: a child blocked on a full pipe would not exit.
  waitpid(pid, &status, 0);
  // A child ended by a signal has no exit code and gives -1.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

}  // namespace backend::test
