/*
 * Runs the album screen through its own press methods and reads the results back from its texts,
 * page indices, object states and player data. The screen, picker and cards are wired by hand onto
 * bare objects, so the checks reach logic rather than layout. Page turns and queued events need
 * world time to pass, which is why the two helpers below press or queue first and then run frames.
 * Card ownership lives in player data, so a test adds cards before the opening that should show
 * them.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/cards/CardUI.h"
#include "game/collection/CollectionScreen.h"
#include "game/collection/CollectionSortingScreen.h"
#include "game/core/CEventManager.h"
#include "game/core/GameInstance.h"
#include "game/core/events/CardEvents.h"
#include "tests/game/cards/CardsWorld.h"

namespace {

using M = EMonsterType;
using B = ECardBorderType;

// The album on the real catalogue, with its texts, both page sides, the detail view and the picker.
class Album : public ::testing::Test {
 protected:
  // The picker gets its own root beside the album's, and both the detail view and the picker group
  // start inactive, so a later active state must come from a press. One frame runs after the
  // wiring and before the first test step.
  Album() {
    engine::GameObject& root = g.world.CreateObject("Album");
    album = &root.AddComponent<CollectionScreen>();
    album->m_ScreenGroup = &g.world.CreateObject("Screen", &root);
    album->m_PageText = &g.world.CreateObject("Page", &root).AddComponent<engine::Text>();
    album->m_CollectedText = &g.world.CreateObject("Collected", &root).AddComponent<engine::Text>();
    album->m_CardTypeText = &g.world.CreateObject("Type", &root).AddComponent<engine::Text>();
    album->m_ViewCardScreenGroup = &g.world.CreateObject("View", &root);
    album->m_ViewCardScreenGroup->SetActive(false);
    for (size_t s = 0; s < CollectionScreen::kSlots; ++s) {
      album->m_CardList1[s] = &g.world.CreateObject("A", &root).AddComponent<CardUI>();
      album->m_CardList2[s] = &g.world.CreateObject("B", &root).AddComponent<CardUI>();
      album->m_CardCountTextList1[s] = &g.world.CreateObject("CA", &root).AddComponent<engine::Text>();
      album->m_CardCountTextList2[s] = &g.world.CreateObject("CB", &root).AddComponent<engine::Text>();
    }
    engine::GameObject& pickerRoot = g.world.CreateObject("Picker");
    picker = &pickerRoot.AddComponent<CollectionSortingScreen>();
    picker->m_ScreenGrp = &g.world.CreateObject("Group", &pickerRoot);
    picker->m_ScreenGrp->SetActive(false);
    album->m_CollectionSortingScreen = picker;
    g.Frame();
    pages = InventoryBase::Catalogue().ShownCount();
  }

  // Takes the button as a member pointer, so step tables can list buttons as data. The 0.6 s
  // outlasts the page turn; without it the next press would be ignored.
  void Turn(void (CollectionScreen::*press)()) {
    (album->*press)();
    g.Seconds(0.6);
  }
  // The event reaches the album on the next frame, so a check made straight after queueing would
  // still see the old state.
  void Back() {
    CEventManager::Queue<CEventPlayer_OnPressBackButton>(false);
    g.Frame();
  }

  CardsWorld g;
  CollectionScreen* album = nullptr;
  CollectionSortingScreen* picker = nullptr;
  // One page per shown monster; a page holds that monster's twelve card kinds.
  int pages = 0;
};

TEST_F(Album, HasAPagePerShownMonsterAndCountsProgress) {
  album->OpenScreen();
  EXPECT_EQ(album->m_MaxPage, pages);
  EXPECT_EQ(album->m_PageText->text(), "1/" + std::to_string(pages));
  // The total counts kinds, not copies: twelve for each page. Three copies of one kind therefore
  // move the progress from 0 to 1, while the slot's own text shows X3.
  const std::string total = std::to_string(12 * pages);
  EXPECT_EQ(album->m_CollectedText->text(), "Collection 0 / " + total + " (0.0%)");
  CPlayerData::AddCard(M::x0A, B::Base, false, 3);
  album->CloseScreen();
  album->OpenScreen();
  char percent[16];
  // Built from the catalogue size so the test survives added monsters. With 100 pages it would be
  // 100 / 1200 = 0.083, printed as 0.1.
  std::snprintf(percent, sizeof percent, "%.1f", 100.0 / (12.0 * pages));
  EXPECT_EQ(album->m_CollectedText->text(), "Collection 1 / " + total + " (" + percent + "%)");
  EXPECT_EQ(album->m_CardCountTextList1[0]->text(), "X3");
  EXPECT_EQ(album->m_CardCountTextList1[1]->text(), "");
}

TEST_F(Album, TurnsOneAndTenPagesWithinTheBook) {
  album->OpenScreen();
  struct Step {
    void (CollectionScreen::*press)();
    int page;
  };
  // Each step starts where the one before it ended: 1, 1, 2, 12, 11, 1, 11, 1. The first two
  // presses check that page 1 holds against going back by one and by ten.
  const Step steps[] = {{&CollectionScreen::OnPressPrevious, 1},     {&CollectionScreen::OnPressPreviousTen, 1},
                        {&CollectionScreen::OnPressNext, 2},         {&CollectionScreen::OnPressNextTen, 12},
                        {&CollectionScreen::OnPressPrevious, 11},    {&CollectionScreen::OnPressPreviousTen, 1},
                        {&CollectionScreen::OnPressNextTen, 11},     {&CollectionScreen::OnPressPreviousTen, 1}};
  for (const Step& step : steps) {
    Turn(step.press);
    EXPECT_EQ(album->GetCurrentPageIndex(), step.page);
  }
  // Setting the index directly saves six turns. Ten back from page 7 would be below the book, so
  // the result stops at 1 instead of the press being ignored.
  album->m_CurrentIndex = 7;
  Turn(&CollectionScreen::OnPressPreviousTen);
  EXPECT_EQ(album->GetCurrentPageIndex(), 1);
  // Ten forward from three pages before the end stops at the last page, and one more press stays
  // there.
  album->m_CurrentIndex = pages - 3;
  Turn(&CollectionScreen::OnPressNextTen);
  EXPECT_EQ(album->GetCurrentPageIndex(), pages);
  Turn(&CollectionScreen::OnPressNext);
  EXPECT_EQ(album->GetCurrentPageIndex(), pages);
  // In the default order a monster's indices start at twelve times its number, so page 1 starts at
  // 12 and the last page at 12 * pages.
  EXPECT_EQ(album->PageIndices().front(), 12 * pages);
}

TEST_F(Album, ButtonsWaitForTheTurnToEnd) {
  album->OpenScreen();
  album->OnPressNext();
  // Pressed while the first turn still runs, so it is dropped and not stored: the page stays 2,
  // and after the wait one press gives 3, not 4.
  album->OnPressNext();
  EXPECT_EQ(album->GetCurrentPageIndex(), 2);
  EXPECT_EQ(album->m_CurrentFlipPageIndex, 1);
  g.Seconds(0.6);
  album->OnPressNext();
  EXPECT_EQ(album->GetCurrentPageIndex(), 3);
}

TEST_F(Album, OnlyOwnedCardsOpenTheDetailView) {
  // Just one kind of the monster is owned, so slot 0 on the same page, its plain Base card, must
  // refuse to open.
  CPlayerData::AddCard(M::x0A, B::FirstEdition, true, 1);
  album->OpenScreen();
  album->OnPressViewCard(0);
  EXPECT_FALSE(album->m_ViewCardScreenGroup->activeSelf());
  album->OnPressViewCard(7);  // x0A, First Edition, foil
  EXPECT_TRUE(album->m_ViewCardScreenGroup->activeSelf());
  EXPECT_EQ(album->m_CardTypeText->text(), CPlayerData::GetFullCardTypeName(M::x0A, B::FirstEdition, true));
}

TEST_F(Album, SortOrderIsKeptPerAlbumAndStartsOnPageOne) {
  // An index other than 0 shows that the choice goes to this album's entry and leaves the first
  // album's entry alone.
  album->m_CollectionAlbumIndex = 2;
  CPlayerData::AddCard(M::x1A, B::Gold, false, 5);
  album->OpenScreen();
  // Leaves page 1 first, as the return to it after sorting would otherwise prove nothing.
  Turn(&CollectionScreen::OnPressNext);
  album->OnPressOpenSortingScreen();
  EXPECT_TRUE(picker->IsShown());
  picker->OnPressButton(static_cast<int>(ECollectionSortingType::Amount));
  EXPECT_FALSE(picker->IsShown());
  EXPECT_EQ(album->GetCurrentPageIndex(), 1);
  EXPECT_EQ(album->PageIndices().front(), CPlayerData::GetCardIndex(M::x1A, B::Gold, false));
  EXPECT_EQ(CPlayerData::S().m_CollectionSortingMethodIndexList[2], 1);
  EXPECT_EQ(CPlayerData::S().m_CollectionSortingMethodIndexList[0], 0);
  album->CloseScreen();
  // Overwrites the screen's own copy, so Amount can come back from the stored list alone.
  album->m_SortingType = ECollectionSortingType::Default;
  album->OpenScreen();
  EXPECT_EQ(album->m_SortingType, ECollectionSortingType::Amount) << "read back from player data on opening";
}

TEST_F(Album, OpensOnTheFirstOwnedCardsPage) {
  CPlayerData::AddCard(M::x2A, B::Base, false, 1);  // monster 9: page 9
  // No card of the eight pages before it is owned, so the search has to pass all of them.
  album->OpenScreenToFirstAvailableCard();
  EXPECT_EQ(album->GetCurrentPageIndex(), 9);
}

TEST_F(Album, BackKeyClosesPickerThenViewThenAlbum) {
  CPlayerData::AddCard(M::x0A, B::Base, false, 1);
  album->OpenScreen();
  EXPECT_FALSE(GameInstance::S().m_CanDragMainMenuSlider);
  // Opens the view and then the picker on top, giving three layers. Each back press closes just
  // the topmost one.
  album->OnPressViewCard(0);
  album->OnPressOpenSortingScreen();
  Back();
  EXPECT_FALSE(picker->IsShown());
  EXPECT_TRUE(album->m_ViewCardScreenGroup->activeSelf());
  Back();
  EXPECT_FALSE(album->m_ViewCardScreenGroup->activeSelf());
  EXPECT_TRUE(album->m_IsScreenOpen);
  CEventManager::Queue<CEventPlayer_OnPressBackButton>(true);  // at the main menu the album is not asked
  g.Frame();
  EXPECT_TRUE(album->m_IsScreenOpen);
  Back();
  EXPECT_FALSE(album->m_IsScreenOpen);
  EXPECT_TRUE(GameInstance::S().m_CanDragMainMenuSlider);
}

}  // namespace
