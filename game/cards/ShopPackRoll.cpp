/*
 * Turns a pack type into up to seven player cards and as many trader cards, then credits the
 * player's. A roll fixes the rarity first, from the guarantees or one chance draw, and that rarity
 * decides both the monster pool and the border scaling. The monster, border and foil lists are
 * parallel: the same index is the same card. The order of the random draws is part of the result,
 * since moving one changes what a seed gives.
 */
#include "game/cards/ShopPackRoll.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/cards/CardKind.h"
#include "game/cards/InventoryBase.h"
#include "game/cards/PackRollChance.h"
#include "game/cards/ShopPackTable.h"
#include "game/player/CPlayerData.h"

namespace {

using pack_roll::BorderThresholds;
using pack_roll::Passes;
using pack_roll::PercentToThreshold;

// Common and SuperLegend give 1, which leaves the row's border chances unscaled.
float BorderFactor(const ShopPackParams& row, ERarity rarity) {
  switch (rarity) {
    case ERarity::Rare: return row.rareFactor;
    case ERarity::Epic: return row.epicFactor;
    case ERarity::Legendary: return row.legendaryFactor;
    case ERarity::Common:
    case ERarity::SuperLegend: break;
  }
  return 1.0f;
}

struct BorderChances {
  float firstEdition, silver, gold, ex, fullArt;
};

// The thresholds are filled by position from full art down to first edition, the reverse of
// BorderChances; a swapped pair would still compile.
BorderThresholds ToThresholds(const BorderChances& c) {
  return {PercentToThreshold(c.fullArt), PercentToThreshold(c.ex), PercentToThreshold(c.gold),
          PercentToThreshold(c.silver), PercentToThreshold(c.firstEdition)};
}

}  // namespace

void ShopPackRoll::ClearRollList() {
  m_RolledMonsterTypeList.clear();
  m_RolledBorderTypeList.clear();
  m_RolledIsFoilList.clear();
  m_RolledFameList.clear();
  m_TotalFameGet = 0;
}

void ShopPackRoll::TraderRollBorderType(float firstEditionChanceTemp, float silverChanceTemp, float goldChanceTemp,
                                        float EXChanceTemp, float fullArtChanceTemp) {
  const BorderChances chances{firstEditionChanceTemp, silverChanceTemp, goldChanceTemp, EXChanceTemp,
                              fullArtChanceTemp};
  m_TraderBorderTypeList.push_back(pack_roll::RollBorder(engine::World::Require().Rng(), ToThresholds(chances)));
}

