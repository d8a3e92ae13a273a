/*
 * Locates the data folder from the path of the running executable; a failed lookup becomes an
 * empty path or nullopt.
 */
#include "engine/platform/InstallPaths.h"

#include <system_error>

namespace engine {

std::filesystem::path InstallPaths::ProgramFolder() {
  std::error_code ec;
  // The link names the real file, so a start through a symlink still leads to the installed
  // folder.
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec || self.empty()) return {};
  return self.parent_path();
}

std::optional<std::filesystem::path> InstallPaths::ShareFolderBeside(const std::filesystem::path& programFolder) {
  if (programFolder.empty()) return std::nullopt;
  const std::filesystem::path share = (programFolder / ".." / "share" / "lumen").lexically_normal();
  std::error_code ec;
  if (!std::filesystem::is_directory(share / "content", ec)) return std::nullopt;
  return share;
}

std::optional<std::filesystem::path> InstallPaths::InstalledShareFolder() { return ShareFolderBeside(ProgramFolder()); }

}  // namespace engine
