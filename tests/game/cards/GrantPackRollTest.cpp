/*
 * Rolls packs directly, without a screen, and checks both the fixed rules and the random rates of
 * the result. A roll takes its pack type and artifact flag from its own fields, reads the lifetime
 * open counters from the shared player data and adds season points there, but it does not advance
 * those counters. The results are parallel lists of monster, border and foil, where one index
 * means one card. Exact rules are repeated over many rolls, while the rates are compared with a
 * table within statistical error bounds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "game/cards/GrantPackRoll.h"
#include "game/player/CPlayerData.h"
#include "tests/game/cards/CardsWorld.h"
#include "tests/game/cards/PackStats.h"

namespace {

using pack_stats::WithinErrors;

// Each call uses a new roll, so nothing carries over between packs except the player data. The
// artifact counts as taken by default, because otherwise a type 1 pack would lose a card to it and
// the counts below would be off.
GrantPackRoll RollOne(int packType, bool artifactTaken = true) {
  GrantPackRoll roll;
  roll.m_PackTypeIndex = packType;
  roll.m_HasRolledArtifact = artifactTaken;
  roll.GetPackContent(true);
  return roll;
}

// A roll stores monsters, not rarities, so the rarity is looked up in the current catalogue and
// changes meaning if a test replaces that catalogue.
ERarity RarityAt(const GrantPackRoll& roll, size_t i) { return CardsWorld::RarityOf(roll.m_RolledMonsterTypeList[i]); }

TEST(GrantPackRoll, TheFirstCoinTypePackGivesASlotToTheArtifact) {
  CardsWorld g;
  GrantPackRoll roll;
  roll.m_PackTypeIndex = 1;
  roll.GetPackContent(true);
  // Four slots less the one given to the artifact leave three cards. The flag is set although
  // m_RolledArtifact stays None, so the flag and not that field tells whether the slot was used.
  EXPECT_EQ(roll.m_RolledMonsterTypeList.size(), 3u);
  EXPECT_TRUE(roll.m_HasRolledArtifact);
  EXPECT_EQ(roll.m_RolledArtifact, EMonsterType::None);
  EXPECT_FALSE(roll.m_HasRolledDimensionCard);
  roll.GetPackContent(false);  // the flag stays until the screen opens again
  // Passing false appends instead of starting over: 3 cards from the first roll plus a full 4 from
  // the second give 7. The parallel lists must grow by the same amount.
  EXPECT_EQ(roll.m_RolledMonsterTypeList.size(), 7u);
  EXPECT_EQ(roll.m_RolledIsDimensionCardList, std::vector<bool>(7, false));

  // A foil pack has no artifact slot, so even with the flag unset it holds four cards and leaves
  // the flag as it was.
  GrantPackRoll foil;
  foil.m_PackTypeIndex = 4;
  foil.GetPackContent(true);
  EXPECT_EQ(foil.m_RolledMonsterTypeList.size(), 4u);
  EXPECT_FALSE(foil.m_HasRolledArtifact);
}

TEST(GrantPackRoll, PackTypeFiveIsFourFoilRaresOfAtLeastFirstEditionWithoutRepeats) {
  CardsWorld g;
  for (int i = 0; i < 500; ++i) {
    const GrantPackRoll roll = RollOne(5);
    ASSERT_EQ(roll.m_RolledMonsterTypeList.size(), 4u);
    EXPECT_TRUE(roll.m_IsFoilPack);
    for (size_t c = 0; c < 4; ++c) {
      EXPECT_EQ(RarityAt(roll, c), ERarity::Rare);
      EXPECT_TRUE(roll.m_RolledIsFoilList[c]);
      EXPECT_NE(roll.m_RolledBorderTypeList[c], ECardBorderType::Base);
    }
    // A set drops repeated values, so four distinct entries mean that no monster came up twice.
    EXPECT_EQ(std::set<EMonsterType>(roll.m_RolledMonsterTypeList.begin(), roll.m_RolledMonsterTypeList.end()).size(),
              4u);
  }
}

TEST(GrantPackRoll, NoPackRepeatsAMonsterEvenWhenThePoolRunsDry) {
  CardsWorld g;
  for (int i = 0; i < 300; ++i)
    for (const int type : {1, 2, 3, 6, 7, 9}) {
      const auto list = RollOne(type).m_RolledMonsterTypeList;
      EXPECT_EQ(std::set<EMonsterType>(list.begin(), list.end()).size(), list.size());
    }
  // Two commons and four slots: the pack ends when they are gone.
  CardsWorld::UseCatalogue({ERarity::Common, ERarity::Common});
  // Type 4 guarantees three commons but only two exist, so the roll must give a short pack rather
  // than repeat a monster or search for ever.
  const GrantPackRoll roll = RollOne(4);
  EXPECT_EQ(roll.m_RolledMonsterTypeList.size(), 2u);
}

TEST(GrantPackRoll, LifetimeCountersAddAGuaranteedCard) {
  CardsWorld g;
  // Type 4 guarantees three commons; the counter's extra card comes first (legendary, epic, rare, common).
  const std::map<int, ERarity> firstCard{{0, ERarity::Common}, {1, ERarity::Common}, {2, ERarity::Rare},
                                         {3, ERarity::Common}, {4, ERarity::Rare},   {5, ERarity::Epic},
                                         {6, ERarity::Rare},   {7, ERarity::Epic},   {8, ERarity::Legendary},
                                         {9, ERarity::Common}, {20, ERarity::Legendary}, {100, ERarity::Legendary}};
  // The key is the number of packs opened before this one. The counter is set by hand and stays
  // put while the inner loop rolls.
  for (const auto& [count, rarity] : firstCard) {
    CPlayerData::S().m_PackFoilOpenCount = count;
    // If a foil pack read this counter by mistake, its value of 8 would put a legendary first and
    // break the cases that expect something else.
    CPlayerData::S().m_PackOpenCount = 8;  // the coin-type counter does not count for foil packs
    for (int i = 0; i < 20; ++i) {
      const GrantPackRoll roll = RollOne(4);
      EXPECT_EQ(RarityAt(roll, 0), rarity) << "foil packs opened " << count;
      // An extra card plus three guaranteed commons fill all four slots, so the rest must be
      // common. Without an extra card the last slot is left to chance and may hold any rarity, so
      // only the first is checked.
      if (rarity != ERarity::Common) {
        for (size_t c = 1; c < 4; ++c) EXPECT_EQ(RarityAt(roll, c), ERarity::Common) << "foil packs opened " << count;
      }
    }
  }
  // A coin-type pack reads the other counter: the third one ever opened (counter 2) gets a third rare.
  CPlayerData::S().m_PackFoilOpenCount = 8;
  CPlayerData::S().m_PackOpenCount = 2;
  for (int i = 0; i < 20; ++i) {
    const GrantPackRoll roll = RollOne(1);
    // Type 1 guarantees two rares and the counter adds one, which makes three. The fourth slot is
    // random and is not checked.
    for (size_t c = 0; c < 3; ++c) EXPECT_EQ(RarityAt(roll, c), ERarity::Rare);
  }
  CPlayerData::S().m_PackOpenCount = 8;
  for (int i = 0; i < 20; ++i) EXPECT_EQ(RarityAt(RollOne(1), 0), ERarity::Legendary);
}

TEST(GrantPackRoll, EveryPackAddsItsSeasonPoints) {
  CardsWorld g;
  // The listed points double with each type and start again after four: 1, 2, 4, 8, then 1 for
  // type 4. Type 12 gives 1 again, as 12 mod 4 is 0.
  const std::map<int, int> points{{0, 1}, {1, 2}, {2, 4}, {3, 8}, {4, 1}, {5, 2}, {6, 4}, {7, 8}, {12, 1}};
  for (const auto& [type, expected] : points) {
    // A roll adds to this total and does not set it, so it is cleared before each type.
    CPlayerData::S().m_GlobalPointCached = 0;
    const GrantPackRoll roll = RollOne(type);
    EXPECT_EQ(CPlayerData::S().m_GlobalPointCached, expected) << "pack type " << type;
    EXPECT_EQ(roll.m_IsFoilPack, type >= 4 && type <= 7) << "pack type " << type;
  }
}

// ---- rates from the grant pack table (thresholds out of 10000)

struct Row {
  // The order must match the numeric values of ERarity, because the observed counts are indexed by
  // casting the rarity to a number.
  std::array<int, 4> guaranteed;  // Common, Rare, Epic, Legendary
  // The rarity and border thresholds are cumulative: each includes the rarer outcomes before it,
  // so the chance of one outcome is the difference between neighbours. Foil stands alone.
  int legendary, epic, rare, foil, fullArt, ex, gold, silver, firstEdition;
};

const std::map<int, Row> kTable{
    {1, {{0, 2, 0, 0}, 110, 400, 5500, 500, 100, 300, 600, 1000, 2000}},
    {2, {{0, 1, 2, 0}, 310, 4700, 7500, 500, 100, 300, 600, 1000, 2000}},
    {3, {{0, 0, 1, 2}, 3510, 5700, 7500, 500, 100, 300, 600, 1000, 2000}},
    {4, {{3, 0, 0, 0}, 10, 200, 1000, 1000000, 500, 1500, 4000, 7000, 10000}},
    {0, {{1, 0, 0, 0}, 10, 200, 1000, 500, 100, 300, 600, 1000, 2000}},
};

TEST(GrantPackRoll, ObservedRatesMatchTheTable) {
  // A fixed seed makes the run repeatable, so a failure points to changed code and not to an
  // unlucky draw.
  CardsWorld g(7);
  constexpr int kPacks = 6000;
  for (const auto& [type, row] : kTable) {
    SCOPED_TRACE("pack type " + std::to_string(type));
    const int guaranteedCards = row.guaranteed[0] + row.guaranteed[1] + row.guaranteed[2] + row.guaranteed[3];
    // Only slots without a guarantee follow the odds; type 1 has 4 - 2 = 2 of them.
    const int chanceCards = 4 - guaranteedCards;
    // For type 1 the thresholds 110, 400 and 5500 become 1.1% legendary, 2.9% epic and 51% rare,
    // which leaves 45% common.
    std::array<double, 4> odds{};
    odds[3] = row.legendary / 10000.0;
    odds[2] = std::max(0, row.epic - row.legendary) / 10000.0;
    odds[1] = std::max(0, row.rare - std::max(row.legendary, row.epic)) / 10000.0;
    odds[0] = 1.0 - odds[1] - odds[2] - odds[3];
    const auto borderOdds = pack_stats::BorderOdds(row.fullArt, row.ex, row.gold, row.silver, row.firstEdition);

    std::array<double, 4> rarity{};
    std::array<double, 6> borders{};
    double foils = 0, cards = 0;
    for (int i = 0; i < kPacks; ++i) {
      const GrantPackRoll roll = RollOne(type);
      for (size_t c = 0; c < roll.m_RolledMonsterTypeList.size(); ++c) {
        rarity[static_cast<size_t>(RarityAt(roll, c))] += 1;
        borders[static_cast<size_t>(roll.m_RolledBorderTypeList[c])] += 1;
        foils += roll.m_RolledIsFoilList[c] ? 1 : 0;
        cards += 1;
      }
    }
    // The expected counts assume four cards in every pack. A short pack would shift all the rates,
    // so the test stops here instead of reporting misleading ones.
    ASSERT_EQ(cards, 4.0 * kPacks);
    for (size_t r = 0; r < 4; ++r) {
      // This is the standard error of the average number of cards per pack. For rares in type 1 it
      // is sqrt(2 * 0.51 * 0.49 / 6000), about 0.009, so the average may stray about 0.041 from 2
      // + 2 * 0.51 = 3.02. The small constant leaves room for rounding where the error is zero.
      const double se = std::sqrt(chanceCards * odds[r] * (1 - odds[r]) / kPacks);
      EXPECT_NEAR(rarity[r] / kPacks, row.guaranteed[r] + chanceCards * odds[r], 4.5 * se + 1e-9) << "rarity " << r;
    }
    for (size_t b = 0; b < 6; ++b)
      EXPECT_TRUE(WithinErrors(borders[b] / cards, borderOdds[b], cards)) << "border " << b;
    // Type 4's foil threshold of 1000000 is far above 10000 and simply means certain, so the
    // chance is capped at 1.
    EXPECT_TRUE(WithinErrors(foils / cards, std::min(1.0, row.foil / 10000.0), cards));
  }
}

}  // namespace
