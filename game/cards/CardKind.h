#pragma once

#include <string>

#include "game/cards/ECardBorderType.h"
#include "game/cards/EMonsterType.h"
#include "game/cards/ERarity.h"

// The rules that turn a card kind (monster type, border, foil) into its fame value and its labels. Pure
// functions of their arguments and the catalogue; every screen reaches them through the player data.
class CardKind {
 public:
  // Fame of a card kind; 0 for a monster type the catalogue does not hold. The dimension flag has no effect.
  static int GetCardFameAmount(EMonsterType monsterType, ECardBorderType cardBorder, bool isFoil,
                               bool isDimensionCard = false);
  // The same rule once the rarity is known (the earning walk and the album look the rarity up once).
  static int GetCardFameAmount(ERarity rarity, ECardBorderType cardBorder, bool isFoil);

  // "Basic", "First Edition", "Bronze Edition", ... in the current language; FullArt is always "GX".
  static std::string GetCardBorderName(ECardBorderType cardBorder);
  // "Common" and "Rare" in the current language; the higher rarities have fixed names.
  static std::string GetRarityName(ERarity rarity);
  // Border label, rarity label and, for a foil card, "Foil": "First Edition Ultra Rare Foil".
  static std::string GetFullCardTypeName(EMonsterType monsterType, ECardBorderType cardBorder, bool isFoil);
};
