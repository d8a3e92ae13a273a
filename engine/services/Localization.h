#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace engine {

class World;

// Texts in the player's language. Term tables are files below the content folder (the world's config
// "content_dir"): content/localization/<code>.json, one per language code ("en", "fr", "zh-TW", ...), each a
// flat JSON object {"term": "text", ...}. A term missing or empty in the current language falls back to
// English, then to the term itself. Tables are read on first use and kept.
class Localization {
 public:
  static constexpr const char* kEnglish = "en";

  static Localization& Of(World& world);
  static Localization& Current();

  [[nodiscard]] std::string Translate(const std::string& term);
  [[nodiscard]] const std::string& CurrentLanguageCode() const { return language_; }
  // Switches the language; the right-to-left flag follows the language (Arabic, Hebrew, Persian, Urdu) until
  // set by hand. A code that is not a language code is refused (false) and changes nothing.
  bool SetCurrentLanguageCode(const std::string& code);
  [[nodiscard]] bool IsRightToLeft() const { return rightToLeft_; }
  void SetRightToLeft(bool value) { rightToLeft_ = value; }

  // Letters, digits and "-" only, 2 to 16 long: a code never leaves the localization folder.
  [[nodiscard]] static bool IsLanguageCode(const std::string& code);

 using Table = std::map<std::string, std::string, std::less<>>;

 private:
  const Table& TableFor(const std::string& code);
  [[nodiscard]] std::filesystem::path Folder() const;

  World* world_ = nullptr;
  std::string language_ = kEnglish;
  bool rightToLeft_ = false;
  std::map<std::string, Table> tables_;
};

}  // namespace engine
