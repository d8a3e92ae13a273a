/*
 * Turns the catalogue file into a checked table of monsters, or into a reason why it was refused.
 * Load reads the bytes and hands them to Parse, which checks the document's head, reads the
 * entries in order, then checks the links between them and the list of shown monsters. The first
 * fault ends the work, and a half-filled catalogue is never returned. Entries sit at the index of
 * their type value, which is what lets Find work without a search.
 */
#include "game/cards/MonsterData_SO.h"

#include <array>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/platform/Files.h"
#include "game/cards/MonsterTypeName.h"

namespace {

using nlohmann::json;

// The position in each list is the enum value it is cast to, so both must keep the order of their
// enums: "Epic" at 2 is ERarity::Epic.
constexpr std::array<std::string_view, 5> kRarityNames{"Common", "Rare", "Epic", "Legendary", "SuperLegend"};
constexpr std::array<std::string_view, kElementCount> kElementNames{"Fire", "Grass", "Water", "Electric", "Ground",
                                                                    "Shadow"};
constexpr int kMaxPrintedNumber = 99999;
constexpr size_t kMaxTextLength = 128;

// Gives the position of an exact, case-sensitive match, or -1 when there is none.
template <size_t N>
int IndexOf(const std::array<std::string_view, N>& names, const std::string& value) {
  for (size_t i = 0; i < N; ++i)
    if (names[i] == value) return static_cast<int>(i);
  return -1;
}

// Reads one entry; on failure says which field is wrong.
bool ReadEntry(const json& item, size_t position, MonsterData* out, std::string* why) {
  if (!item.is_object()) {
    *why = "is not an object";
    return false;
  }
  // Position 0 holds type 1, because None has no entry in the file.
  const int expectedType = static_cast<int>(position) + 1;
  const auto typeIt = item.find("MonsterType");
  if (typeIt == item.end() || !typeIt->is_number_integer() || typeIt->get<int64_t>() != expectedType) {
    *why = "MonsterType must be " + std::to_string(expectedType) + " (entries are in enum order)";
    return false;
  }
  out->MonsterType = static_cast<EMonsterType>(expectedType);

  auto text = [&](const char* key, std::string* value) {
    const auto it = item.find(key);
    // The type is tested before the text is touched, since get_ref throws on a value of another
    // type. The length is counted in bytes, so 128 may be fewer characters in UTF-8.
    if (it == item.end() || !it->is_string() || it->get_ref<const std::string&>().empty() ||
        it->get_ref<const std::string&>().size() > kMaxTextLength) {
      *why = std::string(key) + " must be a text of 1 to " + std::to_string(kMaxTextLength) + " bytes";
      return false;
    }
    *value = it->get<std::string>();
    return true;
  };
  auto number = [&](const char* key, int* value) {
    const auto it = item.find(key);
    // A number written with a fraction, such as 10.0, is refused. The range is checked at 64 bits,
    // before the value is narrowed to int.
    if (it == item.end() || !it->is_number_integer() || it->get<int64_t>() < 0 ||
        it->get<int64_t>() > kMaxPrintedNumber) {
      *why = std::string(key) + " must be a whole number from 0 to " + std::to_string(kMaxPrintedNumber);
      return false;
    }
    *value = static_cast<int>(it->get<int64_t>());
    return true;
  };

  std::string rarity, element, next;
  // The chain stops at the first bad field, so the reason names that field and is not overwritten.
  if (!text("Name", &out->Name) || !text("DisplayName", &out->DisplayName) || !text("Rarity", &rarity) ||
      !text("ElementIndex", &element) || !text("NextEvolution", &next) || !number("HP", &out->HP) ||
      !number("ATK", &out->ATK) || !number("DEF", &out->DEF))
    return false;
  // Number and name must tell of the same type: entry 1 has to be called x0A. This catches an
  // entry that was moved or renumbered without its name.
  if (out->Name != MonsterTypeName(out->MonsterType)) {
    *why = "Name '" + out->Name + "' is not the name of monster type " + std::to_string(expectedType) + " ('" +
           std::string(MonsterTypeName(out->MonsterType)) + "')";
    return false;
  }
  const int rarityIndex = IndexOf(kRarityNames, rarity);
  if (rarityIndex < 0) {
    *why = "Rarity '" + rarity + "' is not a rarity";
    return false;
  }
  out->Rarity = static_cast<ERarity>(rarityIndex);
  // The card face indexes its backgrounds by element, so every monster needs one of the six.
  const int elementIndex = IndexOf(kElementNames, element);
  if (elementIndex < 0) {
    *why = "ElementIndex '" + element + "' is not an element";
    return false;
  }
  out->ElementIndex = static_cast<EElementIndex>(elementIndex);
  const auto nextType = MonsterTypeFromName(next);
  // "None" is accepted and means no further evolution. MAX has a name too, so the lookup finds it
  // and it must be turned away here.
  if (!nextType || *nextType == EMonsterType::MAX) {
    *why = "NextEvolution '" + next + "' is not a monster type";
    return false;
  }
  out->NextEvolution = *nextType;
  // The sprite name is derived and not read from the file: x0A gives "monster_x0A".
  out->m_MonsterIcon = "monster_" + out->Name;
  return true;
}

}  // namespace

