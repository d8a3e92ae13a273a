/*
 * Translates terms by looking in the current language's table, then in the English one, and
 * returns the term itself when both fail. TableFor() builds a table at its first request from JSON
 * files and keeps it for later ones, so files changed afterwards are not read again. Access goes
 * through Of(), which gives the object the world whose config names the content folder.
 */
#include "engine/services/Localization.h"

#include <algorithm>
#include <array>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Files.h"

namespace engine {

namespace {

constexpr size_t kMaxTableBytes = 8 * 1024 * 1024;

bool IsRightToLeftLanguage(const std::string& code) {
  static constexpr std::array<std::string_view, 4> kRtl = {"ar", "he", "fa", "ur"};
  // Drops the region: "ar-EG" is matched as "ar". Without a hyphen find() gives npos and substr()
  // keeps the whole code.
  const std::string_view base = std::string_view(code).substr(0, code.find('-'));
  return std::find(kRtl.begin(), kRtl.end(), base) != kRtl.end();
}

}  // namespace

Localization& Localization::Of(World& world) {
  Localization& self = world.Static<Localization>();
  self.world_ = &world;
  return self;
}

Localization& Localization::Current() { return Of(World::Require()); }

bool Localization::IsLanguageCode(const std::string& code) {
  if (code.size() < 2 || code.size() > 16) return false;
  return std::all_of(code.begin(), code.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
  });
}

bool Localization::SetCurrentLanguageCode(const std::string& code) {
  if (!IsLanguageCode(code)) {
    Log().warn("'{}' is not a language code; the language stays {}", code, language_);
    return false;
  }
  language_ = code;
  rightToLeft_ = IsRightToLeftLanguage(code);
  return true;
}

std::filesystem::path Localization::Folder() const {
  const std::string content = world_ != nullptr ? world_->App().Config("content_dir") : std::string();
  return content.empty() ? std::filesystem::path() : std::filesystem::path(content) / "localization";
}

namespace {

// Reads one term file into the table; terms already there keep their text.
void MergeTermFile(const std::filesystem::path& path, Localization::Table& table) {
  const auto bytes = ReadFileBytes(path, kMaxTableBytes);
  if (!bytes) return;
  // With exceptions off, broken JSON gives a discarded value, which is not an object and so takes
  // the warning below.
  const auto doc = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
  if (!doc.is_object()) {
    Log().warn("The term table {} is not a JSON object; its terms fall back to English", path.string());
    return;
  }
  for (const auto& [term, text] : doc.items())
    if (text.is_string()) table.emplace(term, text.get<std::string>());
}

}  // namespace

// A language's terms are its table in the folder plus one file of the same name in each subfolder, so every
// part of the game keeps its own texts (menus/fr.json, tutorial/fr.json, ...).
const Localization::Table& Localization::TableFor(const std::string& code) {
  if (const auto it = tables_.find(code); it != tables_.end()) return it->second;
  // The entry is made before any file is read, so a language without files keeps an empty table
  // and is not searched for again. References into a std::map survive later insertions, so the
  // returned table stays valid when others are added.
  Table& table = tables_[code];
  const auto folder = Folder();
  if (folder.empty()) return table;
  const std::string file = code + ".json";
  if (!std::filesystem::exists(folder / file)) Log().info("No term table for language '{}' ({})", code, (folder / file).string());
  MergeTermFile(folder / file, table);
  std::vector<std::filesystem::path> areas;
  std::error_code error;
  // The error code turns a missing folder into an empty range rather than an exception.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    if (entry.is_directory()) areas.push_back(entry.path());
  // Directory order is unspecified, and the first text for a term wins; sorting makes the same
  // subfolder win on every run.
  std::sort(areas.begin(), areas.end());
  for (const auto& area : areas) MergeTermFile(area / file, table);
  return table;
}

std::string Localization::Translate(const std::string& term) {
  for (const std::string& code : {language_, std::string(kEnglish)}) {
    const Table& table = TableFor(code);
    if (const auto it = table.find(term); it != table.end() && !it->second.empty()) return it->second;
  }
  return term;
}

}  // namespace engine