void ShopPackRoll::GetPackContent(bool clearList, bool isPremiumPack, int foilChanceBoost) {
  if (clearList) ClearRollList();
  m_TraderMonsterTypeList.clear();
  m_TraderBorderTypeList.clear();
  m_TraderIsFoilList.clear();
  m_IsFoilPack = false;

  engine::Random& rng = engine::World::Require().Rng();
  const MonsterData_SO& catalogue = InventoryBase::Catalogue();
  m_Pools.Build(catalogue, ShopPackTable::PoolLimit(m_PackTypeIndex, catalogue.ShownCount()));

  const ShopPackParams row = ShopPackTable::ForPackType(m_PackTypeIndex, isPremiumPack);
  float foilChance = row.foilChance;
  const float traderFoilChance = row.foilChance;

  // Rarity values of the guaranteed cards, legendaries first; picked at random, so their order is too.
  m_GuaranteeList.clear();
  // Type 6 guarantees one common, one rare, one epic and three legendaries, so with those pools
  // filled six cards come from this list and the seventh from the chance draw.
  for (int r = 3; r >= 0; --r)
    m_GuaranteeList.insert(m_GuaranteeList.end(), row.guaranteed[static_cast<size_t>(r)], static_cast<ERarity>(r));
  std::array<int, 4> produced{};

  for (int card = 0; card < ShopPackTable::kCardsPerPack; ++card) {
    if (m_Pools.all.empty()) break;

    bool decided = false;
    ERarity rarity = ERarity::Common;
    if (!m_GuaranteeList.empty()) {
      const int pick = rng.Range(0, static_cast<int>(m_GuaranteeList.size()));
      const ERarity wanted = m_GuaranteeList[static_cast<size_t>(pick)];
      m_GuaranteeList.erase(m_GuaranteeList.begin() + pick);
      const auto w = static_cast<size_t>(wanted);
      // A guarantee whose pool is empty falls through to the chance draw, and cards made by that
      // draw count in produced, so they can use up a later guarantee of the same rarity.
      if (produced[w] < row.guaranteed[w] && !m_Pools.Of(wanted).empty()) {
        rarity = wanted;
        decided = true;
      }
    }
    if (!decided) {
      // One draw against each threshold in turn, not a cumulative scale: a chance no larger than the one
      // tested before it never decides.
      const int draw = rng.Range(0, pack_roll::kDrawRange);
      // Type 5 has 10, 40 and 20 percent: a draw under the first threshold is legendary, one from
      // there to the second is epic, and rare can win only when the epic pool is empty.
      if (row.legendaryChance > 0.0f && !m_Pools.legendary.empty() && draw < PercentToThreshold(row.legendaryChance))
        rarity = ERarity::Legendary;
      else if (row.epicChance > 0.0f && !m_Pools.epic.empty() && draw < PercentToThreshold(row.epicChance))
        rarity = ERarity::Epic;
      else if (row.rareChance > 0.0f && !m_Pools.rare.empty() && draw < PercentToThreshold(row.rareChance))
        rarity = ERarity::Rare;
    }
    const std::vector<EMonsterType>& pool = m_Pools.Of(rarity);
    if (pool.empty()) {
      // Only a catalogue without a common among the pack's entries gets here; end the pack rather than
      // invent a card.
      engine::Log().error("Pack type {} has no common monster to roll; the pack ends after {} cards",
                          m_PackTypeIndex, card);
      break;
    }
    ++produced[static_cast<size_t>(rarity)];

    const EMonsterType monster = pool[static_cast<size_t>(rng.Range(0, static_cast<int>(pool.size())))];
    const EMonsterType traderMonster = pool[static_cast<size_t>(rng.Range(0, static_cast<int>(pool.size())))];

    const bool isFoil = Passes(rng, PercentToThreshold(foilChance + static_cast<float>(foilChanceBoost)));
    // In a normal pack a foil halves the chance for the cards after it, but not the boost: 20
    // percent with a boost of 5 goes from 25 to 15. The trader's chance stays as it was.
    if (isFoil && !isPremiumPack) foilChance = foilChance * 0.5f;
    const bool traderIsFoil = Passes(rng, PercentToThreshold(traderFoilChance));

    const float factor = BorderFactor(row, rarity);
    BorderChances chances{row.firstEditionChance, row.silverChance, row.goldChance, row.exChance,
                          row.fullArtChance};
    if (factor != 1.0f) {
      chances = {row.firstEditionChance * factor, row.silverChance * factor, row.goldChance * factor,
                 row.exChance * factor, row.fullArtChance * factor};
    }
    const ECardBorderType border = pack_roll::RollBorder(rng, ToThresholds(chances));
    TraderRollBorderType(chances.firstEdition, chances.silver, chances.gold, chances.ex, chances.fullArt);

    m_RolledMonsterTypeList.push_back(monster);
    m_RolledBorderTypeList.push_back(border);
    m_RolledIsFoilList.push_back(isFoil);
    m_TraderMonsterTypeList.push_back(traderMonster);
    m_TraderIsFoilList.push_back(traderIsFoil);
  }
}

// Starts at index 0 on each call, so the roll lists must be cleared between credits or earlier
// cards would be added again.
void ShopPackRoll::CreditRolledCards() {
  for (size_t i = 0; i < m_RolledMonsterTypeList.size(); ++i) {
    const EMonsterType monster = m_RolledMonsterTypeList[i];
    const ECardBorderType border = m_RolledBorderTypeList[i];
    const bool isFoil = m_RolledIsFoilList[i];
    CPlayerData::AddCard(monster, border, isFoil, 1, false);
    const int fame = CardKind::GetCardFameAmount(monster, border, isFoil, false);
    m_TotalFameGet += fame;
    // The amount is read after the add, so 1 means the first copy; a duplicate within the same
    // pack is no longer new.
    const bool isNew = monster != EMonsterType::None && CPlayerData::GetCardAmount(monster, border, isFoil) == 1;
    int points = 0;
    if (isNew) {
      // The +2 goes into the per-card fame alone; m_TotalFameGet has already taken the plain fame.
      m_RolledFameList.push_back(fame + 2);
      m_IsNewlList.push_back(true);
      points = fame / 300 + 11;
    } else {
      m_RolledFameList.push_back(fame);
      m_IsNewlList.push_back(false);
      points = fame / 300 + 1;
    }
    // Integer division makes steps of 300: fame 650 gives 2, so a new foil with border value 3
    // earns 2 + 11 + 3 + 10 = 26 points.
    points += static_cast<int>(border);
    if (isFoil) points += 10;
    CPlayerData::AddGlobalPointCache(points);
  }
}
