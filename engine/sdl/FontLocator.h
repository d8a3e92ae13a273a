#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine::sdl {

// A font file and the writing system it is there for.
struct FontFace {
  std::string role;    // "latin", "latin-bold", "thai", "devanagari", "arabic", "cjk", or "extra"
  std::filesystem::path path;
  std::string script;  // the script tag text shaping needs ("Latn", "Thai", "Deva", "Arab", "Hani")
  bool rightToLeft = false;
};

// Finds the fonts of Debian's font packages: first through fontconfig (`fc-match`), then at their known paths.
// With a folder of its own (an override), only what that folder holds counts.
class FontLocator {
 public:
  // Every face found, the Latin one first. Empty when there is no Latin face at all.
  [[nodiscard]] static std::vector<FontFace> Find(const std::filesystem::path& overrideFolder = {});
  // The one-line answer to give a player whose machine has no usable font.
  [[nodiscard]] static std::string MissingFontsMessage(const std::filesystem::path& overrideFolder = {});
};

}  // namespace engine::sdl
