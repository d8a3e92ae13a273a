#pragma once

#include <filesystem>
#include <optional>

namespace engine {

// Where a program's read-only data is. An installed program lives in PREFIX/bin and finds its data in
// PREFIX/share/lumen (content/ and assets/); a program run from the build has no such folder beside it and
// uses the build's own folders instead.
struct InstallPaths {
  // The folder of the running program; empty when the system cannot say.
  [[nodiscard]] static std::filesystem::path ProgramFolder();
  // programFolder/../share/lumen when it holds a content/ folder; nullopt otherwise.
  [[nodiscard]] static std::optional<std::filesystem::path> ShareFolderBeside(const std::filesystem::path& programFolder);
  // ShareFolderBeside(ProgramFolder()).
  [[nodiscard]] static std::optional<std::filesystem::path> InstalledShareFolder();
};

}  // namespace engine
