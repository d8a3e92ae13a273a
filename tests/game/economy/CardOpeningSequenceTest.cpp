/*
 * Plays the card pack reveal from opening to taking the cards and checks its states, its roll and
 * the events it sends. The harness feeds pointer input and steps the world a frame at a time, so
 * gestures and timed phases advance together. A single pack goes through tearing, celebration,
 * swiping and a final choice, while a multi-pack deals a grid and goes straight to that choice.
 * Tests wait for simulated seconds between gestures, so those waits are tied to the lengths of the
 * phases.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "engine/core/GameObject.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Text.h"
#include "game/cards/CardOpeningSequence.h"
#include "game/core/events/AllEvents.h"
#include "game/economy/ShopScreen.h"
#include "game/services/TouchManager.h"
#include "tests/game/economy/EconomyWorld.h"

namespace {

// Sums the copies held of every card. The world starts with all counts at 0, so the total equals
// the number of cards credited during the test.
int CollectionTotal() {
  const auto& counts = CPlayerData::S().m_CardCollectedList;
  return std::accumulate(counts.begin(), counts.end(), 0);
}

// A sequence without pictures: the state machine, the roll and the events are all there is to see.
struct Reveal {
  explicit Reveal(EconomyWorld& g) : world(g) {
    engine::Screen::Of(g.world).SetSize(1080, 1920);
    // Called for its effect alone, before the sequence is created and before a finger touches the
    // screen.
    TouchManager::Get();
    seq = &g.world.CreateObject("Reveal").AddComponent<CardOpeningSequence>();
    seq->m_TotalEarningText = &g.world.CreateObject("Fame").AddComponent<engine::Text>();
    g.Frame();
  }

  // A finger from the screen's middle, moved by `delta` pixels (y up) over `frames` frames.
  void Drag(engine::Vector2 delta, int frames, bool release = true) {
    auto& input = engine::Input::Of(world.world);
    const engine::Vector2 from{540, 960};
    input.FeedPointerDown(from);
    world.Frame();
    for (int i = 1; i <= frames; ++i) {
      // Moves in equal steps: -700 pixels over 30 frames is about 23 a frame. The last step lands
      // exactly on the end point, so the release adds no movement of its own.
      input.FeedPointerMove(from + delta * (static_cast<float>(i) / static_cast<float>(frames)));
      world.Frame();
    }
    if (release) Release(from + delta);
  }
  void Release(engine::Vector2 at = {540, 960}) {
    engine::Input::Of(world.world).FeedPointerUp(at);
    world.Frame();
  }
  void Tap() {
    // Press and release share one point but fall in separate frames, so the press is seen before
    // the release and no distance is covered.
    engine::Input::Of(world.world).FeedPointerDown({540, 960});
    world.Frame();
    Release();
  }
  // Tears the pack and waits through the glow and the flip: the first card is on show.
  void OpenToFirstCard() {
    Drag({0, -700}, 30);
    world.Seconds(1.2 + 0.2 + 0.9);
  }

  EconomyWorld& world;
  CardOpeningSequence* seq = nullptr;
};

// Counts the finishing events and keeps visibility changes in order. It must exist before the pack
// is opened, or the first visibility change is missed.
struct Events {
  Events() {
    CEventManager::AddListener<CEventPlayer_OnFinishGetNewCard>(this, &Events::OnFinish);
    CEventManager::AddListener<CEventPlayer_SetCanvasGroupVisibility>(this, &Events::OnVisibility);
    CEventManager::AddListener<CEventPlayer_ShowFinalizeCardOpened>(this, &Events::OnFinal);
  }
  ~Events() {
    CEventManager::RemoveListener<CEventPlayer_OnFinishGetNewCard>(this, &Events::OnFinish);
    CEventManager::RemoveListener<CEventPlayer_SetCanvasGroupVisibility>(this, &Events::OnVisibility);
    CEventManager::RemoveListener<CEventPlayer_ShowFinalizeCardOpened>(this, &Events::OnFinal);
  }
  void OnFinish(const CEventPlayer_OnFinishGetNewCard&) { ++finished; }
  void OnVisibility(const CEventPlayer_SetCanvasGroupVisibility& e) { visibility.push_back(e.m_IsVisible); }
  void OnFinal(const CEventPlayer_ShowFinalizeCardOpened&) { ++finalShown; }
  int finished = 0;
  int finalShown = 0;
  std::vector<bool> visibility;
};

TEST(CardOpeningSequence, TheCardsAreCreditedWhenThePackOpens) {
  EconomyWorld g;
  Reveal r(g);
  r.seq->OpenScreen(1, false, false);
  // No frame has run since opening, so the 7 cards are credited by the call itself and do not
  // depend on the reveal being played to its end.
  EXPECT_EQ(CollectionTotal(), 7);
  EXPECT_FALSE(GameInstance::S().m_CanDragMainMenuSlider);
  r.seq->OpenScreen(1, true, false);
  EXPECT_EQ(CollectionTotal(), 7 + 35);
  // The multi-pack adds 35 cards to the 7 already owned, but the roll list is replaced, not
  // extended: it holds 35 entries, not 42.
  EXPECT_EQ(r.seq->m_Roll.m_RolledMonsterTypeList.size(), 35u);
}

TEST(CardOpeningSequence, TheBestCardIsAlwaysRevealedLast) {
  for (uint64_t seed = 1; seed <= 60; ++seed) {
    EconomyWorld g(seed);
    Reveal r(g);
    // The remainder by 5 cycles the pack index through 0 to 4, so the 60 seeds cover each of these
    // packs 12 times.
    r.seq->OpenScreen(static_cast<int>(seed % 5), false, false);
    const auto& fame = r.seq->m_Roll.m_RolledFameList;
    const auto& order = r.seq->DisplayOrder();
    ASSERT_EQ(order.size(), 7u);
    const int best = static_cast<int>(std::max_element(fame.begin(), fame.end()) - fame.begin());  // first on ties
    EXPECT_EQ(order[6], best) << seed;
    // The best card trades places with the last one and the others stay put. With the best at 2,
    // the order is 0, 1, 6, 3, 4, 5, 2; with the best at 6 nothing moves.
    for (int d = 0; d < 6; ++d) EXPECT_EQ(order[static_cast<size_t>(d)], d == best ? 6 : d) << seed;
    // The new-card flags must be rearranged in the same way as the cards, otherwise the
    // celebration would play on the wrong card.
    for (int d = 0; d < 7; ++d)
      EXPECT_EQ(r.seq->m_IsNewSortedList[static_cast<size_t>(d)],
                r.seq->m_Roll.m_IsNewlList[static_cast<size_t>(order[static_cast<size_t>(d)])]);
  }
}

TEST(CardOpeningSequence, TheRunningFoilBoostReachesTheRoll) {
  EconomyWorld g;
  Reveal r(g);
  // A boost of 100 must make every card a foil. No frame runs after this, so the 60 seconds do not
  // count down during the openings.
  ShopGameMode::SetFoilChanceBoost(100, 60.0f);
  r.seq->OpenScreen(0, false, false);
  for (const bool foil : r.seq->m_Roll.m_RolledIsFoilList) EXPECT_TRUE(foil);
  ShopGameMode::SetFoilChanceBoost(0, 60.0f);
  int foils = 0;
  for (int i = 0; i < 20; ++i) {
    r.seq->OpenScreen(0, false, false);
    foils += static_cast<int>(std::count(r.seq->m_Roll.m_RolledIsFoilList.begin(), r.seq->m_Roll.m_RolledIsFoilList.end(), true));
  }
  // 20 packs of 7 make 140 cards. The loose bound only rules out all of them being foils, so it
  // does not depend on exact odds.
  EXPECT_LT(foils, 140);
}

TEST(CardOpeningSequence, DraggingUpNeverClosesThePackBelowTheLastRelease) {
  EconomyWorld g;
  Reveal r(g);
  r.seq->OpenScreen(0, false, false);
  g.Frame();
  ASSERT_EQ(r.seq->StateIndex(), CardOpeningSequence::kTear);
  r.Drag({0, -250}, 12);
  const float reached = r.seq->m_Slider;
  EXPECT_GT(reached, 0.05f);
  EXPECT_LT(reached, 0.25f);
  // Letting go stores the progress reached as the new lower limit of the tear.
  EXPECT_EQ(r.seq->m_SliderMin, reached);
  r.Drag({0, 400}, 12);
  // Dragging back by 400, further than the 250 pulled before, leaves the slider exactly at that
  // limit.
  EXPECT_EQ(r.seq->m_Slider, reached);
  EXPECT_EQ(r.seq->StateIndex(), CardOpeningSequence::kTear);
  r.Drag({0, -400}, 12);
  // The second pull continues from the stored progress. Only leaving the tear state is checked, as
  // later states may already have begun.
  EXPECT_NE(r.seq->StateIndex(), CardOpeningSequence::kTear);
}

TEST(CardOpeningSequence, ATapDismissesACardAndSwipesDuringACelebrationAreIgnored) {
  EconomyWorld g;
  Reveal r(g);
  r.seq->OpenScreen(0, false, false);  // an empty collection: every card is new
  g.Frame();
  r.Drag({0, -700}, 30);
  // These 2.05 seconds end inside the celebration of the first new card. The assertions below
  // confirm that before the swipe is tried, since a change to the phase lengths would move this
  // point.
  g.Seconds(1.0 + 0.2 + 0.85);
  ASSERT_EQ(r.seq->m_CurrentOpenedCardIndex, 0);
  ASSERT_TRUE(r.seq->m_IsNewSortedList[0]);
  ASSERT_EQ(r.seq->StateIndex(), CardOpeningSequence::kPending);  // celebrating
  r.Drag({-600, 0}, 6);
  EXPECT_EQ(r.seq->m_CurrentOpenedCardIndex, 0);
  g.Seconds(1.0);
  ASSERT_EQ(r.seq->StateIndex(), CardOpeningSequence::kWaitSwipe);
  r.Tap();
  EXPECT_EQ(r.seq->StateIndex(), CardOpeningSequence::kSlideOut);
  // The index moves on once the slide-out has had time to finish, not at the tap itself.
  g.Seconds(0.6);
  EXPECT_EQ(r.seq->m_CurrentOpenedCardIndex, 1);
}

TEST(CardOpeningSequence, TakingTheCardsEndsTheSequenceAndReopensTheGemShopWhenAsked) {
  EconomyWorld g;
  Reveal r(g);
  engine::GameObject& shopRoot = g.world.CreateObject("GemShop");
  auto& gemShop = shopRoot.AddComponent<ShopScreen>();
  r.seq->m_ShopScreen = &gemShop;
  Events events;
  GameInstance::S().m_ReopenShopScreen = true;
  r.seq->OpenScreen(0, false, false);
  r.Drag({0, -700}, 30);
  g.Seconds(3.0);
  for (int card = 0; card < 7; ++card) {
    // Each pause lets the card slide out and the next one celebrate, so the next tap finds a card
    // waiting. All 7 are new here, which makes this the longer path.
    r.Tap();
    g.Seconds(1.5);
  }
  g.Seconds(2.0);
  ASSERT_EQ(r.seq->StateIndex(), CardOpeningSequence::kWaitChoice);
  EXPECT_EQ(events.finalShown, 1);
  EXPECT_EQ(r.seq->m_TotalEarningText->text(), "+$" + std::to_string(r.seq->m_Roll.m_TotalFameGet) + "/min");
  r.seq->OnPressFinishGetCard();
  g.Frame(3);
  EXPECT_FALSE(r.seq->IsScreenActive());
  EXPECT_EQ(events.finished, 1);
  // Hidden once on opening and shown once at the end, with no extra toggles in between.
  EXPECT_EQ(events.visibility, (std::vector<bool>{false, true}));
  EXPECT_TRUE(gemShop.IsScreenOpen());
  // The request is used up when the shop reopens, so a later pack does not open the shop again.
  EXPECT_FALSE(GameInstance::S().m_ReopenShopScreen);
}

TEST(CardOpeningSequence, AMultiPackDealsItsGridAndTotalsItsFame) {
  EconomyWorld g;
  Reveal r(g);
  Events events;
  r.seq->OpenScreen(2, true, false);
  EXPECT_EQ(r.seq->StateIndex(), CardOpeningSequence::kMultiDeal);
  // The deal is still running at 1.6 seconds and over by 1.9, which brackets its length without
  // fixing the exact frame.
  g.Seconds(1.6);
  EXPECT_EQ(r.seq->StateIndex(), CardOpeningSequence::kMultiDeal);
  g.Seconds(0.3);
  // After the last card the index equals the card count, one past the final position of 34.
  EXPECT_EQ(r.seq->m_CurrentOpenedCardIndex, 35);
  EXPECT_EQ(r.seq->StateIndex(), CardOpeningSequence::kWaitChoice);
  EXPECT_EQ(events.finalShown, 1);
  EXPECT_EQ(r.seq->m_TotalEarningText->text(), "+$" + std::to_string(r.seq->m_Roll.m_TotalFameGet) + "/min");
  r.seq->OnPressTradeCard();  // no trade screen in this world: the cards are taken
  g.Frame(3);
  EXPECT_EQ(events.finished, 1);
}

}  // namespace
