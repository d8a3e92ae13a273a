/*
 * Reads the monster list from a JSON file and turns its stage and element names into indices.
 * Loading is all or nothing: entries gather in a local list that replaces the caller's only after
 * each one has passed, and a failure returns false with a message in error.
 */
#include "tools/artgen/lib/Catalogue.h"

#include <array>
#include <fstream>
#include <nlohmann/json.hpp>

namespace artgen {

namespace {

// The position here is the index stored in an entry, so reordering changes what ElementName
// returns for it.
constexpr std::array<const char*, 6> kElements{"Fire", "Grass", "Water", "Electric", "Ground", "Shadow"};

// "A" to "D" give 0 to 3 and "DD" gives 4; other text, including empty or lower case, gives -1.
int StageIndex(const std::string& stage) {
  if (stage == "DD") return 4;
  if (stage.size() == 1 && stage[0] >= 'A' && stage[0] <= 'D') return stage[0] - 'A';
  return -1;
}

int ElementIndex(const std::string& element) {
  for (size_t i = 0; i < kElements.size(); ++i)
    if (element == kElements[i]) return static_cast<int>(i);
  return -1;
}

}  // namespace

const char* ElementName(int element) {
  return element >= 0 && element < static_cast<int>(kElements.size()) ? kElements[static_cast<size_t>(element)] : "None";
}

bool LoadCatalogue(const std::filesystem::path& path, std::vector<MonsterEntry>* out, std::string* error) {
  std::ifstream in(path);
  if (!in) {
    *error = "cannot open catalogue " + path.string();
    return false;
  }
  // With exceptions turned off, malformed JSON comes back as a discarded value, which the next
  // check rejects.
  nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("monsters") || !doc["monsters"].is_array()) {
    *error = "catalogue " + path.string() + " is not a monster list";
    return false;
  }
  std::vector<MonsterEntry> entries;
  // A missing key or a value of the wrong type throws here and ends the load.
  try {
    for (const auto& m : doc["monsters"]) {
      MonsterEntry e;
      e.id = m.at("MonsterType").get<int>();
      e.name = m.at("Name").get<std::string>();
      e.family = m.at("Family").get<int>();
      e.stage = StageIndex(m.at("Stage").get<std::string>());
      // Despite its key, this value is an element name such as "Water", which becomes 2.
      e.element = ElementIndex(m.at("ElementIndex").get<std::string>());
      e.body = m.at("Body").get<std::string>();
      e.displayName = m.at("DisplayName").get<std::string>();
      if (e.stage < 0 || e.element < 0) {
        *error = "catalogue entry " + e.name + " has an unknown stage or element";
        return false;
      }
      entries.push_back(std::move(e));
    }
  } catch (const nlohmann::json::exception& ex) {
    *error = "catalogue " + path.string() + ": " + ex.what();
    return false;
  }
  *out = std::move(entries);
  return true;
}

}  // namespace artgen
