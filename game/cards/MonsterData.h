#pragma once

#include <string>

#include "game/cards/EElementIndex.h"
#include "game/cards/EMonsterType.h"
#include "game/cards/ERarity.h"

// One catalogue entry: what a monster type looks like on its card. Read-only after the catalogue is loaded.
struct MonsterData {
  std::string Name;         // the monster type's enumerator name
  std::string DisplayName;  // localization term of the shown name
  EElementIndex ElementIndex = EElementIndex::None;
  ERarity Rarity = ERarity::Common;
  EMonsterType MonsterType = EMonsterType::None;
  EMonsterType NextEvolution = EMonsterType::None;
  std::string m_MonsterIcon;  // sprite name of the card picture
  int HP = 0;
  int ATK = 0;
  int DEF = 0;

  // The shown name in the current language.
  [[nodiscard]] std::string GetName() const;
  [[nodiscard]] std::string GetRarityName() const;
};
