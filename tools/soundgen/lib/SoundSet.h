#pragma once

#include <filesystem>
#include <string>

namespace soundgen {

// Renders every clip into outDir (created if missing) as <name>.wav and writes outDir/sounds.json last.
bool GenerateSounds(const std::filesystem::path& outDir, std::string* error);

}  // namespace soundgen
