#include <gtest/gtest.h>

#include "game/collection/CollectionSortOrder.h"
#include "tests/game/cards/CardsWorld.h"

namespace {

using M = EMonsterType;
using B = ECardBorderType;
using S = ECollectionSortingType;

int Index(M m, B b, bool foil) { return CPlayerData::GetCardIndex(m, b, foil); }

// Three monsters (Rare, Common, Legendary) with a few cards owned: one Rare Base twice, one Common Gold foil
// three times, one Legendary FullArt once and one Common Base twice (ties with the Rare Base).
class SortOrder : public ::testing::Test {
 protected:
  SortOrder() {
    CardsWorld::UseCatalogue({ERarity::Rare, ERarity::Common, ERarity::Legendary});
    CPlayerData::AddCard(M::x0A, B::Base, false, 2);
    CPlayerData::AddCard(M::x0B, B::Gold, true, 3);
    CPlayerData::AddCard(M::x0C, B::FullArt, false, 1);
    CPlayerData::AddCard(M::x0B, B::Base, false, 2);
  }
  CardsWorld g;
};

TEST_F(SortOrder, EveryOrderHoldsEachKindOnce) {
  for (const S order : {S::Default, S::Amount, S::Fame, S::Type, S::Rarity}) {
    std::vector<int> sorted = CollectionSortOrder::Build(order, 3);
    ASSERT_EQ(sorted.size(), 36u) << static_cast<int>(order);
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 36; ++i) EXPECT_EQ(sorted[static_cast<size_t>(i)], 12 + i) << static_cast<int>(order);
  }
}

TEST_F(SortOrder, OrdersAsTheAlbumShowsThem) {
  struct Case {
    S order;
    std::vector<int> head;
  };
  const int rareBase = Index(M::x0A, B::Base, false);
  const int commonGoldFoil = Index(M::x0B, B::Gold, true);
  const int commonBase = Index(M::x0B, B::Base, false);
  const int legendFullArt = Index(M::x0C, B::FullArt, false);
  const std::vector<Case> cases = {
      {S::Default, {12, 13, 14, 15}},
      // descending by count; the two cards held twice keep their default order
      {S::Amount, {commonGoldFoil, rareBase, commonBase, legendFullArt, 13}},
      {S::Type, {Index(M::x0A, B::Base, false), Index(M::x0B, B::Base, false), Index(M::x0C, B::Base, false),
                 Index(M::x0A, B::FirstEdition, false)}},
      // the Common monster's twelve kinds, then the Rare's, then the Legendary's
      {S::Rarity, {24, 25}},
  };
  for (const Case& c : cases) {
    const std::vector<int> sorted = CollectionSortOrder::Build(c.order, 3);
    EXPECT_EQ(std::vector<int>(sorted.begin(), sorted.begin() + static_cast<long>(c.head.size())), c.head)
        << static_cast<int>(c.order);
  }
  const std::vector<int> rarity = CollectionSortOrder::Build(S::Rarity, 3);
  EXPECT_EQ(rarity[12], 12);
  EXPECT_EQ(rarity[24], 36);
}

TEST_F(SortOrder, FameSinksUnownedCardsBelowEveryOwnedOne) {
  const std::vector<int> sorted = CollectionSortOrder::Build(S::Fame, 3);
  const auto fame = [](int index) {
    return CPlayerData::GetCardAmountByIndex(index) > 0
               ? CPlayerData::GetCardFameAmount(CPlayerData::MonsterOfIndex(index), CPlayerData::BorderOfIndex(index),
                                                CPlayerData::FoilOfIndex(index))
               : 0;
  };
  for (size_t i = 0; i < 4; ++i) EXPECT_GT(CPlayerData::GetCardAmountByIndex(sorted[i]), 0) << i;
  for (size_t i = 1; i < 4; ++i) EXPECT_GE(fame(sorted[i - 1]), fame(sorted[i]));
  // an unowned Legendary foil is worth much, but counts 0 and keeps its default place among the unowned
  const int unownedLegendFoil = Index(M::x0C, B::FullArt, true);
  const auto at = std::find(sorted.begin(), sorted.end(), unownedLegendFoil) - sorted.begin();
  EXPECT_GT(at, 3);
  for (size_t i = 5; i < sorted.size(); ++i) EXPECT_LT(sorted[i - 1], sorted[i]) << "unowned stay in default order";
}

TEST_F(SortOrder, NoMonstersNoPages) { EXPECT_TRUE(CollectionSortOrder::Build(S::Amount, 0).empty()); }

}  // namespace
