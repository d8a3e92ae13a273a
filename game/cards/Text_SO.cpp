/*
 * Supplies the chat's lines and viewer names from a JSON file. Current loads the asset for the
 * world on first use through DefaultPath, Load and Parse, and SetCurrent puts another in its
 * place. Parsing is driven by the kFields table and yields a complete asset or none. GetRandomName
 * joins words drawn from the three name lists with the world's generator.
 */
#include "game/cards/Text_SO.h"

#include <cctype>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Files.h"

namespace {

using nlohmann::json;

struct ListField {
  const char* key;
  std::vector<std::string> Text_SO::*list;
  bool mayBeEmpty;  // the name parts may be empty; a chat purpose needs a line to say
};

// One row per list; the key must be present even for lists that may be empty. A new list needs a
// row here to be read.
constexpr ListField kFields[] = {
    {"RandomName1", &Text_SO::m_RandomName1, true},
    {"RandomName2", &Text_SO::m_RandomName2, true},
    {"RandomName3", &Text_SO::m_RandomName3, true},
    {"Generic", &Text_SO::m_GenericTextList, false},
    {"OpeningPack", &Text_SO::m_OpeningPackTextList, false},
    {"GetCertainBorder", &Text_SO::m_GetCertainBorderTextList, false},
    {"GetFoil", &Text_SO::m_GetFoilTextList, false},
    {"GetGreatPull", &Text_SO::m_GetGreatPullTextList, false},
    {"GetGoodPull", &Text_SO::m_GetGoodPullTextList, false},
    {"GetBadPull", &Text_SO::m_GetBadPullTextList, false},
    {"ClosePackOpening", &Text_SO::m_ClosePackOpeningTextList, false},
};

struct Shared {
  std::optional<Text_SO> asset;
};

const std::string& Pick(const std::vector<std::string>& list) {
  // An empty list gives a reference to this lasting empty string and uses no draw.
  static const std::string kNone;
  if (list.empty()) return kNone;
  return list[static_cast<size_t>(engine::World::Require().Rng().Range(0, static_cast<int32_t>(list.size())))];
}

// One of the two trailing-word lists, each with even odds.
const std::string& PickTrailingWord(const Text_SO& asset) {
  const bool second = engine::World::Require().Rng().Range(0, 2) == 0;
  return Pick(second ? asset.m_RandomName2 : asset.m_RandomName3);
}

}  // namespace

std::string Text_SO::GetRandomName() const {
  engine::Random& rng = engine::World::Require().Rng();
  // The range gives -4 to 3, so six of eight draws clamp to 1, one gives 2 and one 3: a quarter of
  // names get a second trailing word and an eighth a third.
  const int extraWords = std::max(rng.Range(-4, 4), 1);
  std::string name;
  // Draws run 0 to 99, so 14 and below is 15 percent.
  if (rng.Range(0, 100) <= 14) name += PickTrailingWord(*this);
  name += Pick(m_RandomName1);
  name += PickTrailingWord(*this);
  if (extraWords >= 2) name += PickTrailingWord(*this);
  if (extraWords == 3) name += PickTrailingWord(*this);
  if (rng.Range(0, 100) <= 14) name += std::to_string(rng.Range(0, 10000));
  if (!name.empty()) {
    const auto first = static_cast<unsigned char>(name.front());
    // Only a plain letter has a case to change; a name opening with another script keeps its first letter.
    if (!std::isupper(first) && rng.Range(0, 100) <= 29 && first < 0x80)
      name.front() = static_cast<char>(std::toupper(first));
  }
  return name;
}

std::optional<Text_SO> Text_SO::Parse(std::string_view text, std::string* error) {
  auto fail = [error](std::string why) -> std::optional<Text_SO> {
    if (error != nullptr) *error = std::move(why);
    return std::nullopt;
  };
  // With exceptions off, broken JSON comes back as a discarded value.
  const json root = json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) return fail("not a JSON object");
  Text_SO asset;
  for (const ListField& field : kFields) {
    const auto it = root.find(field.key);
    if (it == root.end() || !it->is_array()) return fail(std::string(field.key) + " must be a list of lines");
    if (it->size() > kMaxLinesPerList)
      return fail(std::string(field.key) + " holds more than " + std::to_string(kMaxLinesPerList) + " lines");
    if (it->empty() && !field.mayBeEmpty) return fail(std::string(field.key) + " needs at least one line");
    auto& list = asset.*field.list;
    for (const json& line : *it) {
      // The type is tested first, since get_ref throws on a value that isn't a string. The limit
      // counts bytes, not characters.
      if (!line.is_string() || line.get_ref<const std::string&>().empty() ||
          line.get_ref<const std::string&>().size() > kMaxLineBytes)
        return fail(std::string(field.key) + " lines must be texts of 1 to " + std::to_string(kMaxLineBytes) +
                    " bytes");
      list.push_back(line.get<std::string>());
    }
  }
  return asset;
}

std::optional<Text_SO> Text_SO::Load(const std::filesystem::path& path, std::string* error) {
  const auto bytes = engine::ReadFileBytes(path, kMaxFileBytes);
  if (!bytes) {
    if (error != nullptr) *error = "cannot read " + path.string() + " (missing, or too large)";
    return std::nullopt;
  }
  std::string why;
  auto asset = Parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), &why);
  if (!asset && error != nullptr) *error = path.string() + ": " + why;
  return asset;
}

std::filesystem::path Text_SO::DefaultPath() {
  std::string content = engine::World::Require().App().Config("content_dir");
#ifdef LUMEN_CONTENT_DIR
  if (content.empty()) content = LUMEN_CONTENT_DIR;
#endif
  return std::filesystem::path(content) / "text" / "text.json";
}

const Text_SO& Text_SO::Current() {
  Shared& shared = engine::WorldStatic<Shared>();
  if (!shared.asset) {
    std::string error;
    shared.asset = Load(DefaultPath(), &error);
    if (!shared.asset) {
      engine::Log().error("The chat texts could not be loaded: {}", error);
      // Storing an empty asset keeps a failed load from being tried and logged again on each call;
      // the chat then has no lines to draw, though donations still show.
      shared.asset = Text_SO{};
    }
  }
  return *shared.asset;
}

// Set before the first Current, it spares the file read. Pools already filled in the chat keep
// their old lines until they run out.
void Text_SO::SetCurrent(Text_SO asset) { engine::WorldStatic<Shared>().asset = std::move(asset); }
