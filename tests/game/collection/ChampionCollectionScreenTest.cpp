/*
 * Opens a ChampionCollectionScreen on different champion lists and checks the page text, which
 * slots show a card back, and when a card can be viewed. The fixture builds the two sets of card
 * faces the screen uses: after opening, page one is on m_CardList1, and one step on, page two is
 * on m_CardList2. Champions are added to CPlayerData before OpenScreen.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/cards/CardUI.h"
#include "game/collection/ChampionCollectionScreen.h"
#include "tests/game/cards/CardsWorld.h"

namespace {

using M = EMonsterType;

class Champions : public ::testing::Test {
 protected:
  Champions() {
    engine::GameObject& root = g.world.CreateObject("Champions");
    album = &root.AddComponent<ChampionCollectionScreen>();
    album->m_PageText = &g.world.CreateObject("Page", &root).AddComponent<engine::Text>();
    album->m_ViewCardScreenGroup = &g.world.CreateObject("View", &root);
    // Starts hidden, so the tests can tell whether a press opened it.
    album->m_ViewCardScreenGroup->SetActive(false);
    for (size_t s = 0; s < ChampionCollectionScreen::kSlots; ++s) {
      album->m_CardList1[s] = &Face(root);
      album->m_CardList2[s] = &Face(root);
    }
    g.Frame();
  }
  CardUI& Face(engine::GameObject& root) {
    engine::GameObject& card = g.world.CreateObject("Card", &root);
    CardUI& face = card.AddComponent<CardUI>();
    face.m_CardBack = &g.world.CreateObject("Back", &card);
    face.m_ChampionGrp = &g.world.CreateObject("Champion", &card);
    return face;
  }
  static bool ShowsBack(const CardUI* face) { return face->m_CardBack->activeSelf(); }

  CardsWorld g;
  ChampionCollectionScreen* album = nullptr;
};

TEST_F(Champions, NoChampionsShowOnePageOfBacks) {
  album->OpenScreen();
  EXPECT_EQ(album->m_PageText->text(), "1/1");
  for (const CardUI* face : album->m_CardList1) EXPECT_TRUE(ShowsBack(face));
  // The slot shows a back, so the press must open nothing; with a single page, the next button
  // must stay on index 0.
  album->OnPressViewCard(0);
  EXPECT_FALSE(album->m_ViewCardScreenGroup->activeSelf());
  album->OnPressNext();
  EXPECT_EQ(album->GetCurrentPageIndex(), 0);
}

TEST_F(Champions, ThirteenChampionsFillTwoPagesInEarningOrder) {
  // Twelve copies of one monster take twelve slots, which pushes x0D to the first slot of page
  // two.
  for (int i = 0; i < 12; ++i) CPlayerData::AddChampionCard(M::x0A);
  CPlayerData::AddChampionCard(M::x0D);
  album->OpenScreen();
  EXPECT_EQ(album->m_PageText->text(), "1/2");
  EXPECT_FALSE(ShowsBack(album->m_CardList1[11]));
  EXPECT_TRUE(album->m_CardList1[0]->m_ChampionGrp->activeSelf());
  album->OnPressNext();
  EXPECT_EQ(album->m_PageText->text(), "2/2");
  EXPECT_EQ(album->m_CardList2[0]->m_MonsterData->MonsterType, M::x0D);
  for (size_t s = 1; s < 12; ++s) EXPECT_TRUE(ShowsBack(album->m_CardList2[s])) << s;
  album->OnPressViewCard(1);
  EXPECT_FALSE(album->m_ViewCardScreenGroup->activeSelf());
  g.Seconds(0.6);
  album->OnPressViewCard(0);
  EXPECT_TRUE(album->m_ViewCardScreenGroup->activeSelf());
}

TEST_F(Champions, TwelveChampionsEndWithAnEmptyPageAndReopenOnTheFirst) {
  for (int i = 0; i < 12; ++i) CPlayerData::AddChampionCard(M::x1B);
  album->OpenScreen();
  album->OnPressNext();
  g.Seconds(0.6);
  // A full page is followed by an empty one: 0 champions give 1 page, 12 and 13 both give 2, as n
  // / 12 + 1 does.
  EXPECT_EQ(album->m_PageText->text(), "2/2");
  for (const CardUI* face : album->m_CardList2) EXPECT_TRUE(ShowsBack(face));
  album->CloseScreen();
  album->OpenScreen();
  EXPECT_EQ(album->GetCurrentPageIndex(), 0);
}

TEST_F(Champions, AnEntryThatNamesNoMonsterShowsABack) {
  // Written straight into the list, because AddChampionCard takes a monster type. Entries without
  // a monster keep their slots, so x0B stays in the third.
  CPlayerData::S().m_ChampionCardCollectedList = {0, 9999, static_cast<int>(M::x0B)};
  album->OpenScreen();
  EXPECT_TRUE(ShowsBack(album->m_CardList1[0]));
  EXPECT_TRUE(ShowsBack(album->m_CardList1[1]));
  EXPECT_FALSE(ShowsBack(album->m_CardList1[2]));
}

}  // namespace
