#pragma once

#include <vector>

#include "game/cards/ECardBorderType.h"
#include "game/cards/EMonsterType.h"
#include "game/cards/ERarity.h"
#include "game/cards/RarityPools.h"

// What a bought pack holds, rolled and credited without any scene: the opening sequence owns one and calls
// it, and tests call it directly. Draws come from the current world's generator, so a seed reproduces a pack.
class ShopPackRoll {
 public:
  // Rolls one 7-card pack of type m_PackTypeIndex and appends it; with clearList the player-card lists are
  // emptied first. The trader lists always end up describing this pack only. foilChanceBoost is the running
  // foil-chance boost in percentage points.
  void GetPackContent(bool clearList, bool isPremiumPack, int foilChanceBoost = 0);
  // Empties the player-card lists and the fame total (not the new flags or the trader lists).
  void ClearRollList();
  // Rolls one trader-card border from the five chances (percent) and appends it.
  void TraderRollBorderType(float firstEditionChanceTemp, float silverChanceTemp, float goldChanceTemp,
                            float EXChanceTemp, float fullArtChanceTemp);
  // Adds every rolled player card to the collection in roll order: new flags, fame per card (+2 when new),
  // the fame total and the season points.
  void CreditRolledCards();

  int m_PackTypeIndex = 0;
  std::vector<EMonsterType> m_RolledMonsterTypeList;
  std::vector<ECardBorderType> m_RolledBorderTypeList;
  std::vector<bool> m_RolledIsFoilList;
  std::vector<int> m_RolledFameList;
  std::vector<bool> m_IsNewlList;
  int m_TotalFameGet = 0;
  std::vector<EMonsterType> m_TraderMonsterTypeList;
  std::vector<ECardBorderType> m_TraderBorderTypeList;
  std::vector<bool> m_TraderIsFoilList;
  bool m_IsFoilPack = false;

 private:
  RarityPools m_Pools;
  std::vector<ERarity> m_GuaranteeList;
};
