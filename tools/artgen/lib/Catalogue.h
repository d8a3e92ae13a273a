#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace artgen {

// The part of a catalogue entry a picture depends on.
struct MonsterEntry {
  int id = 0;
  std::string name;     // enum name, e.g. "x10DD"
  int family = 0;
  int stage = 0;        // 0 for A … 3 for D, 4 for DD
  int element = 0;      // 0 Fire … 5 Shadow
  std::string body;     // body plan
  std::string displayName;
};

// Reads content/catalogue/monsters.json. Returns false and fills error when the file is missing or malformed.
bool LoadCatalogue(const std::filesystem::path& path, std::vector<MonsterEntry>* out, std::string* error);

const char* ElementName(int element);

}  // namespace artgen
