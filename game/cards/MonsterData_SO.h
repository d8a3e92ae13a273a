#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/cards/MonsterData.h"

// The card catalogue: every monster type in play and its entry. Loaded once, read-only afterwards.
struct MonsterData_SO {
  // The monster types in play, in order; its length N bounds the pack pools and the album. Entries 1..N of
  // m_DataList are these monsters.
  std::vector<EMonsterType> m_ShownMonsterList;
  // Indexed by monster type value; entry 0 is a placeholder for None.
  std::vector<MonsterData> m_DataList;

  // The entry of a monster type, or null for None and for types the catalogue does not hold.
  [[nodiscard]] const MonsterData* Find(EMonsterType type) const;
  [[nodiscard]] int ShownCount() const { return static_cast<int>(m_ShownMonsterList.size()); }

  // Reads and checks a catalogue document (content/catalogue/monsters.json). A document that does not hold
  // a well-formed catalogue gives no catalogue and a reason in `error`.
  static std::optional<MonsterData_SO> Parse(std::string_view json, std::string* error);
  static std::optional<MonsterData_SO> Load(const std::filesystem::path& path, std::string* error);

  static constexpr size_t kMaxFileBytes = 1024 * 1024;
};
