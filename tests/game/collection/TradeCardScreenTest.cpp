/*
 * Plays card trades between a player's hand and a trader's seven cards and checks the tabled fame,
 * the bubbles, the result and the cards owned afterwards. A test deals both sides, throws or adds
 * cards, presses deal and lets 1.1 s pass for the trader's decision. With the trader already
 * agreed, a deal press finishes the trade at once; otherwise it starts or awaits a decision. Most
 * tests use a bare screen without card objects, and the last one builds the whole table to check
 * what stays visible.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/collection/TradeCardScreen.h"
#include "game/collection/TradeCardUI.h"
#include "game/scene/collection/TradeTableBuilder.h"
#include "game/core/GameInstance.h"
#include "tests/game/cards/CardsWorld.h"

namespace {

using M = EMonsterType;
using B = ECardBorderType;

// A trade screen with its bubbles, result arrows and change text; the player's hand and the trader's seven
// cards are set per test.
class Trade : public ::testing::Test {
 protected:
  Trade() {
    engine::GameObject& root = g.world.CreateObject("Trade");
    screen = &root.AddComponent<TradeCardScreen>();
    // The tests tell the bubbles apart by position: 0 is a refusal, 1 an acceptance and 3 means
    // that the trader has no more cards.
    for (int i = 0; i < 4; ++i) screen->m_DialogueList.push_back(&g.world.CreateObject("Bubble", &root));
    screen->m_EarningUpImage = &g.world.CreateObject("Up", &root);
    screen->m_EarningDownImage = &g.world.CreateObject("Down", &root);
    screen->m_FameChangeText = &g.world.CreateObject("Change", &root).AddComponent<engine::Text>();
    g.Frame();
  }

  // Fills the fixture's lists, adds one copy of each hand card to player data and opens the
  // screen. The copies matter because a finished trade takes the given card from player data. Both
  // sides must be set before opening, since the trader tables a first card at that moment.
  void Deal(std::vector<M> hand, std::vector<B> handBorders, std::vector<M> trader, std::vector<B> traderBorders) {
    handMonsters = std::move(hand);
    handBorder = std::move(handBorders);
    // Sized from the member, because the parameter has just been moved from.
    handFoil.assign(handMonsters.size(), false);
    traderMonsters = std::move(trader);
    traderBorder = std::move(traderBorders);
    traderFoil.assign(traderMonsters.size(), false);
    for (size_t i = 0; i < handMonsters.size(); ++i) CPlayerData::AddCard(handMonsters[i], handBorder[i], false, 1);
    screen->SetPlayerCardData(handMonsters, handBorder, handFoil);
    screen->SetTraderCardData(traderMonsters, traderBorder, traderFoil);
    screen->OpenScreen();
  }
  // Seven trader cards of one kind.
  void DealAgainstSeven(std::vector<M> hand, std::vector<B> borders, M trader, B traderKind) {
    // With seven equal cards the outcome does not depend on which one the trader tables.
    Deal(std::move(hand), std::move(borders), std::vector<M>(7, trader), std::vector<B>(7, traderKind));
  }
  bool Bubble(int i) const { return screen->m_DialogueList[static_cast<size_t>(i)]->activeSelf(); }
  // Non-foil fame, matching the foil lists that Deal fills with false.
  static int Fame(M m, B b) { return CPlayerData::GetCardFameAmount(m, b, false); }

  CardsWorld g;
  TradeCardScreen* screen = nullptr;
  std::vector<M> handMonsters, traderMonsters;
  std::vector<B> handBorder, traderBorder;
  std::vector<bool> handFoil, traderFoil;
};

TEST_F(Trade, ToleranceFactorByTabledFame) {
  // The pairs sit on both sides of each bound, which shows where equality falls: 49 still gives
  // 0.65 but 50 gives 0.55, while 500 belongs to the lower range and 501 starts the next.
  const std::pair<int, float> cases[] = {{0, 0.65f},   {49, 0.65f},  {50, 0.55f},   {99, 0.55f},  {100, 0.5f},
                                         {500, 0.5f},  {501, 0.45f}, {1000, 0.45f}, {1001, 0.4f}, {2000, 0.4f},
                                         {2001, 0.35f}, {3000, 0.35f}, {3001, 0.25f}};
  for (const auto& [fame, factor] : cases) EXPECT_EQ(TradeCardScreen::ToleranceFactor(fame), factor) << fame;
}

TEST_F(Trade, NeedleShowsWhoGains) {
  struct Case {
    int fromPack, player, trader;
    float target;
  };
  // 0.5 is balance, 1 means the player gains most and 0 means the trader does. With nothing
  // offered, the pack's fame sets the scale: against 400, a trader's 50 gives 0.75 and 100 reaches
  // 1.0, where 300 stays too. With 100 offered against 1, the needle sits at 0.005, half of 1/100.
  // The last two rows have a pack of 0, which must not lead to a division by zero.
  for (const Case& c : {Case{400, 100, 100, 0.5f}, Case{400, 0, 100, 1.0f}, Case{400, 0, 300, 1.0f},
                        Case{400, 0, 50, 0.75f}, Case{400, 100, 0, 0.0f}, Case{400, 100, 1, 0.005f},
                        Case{0, 0, 0, 0.5f}, Case{0, 0, 5, 1.0f}}) {
    // The totals are written directly, so the needle is tested without any cards on the table.
    screen->m_TotalFameFromPack = c.fromPack;
    screen->m_TotalFamePlayer = c.player;
    screen->m_TotalFameTrader = c.trader;
    EXPECT_NEAR(screen->NeedleTarget(), c.target, 1e-6f) << c.fromPack << " " << c.player << " " << c.trader;
  }
}

TEST_F(Trade, ATradeMovesOneCopyEachWayAndShowsTheIncomeChange) {
  CPlayerData::S().m_HasFinishedTutorial = true;
  // The Gold card is dealt first, so index 0 throws it. The x0A left in the hand makes the final
  // count of that card 2: one kept and one received.
  DealAgainstSeven({M::x0D, M::x0A}, {B::Gold, B::Base}, M::x0A, B::Base);
  ASSERT_EQ(screen->m_TraderTradedIndexList.size(), 1u) << "the trader tables a first card on opening";
  screen->OnPressTradeCard(0);  // a Legendary Gold for a Common: the trader gains, and accepts
  // Longer than the trader's thinking time; the answer is absent until it has passed.
  g.Seconds(1.1);
  EXPECT_TRUE(Bubble(1));
  EXPECT_TRUE(screen->m_TraderReady);
  screen->OnPressDeal();
  ASSERT_TRUE(screen->m_IsShowingResult);
  EXPECT_EQ(CPlayerData::GetCardAmount(M::x0D, B::Gold, false), 0);
  EXPECT_EQ(CPlayerData::GetCardAmount(M::x0A, B::Base, false), 2);
  // The shown change is the income received minus the income given. Here it is negative, so the
  // text carries a minus sign before the currency sign and the down arrow shows.
  const int loss = Fame(M::x0D, B::Gold) - Fame(M::x0A, B::Base);
  ASSERT_GT(loss, 0);
  EXPECT_EQ(screen->m_FameChangeText->text(), "-$" + std::to_string(loss) + "/min");
  EXPECT_TRUE(screen->m_EarningDownImage->activeSelf());
  EXPECT_FALSE(screen->m_EarningUpImage->activeSelf());
  screen->OnPressDeal();
  EXPECT_EQ(CPlayerData::GetCardAmount(M::x0A, B::Base, false), 2) << "one deal per trade";
}

TEST_F(Trade, AnEvenTradeShowsPlusZero) {
  CPlayerData::S().m_HasFinishedTutorial = true;
  // The same card goes both ways, so the difference is exactly 0. Zero counts as a gain for
  // display, with a plus sign and the up arrow, and the owned count stays at 1.
  DealAgainstSeven({M::x0B}, {B::Silver}, M::x0B, B::Silver);
  screen->OnPressTradeCard(0);
  screen->OnPressDeal();  // ignored: the trader is still deciding
  g.Seconds(1.1);
  screen->OnPressDeal();
  ASSERT_TRUE(screen->m_IsShowingResult);
  EXPECT_EQ(screen->m_FameChangeText->text(), "+$0/min");
  EXPECT_TRUE(screen->m_EarningUpImage->activeSelf());
  EXPECT_EQ(CPlayerData::GetCardAmount(M::x0B, B::Silver, false), 1);
}

TEST_F(Trade, NothingOfferedIsRefusedAndStaysRefused) {
  CPlayerData::S().m_HasFinishedTutorial = true;
  DealAgainstSeven({M::x0A}, {B::Base}, M::x0D, B::FullArt);
  // Agreeing with no card thrown makes the trader decide on an empty offer.
  screen->OnPressDeal();
  g.Seconds(1.1);
  EXPECT_TRUE(Bubble(0));
  // This flag keeps the refusal standing whatever the fame total says; throwing a card clears it,
  // as a later test checks.
  EXPECT_TRUE(screen->m_TraderWantMoreCard);
  screen->m_TotalFamePlayer = 100000;  // even a huge offer is refused until a card is thrown
  screen->OnPressDeal();
  g.Seconds(1.1);
  EXPECT_TRUE(Bubble(0));
  EXPECT_FALSE(screen->m_IsShowingResult);
}

TEST_F(Trade, DuringTheTutorialEveryOfferIsAccepted) {
  CPlayerData::S().m_HasFinishedTutorial = false;
  // The same lopsided deal that is refused once the tutorial is finished. Here a single deal press
  // is enough: the trader decides and the trade completes by itself, without a second press.
  DealAgainstSeven({M::x0A}, {B::Base}, M::x0D, B::FullArt);
  screen->OnPressDeal();
  EXPECT_TRUE(screen->m_TraderDeciding);
  g.Seconds(1.1);
  EXPECT_TRUE(screen->m_IsShowingResult);
  EXPECT_EQ(CPlayerData::GetCardAmount(M::x0D, B::FullArt, false), 1);
}

TEST_F(Trade, ThrowingACardClearsThePlayersAgreement) {
  CPlayerData::S().m_HasFinishedTutorial = true;
  DealAgainstSeven({M::x0A, M::x0A}, {B::Base, B::Base}, M::x0D, B::FullArt);
  screen->OnPressDeal();
  EXPECT_TRUE(screen->m_PlayerReady);
  // Lets the refusal arrive first, so the throw has both the player's agreement and the trader's
  // demand for more to clear. The throw also starts a new decision about the changed offer.
  g.Seconds(1.1);
  screen->OnPressTradeCard(1);
  EXPECT_FALSE(screen->m_PlayerReady);
  EXPECT_FALSE(screen->m_TraderWantMoreCard);
  EXPECT_TRUE(screen->m_TraderDeciding);
}

TEST_F(Trade, WithAllSevenTabledTheTraderHasNoMore) {
  CPlayerData::S().m_HasFinishedTutorial = true;
  // Seven different monsters, so that a card tabled twice in place of another would show in the
  // fame sum.
  Deal({M::x0A}, {B::Base}, {M::x0A, M::x0B, M::x0C, M::x0D, M::x1A, M::x1B, M::x1C},
       std::vector<B>(7, B::Base));
  // Six presses and not seven, because opening has already tabled one card.
  for (int i = 0; i < 6; ++i) screen->OnPressAddCard();
  ASSERT_EQ(screen->m_TraderTradedIndexList.size(), 7u);
  const int tabled = screen->m_TotalFameTrader;
  int sum = 0;
  for (const int fame : screen->m_TraderFameList) sum += fame;
  EXPECT_EQ(tabled, sum) << "each card tabled once";
  // With nothing left to add, the press changes the bubble but not the total.
  screen->OnPressAddCard();
  EXPECT_TRUE(Bubble(3));
  EXPECT_EQ(screen->m_TotalFameTrader, tabled);
}

TEST_F(Trade, AMultiPackHandOfThirtyFiveCanBeTraded) {
  CPlayerData::S().m_HasFinishedTutorial = true;
  // A hand larger than one pack checks that counts and indices follow the dealt size. Index 34 is
  // the last of the 35 cards, and throwing it leaves 34 in the hand.
  DealAgainstSeven(std::vector<M>(35, M::x0D), std::vector<B>(35, B::Base), M::x0A, B::Base);
  EXPECT_EQ(screen->m_PlayerCardCount, 35);
  screen->OnPressTradeCard(34);
  EXPECT_EQ(screen->m_PlayerTradedIndexList, std::vector<int>{34});
  EXPECT_EQ(screen->m_PlayerCardCountSet, 34);
}

TEST_F(Trade, ClosingReportsTheFinishedCardsAndResetsTheBoard) {
  CPlayerData::S().m_HasFinishedTutorial = true;
  DealAgainstSeven({M::x0A}, {B::Base}, M::x0D, B::FullArt);
  // The throw starts a decision that is still pending when the screen closes.
  screen->OnPressTradeCard(0);
  screen->CloseScreen();
  EXPECT_FALSE(screen->IsScreenOpen());
  EXPECT_TRUE(GameInstance::S().m_CanDragMainMenuSlider);
  EXPECT_TRUE(screen->m_PlayerTradedIndexList.empty());
  EXPECT_EQ(screen->m_TotalFamePlayer, 0);
  EXPECT_FLOAT_EQ(screen->m_GoodDealBarPercentTarget, 0.5f);
  // Waits past the moment the decision would have fallen due. The count of 1 then shows that the
  // card thrown but not traded still belongs to the player.
  g.Seconds(1.1);
  EXPECT_FALSE(screen->m_IsShowingResult) << "a pending decision dies with the board";
  EXPECT_EQ(CPlayerData::GetCardAmount(M::x0A, B::Base, false), 1);
}

// The built table: the cards thrown on the felt leave the screen with it, rather than staying over the shop.
TEST(TradeTable, NoCardOfATradeStaysInSightAfterItCloses) {
  CardsWorld g;
  TradeCardScreen& screen = BuildTradeTable(engine::Canvas::Create(g.world, "TradeCanvas").gameObject());
  g.Frame();
  std::vector<M> hand{M::x0A, M::x0D};
  std::vector<B> borders{B::Base, B::Base};
  std::vector<bool> foil{false, false};
  std::vector<M> trader(7, M::x0A);
  std::vector<B> traderBorders(7, B::Gold);
  std::vector<bool> traderFoil(7, false);
  for (size_t i = 0; i < hand.size(); ++i) CPlayerData::AddCard(hand[i], borders[i], false, 1);
  screen.SetPlayerCardData(hand, borders, foil);
  screen.SetTraderCardData(trader, traderBorders, traderFoil);
  screen.OpenScreen();
  g.Seconds(0.5);
  screen.OnPressTradeCard(0);
  screen.OnPressAddCard();
  g.Seconds(1.0);
  // Counts the cards of both sides that are active together with all their parents, so a card goes
  // out of sight either by itself or with the object it hangs under.
  const auto shown = [&] {
    int n = 0;
    for (const auto* list : {&screen.m_PlayerCardPhysicsList, &screen.m_TraderCardPhysicsList})
      for (const TradeCardUI* card : *list) n += card->gameObject().activeInHierarchy() ? 1 : 0;
    return n;
  };
  EXPECT_EQ(shown(), 2) << "one card of each side lies on the table";
  screen.CloseScreen();
  g.Frame();
  EXPECT_EQ(shown(), 0);
}

}  // namespace
