#pragma once

#include <vector>

#include "game/cards/ECardBorderType.h"
#include "game/cards/EMonsterType.h"
#include "game/cards/RarityPools.h"

// What a pack granted by the server holds, rolled without any scene: the pack opening screen owns one and
// calls it. Lifetime pack counters add guaranteed cards at fixed pack numbers; a pack never repeats a monster.
class GrantPackRoll {
 public:
  // Rolls one pack of type m_PackTypeIndex (up to 4 cards) and appends it; with clearList the card lists are
  // emptied first. The caller counts the pack in the player's counters after the roll.
  void GetPackContent(bool clearList);

  int m_PackTypeIndex = 0;
  std::vector<EMonsterType> m_RolledMonsterTypeList;
  std::vector<ECardBorderType> m_RolledBorderTypeList;
  std::vector<bool> m_RolledIsFoilList;
  std::vector<bool> m_RolledIsDimensionCardList;
  bool m_IsFoilPack = false;
  // Set by the first coin-type pack after the screen opened: its slot holds the artifact instead of a card.
  bool m_HasRolledArtifact = false;
  bool m_HasRolledDimensionCard = false;
  EMonsterType m_RolledArtifact = EMonsterType::None;

 private:
  RarityPools m_Pools;
};
