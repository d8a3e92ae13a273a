/*
 * Rolls a pack slot by slot: unmet guarantees are served first, from Legendary down to Common, and
 * the slots left over get their rarity from one random draw. The monster is then picked evenly
 * from the pool of that rarity and removed, and foil and border are rolled apart from it. The
 * pools are rebuilt for each pack, while the result lists can collect several packs. Entries with
 * the same index in the four lists describe one card.
 */
#include "game/cards/GrantPackRoll.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/cards/GrantPackTable.h"
#include "game/cards/InventoryBase.h"
#include "game/cards/PackRollChance.h"
#include "game/player/CPlayerData.h"

void GrantPackRoll::GetPackContent(bool clearList) {
  if (clearList) {
    m_RolledMonsterTypeList.clear();
    m_RolledBorderTypeList.clear();
    m_RolledIsFoilList.clear();
    m_RolledIsDimensionCardList.clear();
  }
  engine::Random& rng = engine::World::Require().Rng();
  const MonsterData_SO& catalogue = InventoryBase::Catalogue();
  m_Pools.Build(catalogue, catalogue.ShownCount());
  m_HasRolledDimensionCard = false;

  const GrantPackParams row = GrantPackTable::ForPackType(m_PackTypeIndex);
  m_IsFoilPack = row.isFoilPack;
  CPlayerData::AddGlobalPointCache(row.points);

  // Pity: the n-th pack of its kind ever opened (counted before this one) brings an extra guaranteed card.
  std::array<int, 4> guaranteed = row.guaranteed;
  const CPlayerData::Statics& player = CPlayerData::S();
  // The foil counter serves types 4 and up; all lower types share the other one.
  const int opened = m_PackTypeIndex >= 4 ? player.m_PackFoilOpenCount : player.m_PackOpenCount;
  // A type 1 pack guarantees two rares; with a count of 2 that becomes three, leaving at most one
  // slot to the draw.
  if (opened == 2 || opened == 4 || opened == 6) ++guaranteed[static_cast<size_t>(ERarity::Rare)];
  if (opened == 5 || opened == 7) ++guaranteed[static_cast<size_t>(ERarity::Epic)];
  if (opened == 8 || opened == 20 || opened == 100) ++guaranteed[static_cast<size_t>(ERarity::Legendary)];
  std::array<int, 4> produced{};

  const pack_roll::BorderThresholds borders{row.fullArt, row.ex, row.gold, row.silver, row.firstEdition};
  constexpr std::array<ERarity, 4> kGuaranteeOrder{ERarity::Legendary, ERarity::Epic, ERarity::Rare, ERarity::Common};

  for (int slot = 0; slot < GrantPackTable::kSlotsPerPack; ++slot) {
    if (slot >= 1 && !m_HasRolledArtifact && !m_HasRolledDimensionCard && m_PackTypeIndex <= 3) {
      m_HasRolledArtifact = true;
      // The artifact takes this slot without adding to the lists, so this pack gives at most three
      // cards. Slot 0 is kept for a card.
      continue;
    }
    if (m_Pools.all.empty()) break;

    bool decided = false;
    ERarity rarity = ERarity::Common;
    for (const ERarity r : kGuaranteeOrder) {
      const auto i = static_cast<size_t>(r);
      // A guarantee whose pool has run dry is passed over, so the next rarity gets the slot.
      if (produced[i] < guaranteed[i] && !m_Pools.Of(r).empty()) {
        rarity = r;
        decided = true;
        break;
      }
    }
    if (!decided) {
      const int draw = rng.Range(0, pack_roll::kDrawRange);
      // One draw is tested against rising thresholds. For type 1 (110, 400, 5500) a draw of 300
      // misses Legendary and gives Epic; if no epic is left, it falls through to Rare.
      if (!m_Pools.legendary.empty() && draw < row.legendary) rarity = ERarity::Legendary;
      else if (!m_Pools.epic.empty() && draw < row.epic) rarity = ERarity::Epic;
      else if (!m_Pools.rare.empty() && draw < row.rare) rarity = ERarity::Rare;
    }
    std::vector<EMonsterType>& pool = m_Pools.Of(rarity);
    if (pool.empty()) {
      // Every common has been drawn (or the catalogue has none): end the pack instead of inventing a card.
      engine::Log().error("Grant pack type {} has no common monster left to roll; the pack ends early",
                          m_PackTypeIndex);
      break;
    }
    ++produced[static_cast<size_t>(rarity)];

    // Taking the monster out of its pool keeps one pack free of repeats.
    const auto pick = static_cast<size_t>(rng.Range(0, static_cast<int>(pool.size())));
    const EMonsterType monster = pool[pick];
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(pick));
    // The rarity pool and the full list must shrink together, since the full list decides whether
    // another slot can be filled.
    std::erase(m_Pools.all, monster);

    const bool isFoil = pack_roll::Passes(rng, row.foil);
    const ECardBorderType border = pack_roll::RollBorder(rng, borders);
    // The four lists grow together, or their indexes would no longer match.
    m_RolledMonsterTypeList.push_back(monster);
    m_RolledBorderTypeList.push_back(border);
    m_RolledIsFoilList.push_back(isFoil);
    m_RolledIsDimensionCardList.push_back(false);
  }
}
