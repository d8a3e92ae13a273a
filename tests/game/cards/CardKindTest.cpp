/*
 * Compares the fame value and the English labels of cards with fixed tables. Fame depends on
 * rarity, border and foil; a monster type is first turned into its rarity through the catalogue.
 * Tests that look up monsters or labels create a CardsWorld first, while the table test passes
 * rarities directly and does without one. Values outside the enums have defined fallbacks, which
 * are checked too.
 */
#include <gtest/gtest.h>

#include <array>

#include "game/cards/CardKind.h"
#include "tests/game/cards/CardsWorld.h"

namespace {

// The fame columns and the border names below are matched to this array by position, so the three
// must keep the same order.
constexpr std::array<ECardBorderType, 6> kBorders{ECardBorderType::Base,   ECardBorderType::FirstEdition,
                                                  ECardBorderType::Silver, ECardBorderType::Gold,
                                                  ECardBorderType::EX,     ECardBorderType::FullArt};

struct FameRow {
  ERarity rarity;
  bool foil;
  std::array<int, 6> fame;  // Base .. FullArt
};

// The reference fame table; Rare Gold (30) and Rare EX (52) only come out right in single precision.
constexpr std::array<FameRow, 10> kFameTable{{
    {ERarity::Common, false, {1, 3, 6, 12, 26, 51}},
    {ERarity::Common, true, {10, 30, 60, 120, 260, 510}},
    {ERarity::Rare, false, {10, 15, 20, 30, 52, 89}},
    {ERarity::Rare, true, {78, 116, 155, 232, 403, 690}},
    {ERarity::Epic, false, {80, 94, 108, 132, 180, 258}},
    {ERarity::Epic, true, {350, 411, 472, 578, 788, 1129}},
    {ERarity::Legendary, false, {500, 552, 604, 685, 847, 1096}},
    {ERarity::Legendary, true, {1625, 1794, 1963, 2226, 2753, 3562}},
    {ERarity::SuperLegend, false, {1, 3, 5, 11, 24, 48}},
    {ERarity::SuperLegend, true, {3, 10, 16, 36, 78, 156}},
}};

// Covers all 60 combinations in the table. The message names rarity, border and foil because the
// loops would otherwise hide which entry failed.
TEST(CardKind, FameReproducesTheReferenceTable) {
  for (const FameRow& row : kFameTable)
    for (size_t b = 0; b < kBorders.size(); ++b)
      EXPECT_EQ(CardKind::GetCardFameAmount(row.rarity, kBorders[b], row.foil), row.fame[b])
          << "rarity " << static_cast<int>(row.rarity) << " border " << b << " foil " << row.foil;
}

TEST(CardKind, FameOfAMonsterFollowsItsCatalogueRarity) {
  CardsWorld g;
  // x0A common, x0B rare, x0C epic, x0D legendary, x10DD legendary.
  EXPECT_EQ(CardKind::GetCardFameAmount(EMonsterType::x0A, ECardBorderType::Base, false), 1);
  // The foil value has its own table row and is not a fixed multiple: a common base card goes from
  // 1 to 10, a rare one from 10 to 78.
  EXPECT_EQ(CardKind::GetCardFameAmount(EMonsterType::x0A, ECardBorderType::Base, true), 10);
  EXPECT_EQ(CardKind::GetCardFameAmount(EMonsterType::x0B, ECardBorderType::Gold, false), 30);
  EXPECT_EQ(CardKind::GetCardFameAmount(EMonsterType::x0C, ECardBorderType::Gold, true), 578);
  EXPECT_EQ(CardKind::GetCardFameAmount(EMonsterType::x10DD, ECardBorderType::FullArt, true), 3562);
  // The dimension flag never changes a value.
  EXPECT_EQ(CardKind::GetCardFameAmount(EMonsterType::x0D, ECardBorderType::EX, true, true),
            CardKind::GetCardFameAmount(EMonsterType::x0D, ECardBorderType::EX, true, false));
}

TEST(CardKind, OutOfRangeValuesTakeTheFallbacks) {
  CardsWorld g;
  // An unknown border counts as Base, so the rare row gives 10, or 78 with foil.
  EXPECT_EQ(CardKind::GetCardFameAmount(ERarity::Rare, static_cast<ECardBorderType>(9), false), 10);
  EXPECT_EQ(CardKind::GetCardFameAmount(ERarity::Rare, static_cast<ECardBorderType>(9), true), 78);
  // An unknown rarity takes the SuperLegend row, whose foil base value is 3.
  EXPECT_EQ(CardKind::GetCardFameAmount(static_cast<ERarity>(7), ECardBorderType::Base, true), 3);
  // None gives 0 and not the smallest table value, so it can be told apart from a common card.
  EXPECT_EQ(CardKind::GetCardFameAmount(EMonsterType::None, ECardBorderType::Base, false), 0);
  EXPECT_EQ(CardKind::GetCardBorderName(static_cast<ECardBorderType>(9)), "Basic");
}

TEST(CardKind, EnglishLabels) {
  CardsWorld g;
  // The labels don't follow the enum names: Silver shows as Bronze Edition, Gold as Silver
  // Edition, EX as Gold Edition and FullArt as GX. Only the labels are shifted; the fame columns
  // still go by the enum.
  const std::array<std::string, 6> borderNames{"Basic",       "First Edition", "Bronze Edition",
                                               "Silver Edition", "Gold Edition", "GX"};
  for (size_t b = 0; b < kBorders.size(); ++b) EXPECT_EQ(CardKind::GetCardBorderName(kBorders[b]), borderNames[b]);
  EXPECT_EQ(CardKind::GetRarityName(ERarity::Common), "Common");
  EXPECT_EQ(CardKind::GetRarityName(ERarity::Rare), "Rare");
  EXPECT_EQ(CardKind::GetRarityName(ERarity::Epic), "Super Rare");
  EXPECT_EQ(CardKind::GetRarityName(ERarity::Legendary), "Ultra Rare");
  EXPECT_EQ(CardKind::GetRarityName(ERarity::SuperLegend), "EX Ultra Rare");
  // The full name joins border label, rarity label and, for foil cards only, the word Foil.
  EXPECT_EQ(CardKind::GetFullCardTypeName(EMonsterType::x0D, ECardBorderType::FirstEdition, true),
            "First Edition Ultra Rare Foil");
  // The Gold border gives Silver Edition here as well, so the full name uses the same labels as
  // the single lookups.
  EXPECT_EQ(CardKind::GetFullCardTypeName(EMonsterType::x0C, ECardBorderType::Gold, true),
            "Silver Edition Super Rare Foil");
  EXPECT_EQ(CardKind::GetFullCardTypeName(EMonsterType::x0A, ECardBorderType::FullArt, false), "GX Common");
}

}  // namespace
