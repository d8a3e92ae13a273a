/*
 * Rolls shop packs of types 0 to 9 and 101 to 104 and checks them in two ways. Rules that hold for
 * each single pack, such as guaranteed rarity counts, are checked pack by pack on rolls from
 * RollOne. Chances are checked over thousands of packs: Roll tallies them into an Observed, and
 * ExpectRates compares that with the odds computed from a Row of kTable or from PremiumRow. Each
 * test creates a CardsWorld before it rolls, and some swap its catalogue to empty a rarity pool.
 * The last two tests credit rolled cards to the player and check fame, new flags and owned
 * amounts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "game/cards/CardKind.h"
#include "game/cards/ShopPackRoll.h"
#include "game/player/CPlayerData.h"
#include "tests/game/cards/CardsWorld.h"
#include "tests/game/cards/PackStats.h"

namespace {

using pack_stats::Threshold;
using pack_stats::WithinErrors;

// Counts of each rarity (Common, Rare, Epic, Legendary) in the player's cards of the last roll.
std::array<int, 4> RarityCounts(const ShopPackRoll& roll) {
  // The rarity's enum value is the index, so ERarity has to run Common, Rare, Epic, Legendary from
  // 0 to 3, the order used by every four-element array here.
  std::array<int, 4> counts{};
  for (const EMonsterType m : roll.m_RolledMonsterTypeList) ++counts[static_cast<size_t>(CardsWorld::RarityOf(m))];
  return counts;
}

// The first argument of GetPackContent is true, so the roll holds this one pack only; the
// multi-pack test passes false to let packs pile up.
ShopPackRoll RollOne(int packType, bool premium = false, int boost = 0) {
  ShopPackRoll roll;
  roll.m_PackTypeIndex = packType;
  roll.GetPackContent(true, premium, boost);
  return roll;
}

TEST(ShopPackRoll, PackTypeZeroIsCommonsFromTheFirstTwentyEntries) {
  CardsWorld g;
  for (int i = 0; i < 300; ++i) {
    const ShopPackRoll roll = RollOne(0);
    ASSERT_EQ(roll.m_RolledMonsterTypeList.size(), 7u);
    for (const EMonsterType m : roll.m_RolledMonsterTypeList) {
      EXPECT_LE(static_cast<int>(m), 20);
      EXPECT_EQ(CardsWorld::RarityOf(m), ERarity::Common);
    }
    // Single cards of this pack can still be foil, at 20 percent each, without the pack counting
    // as a foil pack.
    EXPECT_FALSE(roll.m_IsFoilPack);
  }
}

TEST(ShopPackRoll, ASmallCatalogueBoundsEveryLimit) {
  CardsWorld g;
  // Three entries, so x0A and x0C are the commons and x0B the only rare. The limit of twenty must
  // shrink to the catalogue's size, or a draw would land past its end.
  CardsWorld::UseCatalogue({ERarity::Common, ERarity::Rare, ERarity::Common});
  for (int i = 0; i < 100; ++i) {
    for (const EMonsterType m : RollOne(0).m_RolledMonsterTypeList)
      EXPECT_TRUE(m == EMonsterType::x0A || m == EMonsterType::x0C);
    // With one rare in the catalogue, the three guaranteed rares are all x0B: a pack may repeat a
    // monster.
    EXPECT_EQ(RarityCounts(RollOne(1)), (std::array<int, 4>{4, 3, 0, 0}));
  }
}

TEST(ShopPackRoll, FullyGuaranteedPacksHaveExactRarityCountsInRandomOrder) {
  CardsWorld g;
  const std::map<int, std::array<int, 4>> expected{
      {1, {4, 3, 0, 0}}, {2, {3, 3, 1, 0}}, {3, {2, 3, 2, 0}}, {4, {2, 2, 2, 1}}};
  for (const auto& [packType, counts] : expected) {
    // Collects the rarity seen in slot 0 over all packs. If the guarantees were dealt in a fixed
    // order, this set would keep a single entry.
    std::set<ERarity> firstCardRarities;
    for (int i = 0; i < 200; ++i) {
      const ShopPackRoll roll = RollOne(packType);
      ASSERT_EQ(RarityCounts(roll), counts) << "pack type " << packType;
      firstCardRarities.insert(CardsWorld::RarityOf(roll.m_RolledMonsterTypeList[0]));
    }
    // Every rarity the pack contains must turn up first at least once. The scarcest has one card
    // in seven, so it misses slot 0 in all 200 packs with a chance of (6/7)^200, about 4 in 10^14.
    const auto present = static_cast<size_t>(std::count_if(counts.begin(), counts.end(), [](int n) { return n > 0; }));
    EXPECT_EQ(firstCardRarities.size(), present) << "pack type " << packType << " always starts the same way";
  }
}

TEST(ShopPackRoll, ThresholdsAreNotCumulative) {
  CardsWorld g;
  // Type 5: its rare chance (20) is below the epic one (40), so a rolled card is never rare: exactly the one
  // guaranteed rare. Types 7 and 8: epic and rare equal the legendary chance, so rolled cards are legendary
  // or common.
  for (int i = 0; i < 1000; ++i) {
    // Type 5 guarantees five cards and leaves two to chance. A draw under 1000 is legendary and
    // one under 4000 epic; the rare threshold of 2000 is then already used up.
    const auto five = RarityCounts(RollOne(5));
    EXPECT_EQ(five[1], 1);
    EXPECT_GE(five[3], 2);
    const auto seven = RarityCounts(RollOne(7));
    EXPECT_EQ(seven[1], 1);
    EXPECT_EQ(seven[2], 1);
    // Four legendaries are guaranteed and three cards are left to chance, so nothing but the draw
    // could bring a rare or an epic here.
    const auto eight = RarityCounts(RollOne(8));
    EXPECT_EQ(eight[1], 0);
    EXPECT_EQ(eight[2], 0);
  }
}

TEST(ShopPackRoll, AGuaranteeWithAnEmptyPoolFallsBackToTheChanceRoll) {
  CardsWorld g;
  CardsWorld::UseCatalogue({ERarity::Common, ERarity::Common});
  // The three rare guarantees find no rare to give. Type 1 also has a 10 percent rare chance, so
  // about 15 of the 150 fallback draws ask for a rare again, and those must end as commons too.
  for (int i = 0; i < 50; ++i) EXPECT_EQ(RarityCounts(RollOne(1)), (std::array<int, 4>{7, 0, 0, 0}));
}

TEST(ShopPackRoll, APackWithoutAnyCommonEndsInsteadOfInventingOne) {
  CardsWorld g;
  CardsWorld::UseCatalogue({ERarity::Rare});
  const ShopPackRoll roll = RollOne(0);  // seven commons guaranteed, none to be had
  EXPECT_TRUE(roll.m_RolledMonsterTypeList.empty());
  // An empty catalogue must also end the roll with no cards, even for type 4, which has guarantees
  // in all four rarities.
  CardsWorld::UseCatalogue({});
  EXPECT_TRUE(RollOne(4).m_RolledMonsterTypeList.empty());
}

TEST(ShopPackRoll, PremiumPacksAreSevenFoilsOfTheirRarity) {
  CardsWorld g;
  for (int i = 0; i < 100; ++i) {
    for (int type = 101; type <= 104; ++type) {
      const ShopPackRoll roll = RollOne(type, true);
      std::array<int, 4> counts{};
      // Types 101 to 104 stand for Common to Legendary in enum order: type 103 gives index 2, so
      // seven epics.
      counts[static_cast<size_t>(type - 101)] = 7;
      EXPECT_EQ(RarityCounts(roll), counts);
      EXPECT_EQ(std::count(roll.m_RolledIsFoilList.begin(), roll.m_RolledIsFoilList.end(), true), 7);
      EXPECT_EQ(std::count(roll.m_TraderIsFoilList.begin(), roll.m_TraderIsFoilList.end(), true), 7);
    }
    // A coin pack type bought as premium keeps its guarantees, and every card is foil.
    const ShopPackRoll three = RollOne(3, true, 5);
    EXPECT_EQ(RarityCounts(three), (std::array<int, 4>{2, 3, 2, 0}));
    EXPECT_EQ(std::count(three.m_RolledIsFoilList.begin(), three.m_RolledIsFoilList.end(), true), 7);
  }
}

TEST(ShopPackRoll, TraderCardsShareTheRarityOfThePlayersCard) {
  CardsWorld g;
  for (int type = 0; type <= 9; ++type) {
    for (int i = 0; i < 50; ++i) {
      const ShopPackRoll roll = RollOne(type);
      // These are assertions because the loop below indexes the trader's list by the length of the
      // player's list.
      ASSERT_EQ(roll.m_TraderMonsterTypeList.size(), roll.m_RolledMonsterTypeList.size());
      ASSERT_EQ(roll.m_TraderBorderTypeList.size(), roll.m_RolledMonsterTypeList.size());
      ASSERT_EQ(roll.m_TraderIsFoilList.size(), roll.m_RolledMonsterTypeList.size());
      for (size_t c = 0; c < roll.m_RolledMonsterTypeList.size(); ++c)
        EXPECT_EQ(CardsWorld::RarityOf(roll.m_TraderMonsterTypeList[c]),
                  CardsWorld::RarityOf(roll.m_RolledMonsterTypeList[c]));
    }
  }
}

TEST(ShopPackRoll, ASeedReproducesThePack) {
  // Each call builds its own world from the seed and drops it on return, so the second roll(42)
  // starts from the same random state as the first. The tuple holds copies of the lists and
  // outlives both the roll and the world.
  auto roll = [](uint64_t seed) {
    CardsWorld g(seed);
    ShopPackRoll r = RollOne(6);
    return std::make_tuple(r.m_RolledMonsterTypeList, r.m_RolledBorderTypeList, r.m_RolledIsFoilList,
                           r.m_TraderMonsterTypeList, r.m_TraderBorderTypeList, r.m_TraderIsFoilList);
  };
  EXPECT_EQ(roll(42), roll(42));
  EXPECT_NE(roll(42), roll(43));
}

TEST(ShopPackRoll, AFoilHalvesTheFoilChanceOfTheRestOfThePackButNotTheBoost) {
  CardsWorld g;
  // Second card's foil rate, after a foil first card and after a plain one: 20 → 10 without a boost, and
  // (20 + 10) → (10 + 10) with a running boost of 10 points. The trader's chance never moves.
  struct Case {
    int boost;
    double afterFoil, afterPlain;
  };
  for (const Case c : {Case{0, 0.10, 0.20}, Case{10, 0.20, 0.30}}) {
    // Only the first two cards are split by outcome, because from the third card on the chance
    // depends on how many foils came before.
    int foilFirst = 0, foilThenFoil = 0, plainFirst = 0, plainThenFoil = 0, traderFoils = 0, traderCards = 0;
    for (int i = 0; i < 20000; ++i) {
      const ShopPackRoll roll = RollOne(0, false, c.boost);
      const bool first = roll.m_RolledIsFoilList[0], second = roll.m_RolledIsFoilList[1];
      (first ? foilFirst : plainFirst) += 1;
      (first ? foilThenFoil : plainThenFoil) += second ? 1 : 0;
      traderFoils += static_cast<int>(std::count(roll.m_TraderIsFoilList.begin(), roll.m_TraderIsFoilList.end(), true));
      traderCards += 7;
    }
    EXPECT_TRUE(WithinErrors(double(foilFirst) / 20000, (20 + c.boost) / 100.0, 20000)) << c.boost;
    // The trials are the packs whose first card was foil, not all 20000. With a boost of 10 there
    // are about 6000, which gives a tolerance near 0.023: enough to tell the expected 0.20 from
    // the 0.15 that halving the boost as well would give.
    EXPECT_TRUE(WithinErrors(double(foilThenFoil) / foilFirst, c.afterFoil, foilFirst)) << c.boost;
    EXPECT_TRUE(WithinErrors(double(plainThenFoil) / plainFirst, c.afterPlain, plainFirst)) << c.boost;
    EXPECT_TRUE(WithinErrors(double(traderFoils) / traderCards, 0.20, traderCards)) << c.boost;
  }
}

// ---- rates per pack type, from the pack table

struct Row {
  // The counts add up to seven for types 0 to 4, which leaves nothing to chance. Type 5 leaves two
  // cards, types 6 and 7 one each, and types 8 and 9 three.
  std::array<int, 4> guaranteed;  // Common, Rare, Epic, Legendary
  // Percentages, except for the three factors, which scale the five border chances for cards of
  // that rarity; commons use them unscaled. kTable fills these fields by position and all are
  // floats, so two swapped values would still compile.
  float legendary, epic, rare, foil, fullArt, ex, gold, silver, firstEdition, rareFactor, epicFactor, legendaryFactor;
};

const std::map<int, Row> kTable{
    {0, {{7, 0, 0, 0}, 0, 0, 0, 20, 0, 0, 0, 2, 20, 0.6f, 0.3f, 0.1f}},
    {1, {{4, 3, 0, 0}, 0, 0, 10, 20, 0, 0, 0.5f, 15, 30, 0.6f, 0.3f, 0.1f}},
    {2, {{3, 3, 1, 0}, 0, 10, 20, 20, 0, 1, 5, 20, 40, 0.6f, 0.3f, 0.1f}},
    {3, {{2, 3, 2, 0}, 1, 20, 40, 20, 2, 5, 10, 25, 45, 0.6f, 0.3f, 0.1f}},
    {4, {{2, 2, 2, 1}, 6, 40, 30, 20, 4, 10, 15, 30, 45, 0.6f, 0.3f, 0.1f}},
    {5, {{1, 1, 1, 2}, 10, 40, 20, 20, 8, 15, 20, 35, 50, 0.6f, 0.3f, 0.1f}},
    {6, {{1, 1, 1, 3}, 20, 25, 25, 20, 10, 18, 25, 40, 55, 0.65f, 0.33f, 0.1f}},
    {7, {{1, 1, 1, 3}, 25, 25, 25, 20, 12, 25, 35, 40, 60, 0.7f, 0.45f, 0.25f}},
    {8, {{0, 0, 0, 4}, 25, 25, 25, 20, 20, 45, 65, 85, 95, 0.9f, 0.7f, 0.5f}},
    {9, {{0, 0, 0, 4}, 35, 25, 25, 30, 22, 50, 70, 85, 100, 0.95f, 0.95f, 0.85f}},
};

// Takes types 101 to 104 only, since the offset from 101 indexes a four-element array. It starts
// from row 0, whose rarity chances are all zero; with seven guaranteed cards no rarity is left to
// chance.
Row PremiumRow(int packType) {
  Row row = kTable.at(0);
  row.guaranteed = {0, 0, 0, 0};
  row.guaranteed[static_cast<size_t>(packType - 101)] = 7;
  row.fullArt = 10, row.ex = 20, row.gold = 30, row.silver = 40, row.firstEdition = 50, row.foil = 100;
  row.rareFactor = 0.9f, row.epicFactor = 0.8f, row.legendaryFactor = 0.6f;
  return row;
}

// Chance of each rarity for a card that no guarantee decides: one draw compared with each threshold in turn.
std::array<double, 4> ChanceRarityOdds(const Row& row) {
  // Each threshold is compared with the same draw, so a rarity only gets the part of the range
  // that the ones before it left over. For type 3 (1, 20, 40) the thresholds are 100, 2000 and
  // 4000: 0.01 legendary, 0.19 epic, 0.20 rare and 0.60 common.
  const int l = row.legendary > 0 ? Threshold(row.legendary) : 0;
  const int e = row.epic > 0 ? Threshold(row.epic) : 0;
  const int r = row.rare > 0 ? Threshold(row.rare) : 0;
  std::array<double, 4> p{};
  p[3] = l / 10000.0;
  p[2] = std::max(0, e - l) / 10000.0;
  // The larger of the two earlier thresholds counts, as either may be the higher one. Type 5 has
  // 2000 - 4000 here, which is cut to 0 instead of becoming a negative chance.
  p[1] = std::max(0, r - std::max(l, e)) / 10000.0;
  p[0] = 1.0 - p[1] - p[2] - p[3];
  return p;
}

// The factor is applied to the percentage before rounding to a threshold. A rare in type 6 has
// FullArt at 10 × 0.65, so 650, and EX at 18 × 0.65, so 1170; as EX is tried second, its real
// share is 0.935 × 0.117, about 0.109.
std::array<double, 6> BorderOddsOf(const Row& row, ERarity rarity) {
  float f = 1.0f;
  if (rarity == ERarity::Rare) f = row.rareFactor;
  if (rarity == ERarity::Epic) f = row.epicFactor;
  if (rarity == ERarity::Legendary) f = row.legendaryFactor;
  return pack_stats::BorderOdds(Threshold(row.fullArt * f), Threshold(row.ex * f), Threshold(row.gold * f),
                                Threshold(row.silver * f), Threshold(row.firstEdition * f));
}

// Mean foil cards per pack: the chance halves after every foil (premium packs excepted), the boost stays.
double ExpectedFoilsPerPack(const Row& row, bool premium, int boost) {
  // Follows all possible foil histories at once. From 20 without boost, the first card adds 0.2
  // and leaves 10 with probability 0.2 and 20 with 0.8; the second adds 0.2 × 0.1 + 0.8 × 0.2 =
  // 0.18. Halving a float is exact at these sizes, so histories with equally many foils share one
  // key.
  std::map<float, double> states{{row.foil, 1.0}};  // current chance → probability
  double expected = 0.0;
  for (int card = 0; card < 7; ++card) {
    std::map<float, double> next;
    for (const auto& [chance, p] : states) {
      // The boost is added for the draw only and never stored in the key, so it is not halved. The
      // cap matters when the sum passes 100 percent, as for a premium pack with a boost.
      const double hit = std::min(1.0, Threshold(chance + static_cast<float>(boost)) / 10000.0);
      expected += p * hit;
      next[premium ? chance : chance * 0.5f] += p * hit;
      next[chance] += p * (1.0 - hit);
    }
    states = std::move(next);
  }
  return expected;
}

// Totals over all packs of one run. rarityCount and cardsOfRarity hold the same tally: the first
// gives the mean per pack, the second the number of trials for the border rates. foilsSquared sums
// the squared foil count of each pack, from which the variance follows.
struct Observed {
  int packs = 0;
  std::array<double, 4> rarityCount{};
  std::array<std::array<int, 6>, 4> borders{};        // player cards by rarity, then border
  std::array<std::array<int, 6>, 4> traderBorders{};  // trader cards by rarity, then border
  std::array<int, 4> cardsOfRarity{};
  double foils = 0, foilsSquared = 0;
  int traderFoils = 0, cards = 0;
};

Observed Roll(int packType, bool premium, int boost, int packs) {
  Observed o;
  ShopPackRoll roll;
  roll.m_PackTypeIndex = packType;
  for (int i = 0; i < packs; ++i) {
    // One roll object serves the whole run; passing true restarts its lists, so the loop below
    // counts this pack's cards only.
    roll.GetPackContent(true, premium, boost);
    ++o.packs;
    int foils = 0;
    for (size_t c = 0; c < roll.m_RolledMonsterTypeList.size(); ++c) {
      const auto r = static_cast<size_t>(CardsWorld::RarityOf(roll.m_RolledMonsterTypeList[c]));
      o.rarityCount[r] += 1;
      ++o.cardsOfRarity[r];
      ++o.borders[r][static_cast<size_t>(roll.m_RolledBorderTypeList[c])];
      // Filed under the player's card's rarity, which works because the trader's card at the same
      // index shares it.
      ++o.traderBorders[r][static_cast<size_t>(roll.m_TraderBorderTypeList[c])];
      foils += roll.m_RolledIsFoilList[c] ? 1 : 0;
      o.traderFoils += roll.m_TraderIsFoilList[c] ? 1 : 0;
      ++o.cards;
    }
    o.foils += foils;
    o.foilsSquared += foils * foils;
  }
  return o;
}

void ExpectRates(int packType, const Row& row, bool premium, int boost, const Observed& o) {
  SCOPED_TRACE("pack type " + std::to_string(packType) + (premium ? " premium" : "") + " boost " +
               std::to_string(boost));
  const int guaranteedCards = row.guaranteed[0] + row.guaranteed[1] + row.guaranteed[2] + row.guaranteed[3];
  const int chanceCards = 7 - guaranteedCards;
  const auto odds = ChanceRarityOdds(row);
  for (size_t r = 0; r < 4; ++r) {
    const double expectedMean = row.guaranteed[r] + chanceCards * odds[r];
    const double observedMean = o.rarityCount[r] / o.packs;
    // Only chance cards vary, so a fully guaranteed pack has an error of 0 and must match exactly.
    // For legendaries in type 5 the mean is 2 + 2 × 0.1 = 2.2 and the error over 4000 packs about
    // 0.0067.
    const double se = std::sqrt(chanceCards * odds[r] * (1 - odds[r]) / o.packs);
    EXPECT_NEAR(observedMean, expectedMean, 4.5 * se + 1e-9) << "rarity " << r;
  }
  for (size_t r = 0; r < 4; ++r) {
    // Also avoids dividing by zero for a rarity the pack never gives, such as rares in type 0.
    if (o.cardsOfRarity[r] < 300) continue;
    const auto expected = BorderOddsOf(row, static_cast<ERarity>(r));
    for (size_t b = 0; b < 6; ++b) {
      const double n = o.cardsOfRarity[r];
      // A border expected at 0 gets almost no tolerance, so a single FullArt in type 0 would fail.
      EXPECT_TRUE(WithinErrors(o.borders[r][b] / n, expected[b], n)) << "rarity " << r << " border " << b << ": "
                                                                    << o.borders[r][b] / n << " vs " << expected[b];
      EXPECT_TRUE(WithinErrors(o.traderBorders[r][b] / n, expected[b], n)) << "trader rarity " << r << " border " << b;
    }
  }
  const double meanFoils = o.foils / o.packs;
  // Measured from the packs instead of derived, because one foil changes the chance of the next
  // and the cards are not independent. The lower bound covers premium packs, where all have seven
  // foils and the variance is 0.
  const double variance = std::max(o.foilsSquared / o.packs - meanFoils * meanFoils, 1e-12);
  EXPECT_NEAR(meanFoils, ExpectedFoilsPerPack(row, premium, boost), 4.5 * std::sqrt(variance / o.packs) + 1e-9);
  // The trader's rate is compared with the plain foil chance even when the run had a boost.
  EXPECT_TRUE(WithinErrors(double(o.traderFoils) / o.cards, std::min(1.0, row.foil / 100.0), o.cards));
}

TEST(ShopPackRoll, ObservedRatesMatchTheTableForEveryPackType) {
  // With a fixed seed the run repeats exactly. All rows draw from the same world in turn, so a new
  // row or another pack count also shifts the random numbers of the types after it.
  CardsWorld g(20261223);
  for (const auto& [packType, row] : kTable) ExpectRates(packType, row, false, 0, Roll(packType, false, 0, 4000));
  for (int packType = 101; packType <= 104; ++packType)
    ExpectRates(packType, PremiumRow(packType), true, 0, Roll(packType, true, 0, 1500));
  ExpectRates(6, kTable.at(6), false, 15, Roll(6, false, 15, 4000));
}

// ---- crediting

TEST(ShopPackRoll, CreditingCountsNewCardsFameAndSeasonPoints) {
  CardsWorld g;
  CPlayerData::AddCard(EMonsterType::x0B, ECardBorderType::Silver, false, 1);  // owned before the pack
  ShopPackRoll roll;
  // Filled by hand instead of rolled, so that the fame is known. The three lists run in parallel
  // and must have the same length.
  roll.m_RolledMonsterTypeList = {EMonsterType::x0A, EMonsterType::x0A, EMonsterType::x0D, EMonsterType::x0B};
  roll.m_RolledBorderTypeList = {ECardBorderType::Base, ECardBorderType::Base, ECardBorderType::FullArt,
                                 ECardBorderType::Silver};
  roll.m_RolledIsFoilList = {false, false, true, false};
  roll.CreditRolledCards();

  // x0A Base: 1 (new: +2, points 0/300 + 11); again: 1, not new (points 1); x0D FullArt foil: 3562, new
  // (points 11 + 11 + 5 + 10); x0B Silver: 20, owned before (points 0 + 1 + 2).
  EXPECT_EQ(roll.m_RolledFameList, (std::vector<int>{3, 1, 3564, 20}));
  // The second x0A is not new although both came from this pack, so each card has to be added
  // before the next one is judged.
  EXPECT_EQ(roll.m_IsNewlList, (std::vector<bool>{true, false, true, false}));
  // The bonus of 2 for a new card shows in the per-card list above but not in this total.
  EXPECT_EQ(roll.m_TotalFameGet, 1 + 1 + 3562 + 20);
  EXPECT_EQ(CPlayerData::S().m_GlobalPointCached, 11 + 1 + 37 + 3);
  EXPECT_EQ(CPlayerData::GetCardAmount(EMonsterType::x0A, ECardBorderType::Base, false), 2);
  EXPECT_EQ(CPlayerData::GetCardAmount(EMonsterType::x0D, ECardBorderType::FullArt, true), 1);
  EXPECT_EQ(CPlayerData::GetCardAmount(EMonsterType::x0B, ECardBorderType::Silver, false), 2);
}

TEST(ShopPackRoll, AMultiPackCreditsThirtyFiveCardsAndTradesTheLastSeven) {
  CardsWorld g;
  ShopPackRoll roll;
  roll.m_PackTypeIndex = 5;
  roll.ClearRollList();
  // Passing false appends the player's cards, 5 × 7 = 35, while the trader's lists are replaced by
  // each pack.
  for (int i = 0; i < 5; ++i) roll.GetPackContent(false, false, 0);
  ASSERT_EQ(roll.m_RolledMonsterTypeList.size(), 35u);
  EXPECT_EQ(roll.m_TraderMonsterTypeList.size(), 7u);
  EXPECT_EQ(roll.m_TraderBorderTypeList.size(), 7u);
  roll.CreditRolledCards();
  ASSERT_EQ(roll.m_RolledFameList.size(), 35u);
  int total = 0, owned = 0;
  for (size_t i = 0; i < 35; ++i) {
    const int fame = CardKind::GetCardFameAmount(roll.m_RolledMonsterTypeList[i], roll.m_RolledBorderTypeList[i],
                                                 roll.m_RolledIsFoilList[i]);
    total += fame;
    EXPECT_EQ(roll.m_RolledFameList[i], fame + (roll.m_IsNewlList[i] ? 2 : 0));
  }
  // Each entry counts copies, so the sum is 35 however many duplicates were rolled; the fresh
  // world owned nothing before.
  for (const int count : CPlayerData::S().m_CardCollectedList) owned += count;
  EXPECT_EQ(roll.m_TotalFameGet, total);
  EXPECT_EQ(owned, 35);

  // The next single pack starts a fresh fame total.
  roll.GetPackContent(true, false, 0);
  EXPECT_EQ(roll.m_RolledMonsterTypeList.size(), 7u);
  EXPECT_EQ(roll.m_TotalFameGet, 0);
  EXPECT_TRUE(roll.m_RolledFameList.empty());
}

}  // namespace
