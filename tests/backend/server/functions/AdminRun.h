#pragma once

#include <string>
#include <vector>

namespace backend::test {

// What `lumen-server admin ...` printed and answered.
struct AdminRun {
  int exitCode = -1;
  std::string out;
};

// Runs `lumen-server ARGS...` (no shell) and collects its standard output.
AdminRun RunServerProgram(const std::vector<std::string>& args);

}  // namespace backend::test
