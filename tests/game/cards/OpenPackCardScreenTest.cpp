/*
 * Plays the granted-pack screen from the outside: a queued event opens it, taps move it on, and
 * the tests read its state number, its rolled lists and the shared player data. A single pack goes
 * from state 0 through a reveal and a dismissal per card to the final spread in state 4, while a
 * multi-pack grant ends up on the grid in state 5. Events and animations need simulated time, so
 * the helpers run frames after each action. The screen acts on taps only while the game counts as
 * online, which the fixture sets first.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/cards/CardUI.h"
#include "game/cards/OpenPackCardScreen.h"
#include "game/core/CEventManager.h"
#include "game/core/GameInstance.h"
#include "game/core/events/CardEvents.h"
#include "game/online/BackendLogin.h"
#include "tests/game/cards/CardsWorld.h"

namespace {

// The granted-pack screen with its faces, its 40-cell grid and the grid's reference points on a canvas.
class GrantedPack : public ::testing::Test {
 protected:
  GrantedPack() {
    GameInstance::S().m_IsOnline = true;
    engine::Canvas& canvas = engine::Canvas::Create(g.world, "Canvas");
    // The component sits on host and the visible part is root, its child. Hiding root therefore
    // leaves the component active and able to receive the next grant.
    engine::GameObject& host = g.world.CreateObject("OpenPack", &canvas.gameObject());
    host.AddComponent<engine::RectTransform>().Stretch();
    engine::GameObject& root = g.world.CreateObject("Screen", &host);
    root.AddComponent<engine::RectTransform>().Stretch();
    engine::GameObject& grid = g.world.CreateObject("Grid", &root);
    engine::GameObject& markers = g.world.CreateObject("Markers", &root);
    for (int i = 0; i < OpenPackCardScreen::kGridCells; ++i) {
      g.world.CreateObject("Cell", &grid).AddComponent<CardUI>();
      g.world.CreateObject("New", &markers);
    }
    // The screen starts hidden, before the component is added, so a screen found open later was
    // opened by a grant.
    root.SetActive(false);
    screen = &host.AddComponent<OpenPackCardScreen>();
    screen->m_ScreenGrp = &root;
    screen->m_MultiOpenAllCardGrp = &grid;
    screen->m_MultiOpenNewCardGrp = &markers;
    screen->m_FameTotalDoubleText = &g.world.CreateObject("Double", &root).AddComponent<engine::Text>();
    // A single pack uses two sets of faces: one for the cards turned over one by one, the other
    // for the spread at the end.
    for (size_t i = 0; i < OpenPackCardScreen::kSinglePackSlots; ++i) {
      screen->m_CardList[i] = &g.world.CreateObject("Stack", &root).AddComponent<CardUI>();
      screen->m_AllEnterCardList[i] = &g.world.CreateObject("Final", &root).AddComponent<CardUI>();
    }
    // The three points span the grid: 800 units across from the first to the second, and 1000 down
    // from the first to the third.
    screen->m_TestPos = &Point(root, {100.0f, 400.0f});
    screen->m_TestPos2 = &Point(root, {900.0f, 400.0f});
    screen->m_TestPosBtm = &Point(root, {100.0f, 1400.0f});
    g.Frame();
  }
  engine::RectTransform& Point(engine::GameObject& parent, engine::Vector2 at) {
    auto& rt = g.world.CreateObject("Point", &parent).AddComponent<engine::RectTransform>();
    // Anchored to the parent's top left corner, where the layout's y axis points up, so the
    // downward distance is negated below. The zero size makes the centre fall exactly on the
    // point.
    rt.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    rt.SetSizeDelta({0.0f, 0.0f});
    rt.SetAnchoredPosition({at.x, -at.y});
    return rt;
  }
  static engine::Vector2 Centre(const engine::RectTransform* rt) {
    const auto box = rt->CanvasRect();
    return {box.x + box.width * 0.5f, box.y + box.height * 0.5f};
  }
  // A canvas point at fractions of the grid's width and height.
  engine::Vector2 GridPoint(float across, float down) const {
    // Positions are interpolated between the markers, so (0.5, 0.5) is 400 units right of and 500
    // below the first one. Fractions below 0 or above 1 give points outside the grid, which the
    // tap test uses.
    const engine::Vector2 a = Centre(screen->m_TestPos), b = Centre(screen->m_TestPos2), c = Centre(screen->m_TestPosBtm);
    return {a.x + (b.x - a.x) * across, a.y + (c.y - a.y) * down};
  }
  void Grant(int packType, bool multi, int amount, int code = BackendLogin::kCustomCallAddCardPackCode) {
    // The event is only queued here and is delivered while the next frame runs, so without that
    // frame the screen would still be closed on return.
    CEventManager::Queue<CEventPlayer_CustomCallAddCardPack>(packType, multi, amount, false, code);
    g.Frame();
  }
  void TapUntilClosed() {
    // The limit of 40 taps ends the loop if the screen never closes, so the test fails on its own
    // checks and does not hang.
    for (int i = 0; i < 40 && screen->IsScreenOpen(); ++i) {
      screen->OnPressButton();
      g.Seconds(0.5);
    }
  }

  CardsWorld g;
  OpenPackCardScreen* screen = nullptr;
};

TEST_F(GrantedPack, TheFirstPackOfTypeOneHoldsThreeCardsAndRevealsThree) {
  Grant(1, false, 1);
  ASSERT_TRUE(screen->IsScreenOpen());
  // The player's first type 1 pack gives one of its four slots to the artifact, which leaves three
  // cards to reveal.
  ASSERT_EQ(screen->RolledCount(), 3);
  screen->OnPressButton();  // tear
  for (int card = 0; card < 3; ++card) {
    // Every card starts from state 1 and takes two taps, so the loop only works if each dismissal
    // returns there.
    EXPECT_EQ(screen->m_State, 1);
    screen->OnPressButton();  // reveal
    screen->OnPressButton();  // dismiss
  }
  EXPECT_EQ(screen->m_State, 4) << "the final spread follows the third card at once";
  g.Seconds(1.0);
  // The spread has four places, and the one without a card must stay hidden.
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(screen->m_AllEnterCardList[i]->gameObject().activeSelf(), i < 3) << i;
  EXPECT_EQ(CPlayerData::S().m_PackOpenCount, 1);
}

TEST_F(GrantedPack, PackCountersCountEachPackOnce) {
  // Ten packs of four cards make 40, exactly the number of grid cells and so the largest grant
  // that fits. All ten count as opened by this one event.
  Grant(3, true, 10);
  EXPECT_EQ(CPlayerData::S().m_PackOpenCount, 10);
  EXPECT_LE(screen->RolledCount(), OpenPackCardScreen::kGridCells);
  TapUntilClosed();
  Grant(5, false, 1);
  // Type 5 is a foil pack and raises the foil counter alone; the other one must stay at 10.
  EXPECT_EQ(CPlayerData::S().m_PackFoilOpenCount, 1);
  EXPECT_EQ(CPlayerData::S().m_PackOpenCount, 10);
}

TEST_F(GrantedPack, GrantsTheGridCannotShowAreRefused) {
  struct Case {
    int packType, amount;
  };
  // Eleven packs would need 44 cells, four more than there are. The rest cover an amount of zero
  // and negative pack types, in both the single and the multi form.
  for (const Case& c : {Case{3, 11}, Case{3, 0}, Case{-1, 1}, Case{-2, 3}}) {
    Grant(c.packType, c.amount > 1 || c.amount == 0, c.amount);
    EXPECT_FALSE(screen->IsScreenOpen()) << c.packType << " x" << c.amount;
  }
  // A refusal has to come before anything is recorded: neither a counter nor the collection may
  // change.
  EXPECT_EQ(CPlayerData::S().m_PackOpenCount, 0);
  EXPECT_EQ(CPlayerData::GetCardCollectedAmount(), 0);
}

TEST_F(GrantedPack, AnotherCommandCodeOpensNothing) {
  Grant(2, false, 1, BackendLogin::kCustomCallAddCardPackCode + 1);
  EXPECT_FALSE(screen->IsScreenOpen());
}

TEST_F(GrantedPack, DuplicatesInOneGrantAreNotNewAndEarnNoPoints) {
  // Packs do not repeat a monster within themselves, so any repeats must come from different
  // packs. Ten packs in one grant give them room to occur.
  Grant(0, true, 10);
  const auto& monsters = screen->m_Roll.m_RolledMonsterTypeList;
  int newCards = 0;
  for (size_t i = 0; i < monsters.size(); ++i) {
    bool seenBefore = false;
    // Two cards are the same only if monster, border and foil all agree. Looking only at earlier
    // cards makes the first copy new and later ones not: A, B, A gives new, new, not new.
    for (size_t j = 0; j < i; ++j)
      seenBefore |= monsters[j] == monsters[i] && screen->m_Roll.m_RolledBorderTypeList[j] ==
                                                      screen->m_Roll.m_RolledBorderTypeList[i] &&
                    screen->m_Roll.m_RolledIsFoilList[j] == screen->m_Roll.m_RolledIsFoilList[i];
    EXPECT_EQ(screen->m_IsNewlList[i], !seenBefore) << i;
    newCards += screen->m_IsNewlList[i];
  }
  // The collection starts empty, so it must grow by exactly the cards marked as new.
  EXPECT_EQ(newCards, CPlayerData::GetCardCollectedAmount());
  EXPECT_GT(CPlayerData::S().m_GlobalPointCached, 0);
}

TEST_F(GrantedPack, FameIsPaidTwiceOnceWhetherOrNotTheButtonIsPressed) {
  for (const bool pressDouble : {false, true}) {
    // Both passes share one player, so the payment is measured as a difference.
    const int before = CPlayerData::S().m_FamePoint;
    Grant(2, true, 2);
    g.Seconds(2.0);
    // The amount is read before closing, once two seconds have let the screen add it up.
    const int fame = screen->m_TotalFameGet;
    ASSERT_GT(fame, 0);
    if (pressDouble) {
      screen->OnPressWatchAd();
      g.Frame(3);
    } else {
      TapUntilClosed();
    }
    EXPECT_FALSE(screen->IsScreenOpen());
    g.Frame(2);
    // A total of 100 must add 200 on either path. Closing by taps pays the same as the button, and
    // neither path may pay a second time.
    EXPECT_EQ(CPlayerData::S().m_FamePoint - before, 2 * fame) << (pressDouble ? "doubled by the button" : "closed");
  }
}

TEST_F(GrantedPack, GridTapsOpenTheCardUnderTheFingerOrActAsATap) {
  Grant(3, true, 2);
  g.Seconds(2.0);
  ASSERT_EQ(screen->m_State, 5);
  // The columns and rows are tuned to the grid as the table shows it: narrower at the edges.
  const std::pair<float, int> columns[] = {{-0.2f, 0}, {0.0f, 0}, {0.05f, 1}, {0.2f, 2}, {0.3f, 3}, {0.45f, 3},
                                           {0.55f, 4}, {0.7f, 5},  {0.8f, 6},  {0.99f, 7}, {1.1f, 7}};
  // A height of 0.02 lies in the first row, so the index equals the column. Widths differ: 0.05 is
  // already column 1, while 0.3 and 0.45 share column 3. Points slightly outside, such as -0.2 and
  // 1.1, still count as the nearest column.
  for (const auto& [across, column] : columns) EXPECT_EQ(screen->GridIndexAt(GridPoint(across, 0.02f)), column) << across;
  const std::pair<float, int> rows[] = {{-0.1f, 0}, {0.05f, 0}, {0.2f, 1}, {0.5f, 2}, {0.8f, 3}, {0.95f, 4}, {1.05f, 4}};
  // With eight columns, row r starts at index 8 * r, so 0.8 down gives row 3 and index 24.
  for (const auto& [down, row] : rows) EXPECT_EQ(screen->GridIndexAt(GridPoint(0.0f, down)), 8 * row) << down;
  for (const auto& outside : {GridPoint(1.2f, 0.5f), GridPoint(-0.3f, 0.5f), GridPoint(0.5f, -0.2f), GridPoint(0.5f, 1.2f)})
    EXPECT_EQ(screen->GridIndexAt(outside), -1);
  screen->OnPressViewCardButtonAt(GridPoint(0.1f, 0.02f));
  EXPECT_EQ(screen->m_CurrentViewCardIndex, 1);
  // With true the view moves to the lower index, from 1 to 0, and the next call wraps round to the
  // last card.
  screen->OnPressViewNextCard(true);
  EXPECT_EQ(screen->m_CurrentViewCardIndex, 0);
  screen->OnPressViewNextCard(true);
  EXPECT_EQ(screen->m_CurrentViewCardIndex, screen->RolledCount() - 1) << "wraps around";
  screen->OnPressViewCardButtonAt(GridPoint(0.0f, 0.99f));  // cell 32: no card, so a tap: it closes
  EXPECT_FALSE(screen->IsScreenOpen());
}

TEST_F(GrantedPack, OfflineTapsDoNotAdvance) {
  Grant(2, false, 1);
  GameInstance::S().m_IsOnline = false;
  screen->OnPressButton();
  // The offline tap is ignored, not stored: once online again, a single tap moves exactly one
  // step, from 0 to 1.
  EXPECT_EQ(screen->m_State, 0);
  GameInstance::S().m_IsOnline = true;
  screen->OnPressButton();
  EXPECT_EQ(screen->m_State, 1);
}

}  // namespace
