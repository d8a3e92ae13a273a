#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

namespace toolstest {

// A folder of its own under the system's temporary folder, removed when the object goes.
class ScratchDir {
 public:
  explicit ScratchDir(const std::string& name)
      : path_(std::filesystem::temp_directory_path() / ("lumen_tools_" + name + "_" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~ScratchDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Byte-for-byte comparison of two files; false when either is missing.
bool SameBytes(const std::filesystem::path& a, const std::filesystem::path& b);

}  // namespace toolstest
