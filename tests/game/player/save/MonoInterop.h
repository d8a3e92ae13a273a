#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace savetest {

// tests/interop/SaveInterop.cs compiled with mcs as the assembly `assembly` (built once per build folder and
// reused while the source is older). Empty path and a message in `error` when mcs fails.
std::filesystem::path InteropProgram(const std::string& assembly, std::string& error);

struct RunResult {
  int status = -1;
  std::string out;  // standard output
};

// Runs `program` under mono with the given arguments (each quoted for the shell).
RunResult RunMono(const std::filesystem::path& program, const std::vector<std::string>& args);

}  // namespace savetest
