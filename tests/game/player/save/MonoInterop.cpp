/*
 * Compiles a C# program with mcs when needed and runs it under mono, handing back the exit status
 * and captured output. InteropProgram yields the path that RunMono takes, and both build a shell
 * command from quoted pieces and pass it to Run. The compiled program stays in the binary folder,
 * where later runs and processes running side by side share it.
 */
#include "tests/game/player/save/MonoInterop.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

namespace savetest {

namespace {

// Inside single quotes the shell expands nothing, so an inner quote has to close the string, add
// an escaped quote and reopen it: it's becomes 'it'\''s'.
std::string Quote(const std::string& s) {
  std::string q = "'";
  for (const char c : s) {
    if (c == '\'') q += "'\\''";
    else q += c;
  }
  return q + "'";
}

// The status stays -1 when the pipe cannot be opened or the command ends without a normal exit,
// such as by a signal. Output is read to its end before pclose, because closing early could cut
// off a command that is still writing.
RunResult Run(const std::string& command) {
  RunResult result;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return result;
  char buffer[4096];
  size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) result.out.append(buffer, n);
  const int status = ::pclose(pipe);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

}  // namespace

std::filesystem::path InteropProgram(const std::string& assembly, std::string& error) {
  namespace fs = std::filesystem;
  const fs::path source = fs::path(LUMEN_SOURCE_DIR) / "tests/interop/SaveInterop.cs";
  const fs::path folder = fs::path(LUMEN_BINARY_DIR) / "interop";
  const fs::path program = folder / (assembly + ".exe");
  std::error_code ec;
  if (fs::exists(program, ec) && fs::last_write_time(program, ec) >= fs::last_write_time(source, ec)) return program;
  // The file name is the assembly name, so build in a private folder and move the result into place:
  // test processes running side by side never see a half-written program.
  const fs::path scratch = folder / ("build-" + std::to_string(::getpid()));
  fs::create_directories(scratch, ec);
  // 2>&1 folds the compiler's messages into the captured output, which becomes part of `error`
  // below.
  const RunResult built = Run("mcs -nologo -out:" + Quote((scratch / (assembly + ".exe")).string()) + " " +
                              Quote(source.string()) + " 2>&1");
  if (built.status != 0) {
    error = "mcs failed (is mono-mcs installed? scripts/setup installs it): " + built.out;
    fs::remove_all(scratch, ec);
    return {};
  }
  fs::rename(scratch / (assembly + ".exe"), program, ec);
  fs::remove_all(scratch, ec);
  if (ec) {
    error = "could not move the program into place: " + ec.message();
    return {};
  }
  return program;
}

RunResult RunMono(const std::filesystem::path& program, const std::vector<std::string>& args) {
  std::string command = "mono " + Quote(program.string());
  for (const std::string& a : args) command += " " + Quote(a);
  return Run(command);
}

}  // namespace savetest