const MonsterData* MonsterData_SO::Find(EMonsterType type) const {
  const auto value = static_cast<int64_t>(type);
  // With three monsters the list has four entries, so 1 to 3 are found and 4 is not. The signed
  // comparison also turns away negative values, and an empty list finds nothing.
  if (value <= 0 || value >= static_cast<int64_t>(m_DataList.size())) return nullptr;
  return &m_DataList[static_cast<size_t>(value)];
}

std::optional<MonsterData_SO> MonsterData_SO::Parse(std::string_view text, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return std::optional<MonsterData_SO>();
  };
  // Checked before parsing, because a caller may pass text that did not come through Load.
  if (text.size() > kMaxFileBytes)
    return fail("the catalogue is larger than " + std::to_string(kMaxFileBytes) + " bytes");
  // The last argument turns exceptions off, so bad JSON comes back as a discarded value.
  const json doc = json::parse(text.begin(), text.end(), nullptr, false);
  if (doc.is_discarded()) return fail("the catalogue is not valid JSON");
  if (!doc.is_object()) return fail("the catalogue is not a JSON object");
  if (const auto it = doc.find("format"); it == doc.end() || *it != 1) return fail("unknown catalogue format (want 1)");
  // Ties the file to the enum: a catalogue written for another number of types is refused as a
  // whole.
  if (const auto it = doc.find("MAX"); it == doc.end() || *it != static_cast<int>(EMonsterType::MAX))
    return fail("MAX must be " + std::to_string(static_cast<int>(EMonsterType::MAX)));
  const auto monsters = doc.find("monsters");
  if (monsters == doc.end() || !monsters->is_array() || monsters->empty() ||
      monsters->size() > static_cast<size_t>(kMonsterTypeCount))
    return fail("monsters must be a list of 1 to " + std::to_string(kMonsterTypeCount) + " entries");

  MonsterData_SO catalogue;
  // The extra entry makes index and type value equal, so the loop below writes file entry i to i +
  // 1.
  catalogue.m_DataList.resize(monsters->size() + 1);  // entry 0 stands for None
  for (size_t i = 0; i < monsters->size(); ++i) {
    std::string why;
    if (!ReadEntry((*monsters)[i], i, &catalogue.m_DataList[i + 1], &why))
      return fail("monster entry " + std::to_string(i + 1) + ": " + why);
  }
  // This needs a pass of its own, because an entry may evolve into one that comes later in the
  // file. In a catalogue of three monsters, a link to x0D (4) is refused.
  for (size_t i = 1; i < catalogue.m_DataList.size(); ++i) {
    const EMonsterType next = catalogue.m_DataList[i].NextEvolution;
    if (next != EMonsterType::None && catalogue.Find(next) == nullptr)
      return fail("monster entry " + std::to_string(i) + ": NextEvolution is not in the catalogue");
  }

  // The shown list may be shorter than the monster list, but not longer.
  const auto shown = doc.find("shownMonsterList");
  if (shown == doc.end() || !shown->is_array() || shown->empty() || shown->size() > monsters->size())
    return fail("shownMonsterList must list 1 to " + std::to_string(monsters->size()) + " monster types");
  for (size_t i = 0; i < shown->size(); ++i) {
    const json& name = (*shown)[i];
    const auto type = name.is_string() ? MonsterTypeFromName(name.get<std::string>()) : std::nullopt;
    // The pools take entries 1..N of the data list as the shown monsters, so the two must agree.
    if (!type || static_cast<size_t>(*type) != i + 1)
      return fail("shownMonsterList entry " + std::to_string(i + 1) + " must be " +
                  std::string(MonsterTypeName(static_cast<EMonsterType>(i + 1))));
    catalogue.m_ShownMonsterList.push_back(*type);
  }
  return catalogue;
}

std::optional<MonsterData_SO> MonsterData_SO::Load(const std::filesystem::path& path, std::string* error) {
  const auto bytes = engine::ReadFileBytes(path, kMaxFileBytes);
  // The reader gets the same size limit as Parse, and its failure gives one message for both
  // causes.
  if (!bytes) {
    if (error)
      *error =
          "cannot read " + path.string() + " (missing, or larger than " + std::to_string(kMaxFileBytes) + " bytes)";
    return std::nullopt;
  }
  std::string why;
  // The view only borrows the bytes, which live until Parse is done; the entries hold strings of
  // their own.
  auto catalogue = Parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), &why);
  // Puts the path in front of the reason, which Parse does not know.
  if (!catalogue && error) *error = path.string() + ": " + why;
  return catalogue;
}
