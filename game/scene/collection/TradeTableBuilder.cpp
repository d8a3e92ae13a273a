/*
 * Builds the trade table, the player's scrolling hand and the result page, and hands their parts
 * to a TradeCardScreen that the buttons call. All the cards are made here once, as fixed pools:
 * flying cards for both sides, faces for the hand and faces for the result. A hand card, its offer
 * button and its flying card are tied together only by having the same index, so their lists must
 * be filled in the same order. The table and the result are separate layers under one root, and
 * both start hidden.
 */
#include "game/scene/collection/TradeTableBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/cards/CardUI.h"
#include "game/collection/TradeCardScreen.h"
#include "game/collection/TradeCardUI.h"
#include "game/core/Localize.h"
#include "game/scene/collection/CollectionWidgets.h"
#include "game/scene/gallery/GalleryCardBuilder.h"
#include "game/scene/economy/EconomyWidgets.h"
#include "game/scene/kit/KitButton.h"

using W = EconomyWidgets;

namespace {

// The largest hand a trade is offered with: a multi-pack of five seven-card packs.
constexpr int kHandSlots = 35;
constexpr float kHandPitch = 170.0f;
constexpr float kHandCardWidth = 150.0f;
// The flying cards rest scaled down in their table halves; their travel is in the halves' own units.
constexpr float kTableScale = 0.3f;
// Under kTableScale this width shows as 512 * 0.3 = 153.6 units, nearly the 150 of a card in the
// hand, so a card hardly changes size between the two.
constexpr float kFlyingCardWidth = 512.0f;

// Makes one hidden card for the pools. The TradeCardUI sits on the same object as the CardUI it
// points to, so moving or hiding that object affects both.
TradeCardUI& FlyingCard(engine::GameObject& parent, const std::string& name) {
  CardUI& card = CollectionWidgets::Card(parent, name, {0.0f, 0.0f}, kFlyingCardWidth);
  auto& flying = card.gameObject().AddComponent<TradeCardUI>();
  flying.m_CardUI = &card;
  card.gameObject().SetActive(false);
  return flying;
}

// Everything under this node is scaled by kTableScale, so a move of 100 units inside it is 30 on
// the table. The areas and the resting groups are both made here, so a card has the same size
// under either parent.
engine::GameObject& Half(engine::GameObject& parent, const std::string& name, float y) {
  engine::GameObject& half = W::Node(parent, name, {0.0f, y}, {100.0f, 100.0f});
  half.GetComponent<engine::RectTransform>()->SetLocalScale({kTableScale, kTableScale, 1.0f});
  return half;
}

// The bubbles share one place, so two shown together would overlap. Each starts hidden.
engine::GameObject& Bubble(engine::GameObject& parent, const std::string& name, const std::string& text) {
  engine::GameObject& bubble = W::Node(parent, name, {180.0f, 650.0f}, {440.0f, 180.0f});
  W::Picture(bubble, "Art", "trade_bubble", {0.0f, 0.0f}, {440.0f, 180.0f});
  W::Label(bubble, "Text", text, 34, W::kInk, {0.0f, 22.0f}, {380.0f, 110.0f});
  bubble.SetActive(false);
  return bubble;
}

}  // namespace

TradeCardScreen& BuildTradeTable(engine::GameObject& canvas) {
  engine::GameObject& root = W::Layer(canvas, "TradeCard");
  auto& trade = root.AddComponent<TradeCardScreen>();

  // Opaque, so the shop and the bottom bar beneath do not show through; the title centred like the albums'.
  engine::GameObject& table = W::Blocker(root, "Table", 1.0f);
  trade.m_ScreenGroup = &table;
  W::Picture(table, "Felt", "trade_table", {0.0f, 120.0f}, {1080.0f, 1160.0f});
  W::Label(table, "Title", Localize("Trade"), 48, W::kCream, {0.0f, 860.0f}, {560.0f, 70.0f});
  W::Label(table, "TraderSide", Localize("Trader"), 30, CollectionWidgets::kMist, {-380.0f, 650.0f}, {260.0f, 44.0f});
  W::Label(table, "PlayerSide", Localize("You"), 30, CollectionWidgets::kMist, {-380.0f, -400.0f}, {260.0f, 44.0f});

  // Where the cards land: the trader's come down from above the table, the player's up from the hand.
  trade.m_TradeAreaParent_Trader = &Half(table, "TraderArea", 1060.0f);
  trade.m_TradeAreaParent_Player = &Half(table, "PlayerArea", -820.0f);
  trade.m_TradeAreaGrp_Trader = &Half(root, "TraderRest", 0.0f);
  trade.m_TradeAreaGrp_Player = &Half(root, "PlayerRest", 0.0f);
  // Where the cards wait between trades, out of sight: a card the board takes back must not stay over the shop.
  trade.m_TradeAreaGrp_Trader->SetActive(false);
  // The resting groups hang on the root and not on the table, so hiding the table would not hide
  // them.
  trade.m_TradeAreaGrp_Player->SetActive(false);
  // The pools are filled while their parents are off, and each card is off itself as well, so a
  // card has to be switched on and moved to an active parent before it shows.
  for (int i = 0; i < TradeCardScreen::kTraderCardCount; ++i)
    trade.m_TraderCardPhysicsList.push_back(&FlyingCard(*trade.m_TradeAreaGrp_Trader, "TraderCard" + std::to_string(i)));
  for (int i = 0; i < kHandSlots; ++i)
    trade.m_PlayerCardPhysicsList.push_back(&FlyingCard(*trade.m_TradeAreaGrp_Player, "PlayerCard" + std::to_string(i)));

  // The screen gets the bubbles as a bare list, so the position is what tells them apart: 0 asks
  // for more, 1 agrees, 2 is thinking, 3 has no cards left. Adding or reordering one changes those
  // numbers.
  trade.m_DialogueList.push_back(&Bubble(table, "WantMore", Localize("Add a little more?")));
  trade.m_DialogueList.push_back(&Bubble(table, "Agree", Localize("Deal! Shake on it?")));
  trade.m_DialogueList.push_back(&Bubble(table, "Thinking", Localize("Hmm...")));
  trade.m_DialogueList.push_back(&Bubble(table, "NoMore", Localize("That's all my cards!")));

  W::Picture(table, "DealBar", "trade_deal_bar", {0.0f, -520.0f}, {820.0f, 72.0f});
  W::Label(table, "TraderGains", Localize("Trader gains"), 24, CollectionWidgets::kMist, {-300.0f, -585.0f},
           {260.0f, 36.0f});
  W::Label(table, "YouGain", Localize("You gain"), 24, CollectionWidgets::kMist, {300.0f, -585.0f}, {260.0f, 36.0f});
  engine::Image& needle = W::Picture(table, "Needle", "trade_deal_needle", {0.0f, -500.0f}, {48.0f, 104.0f});
  trade.m_GoodDealBarNeedle = needle.gameObject().GetComponent<engine::RectTransform>();
  // Red on the left where the trader gains, green on the right where the player does.
  trade.m_GoodDealBarStartPos = {-390.0f, -500.0f};
  // The needle's travel is 780 units around x 0, where the needle is built. The bar is 820 wide,
  // so the needle's centre stops 20 short of each end.
  trade.m_GoodDealBarEndPos = {390.0f, -500.0f};

  engine::GameObject& handView = W::Node(table, "HandView", {0.0f, -720.0f}, {1080.0f, 250.0f});
  // The mask stays on the view while the row inside it is what scrolls; a mask on the row itself
  // would move along with the cards.
  handView.AddComponent<engine::RectMask>();
  engine::GameObject& hand = W::Node(handView, "Hand", {0.0f, 0.0f}, {1080.0f, 250.0f});
  trade.m_PlayerCardsSlider = hand.GetComponent<engine::RectTransform>();
  for (int i = 0; i < kHandSlots; ++i) {
    // Slot 0 is centred at -440 and slot 5 at 410, so six cards fit whole in the 1080-unit view;
    // slot 6 at 580 shows only its left 35 units. Slot 34 ends up at 5340.
    const engine::Vector2 at{-440.0f + kHandPitch * static_cast<float>(i), -10.0f};
    // The face is scaled down to 150 units, so whatever is added to it below is sized in full card
    // units and shrinks with it.
    CardUI& face = CollectionWidgets::Card(hand, "HandCard" + std::to_string(i), at, kHandCardWidth);
    // The card's pictures let taps through; a clear hit area over the whole card takes them.
    engine::Image& hit = W::Tint(face.gameObject(), "Hit", {0.0f, 0.0f, 0.0f, 0.0f}, {0.0f, 0.0f},
                                 {GalleryCardBuilder::kCardWidth, GalleryCardBuilder::kCardHeight});
    hit.SetRaycastTarget(true);
    // The index is captured by value, because the loop variable is gone by the time of the tap.
    face.gameObject().AddComponent<engine::Button>().onClick.AddListener([&trade, i] { trade.OnPressSelectCard(i); });
    // The face's pictures take no taps: a clear pane over the card does, so a finger on the card selects it.
    engine::GameObject& tapPane = face.gameObject().world().CreateObject("TapArea", &face.gameObject());
    tapPane.AddComponent<engine::RectTransform>().Stretch();
    tapPane.AddComponent<engine::Image>().SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    trade.m_PlayerCardList.push_back(&face);
    // The button hangs on the hand and not on the card, so it scrolls with the row but escapes the
    // card's scale. It is as wide as the card, and the pitch of 170 leaves 20 units to the next
    // one.
    engine::Button& throwButton = W::KitButton(hand, "Throw" + std::to_string(i), "Offer", kit::ButtonStyle::Primary,
                                               {at.x, at.y + 20.0f}, {150.0f, 80.0f},
                                               [&trade, i] { trade.OnPressTradeCard(i); });
    throwButton.gameObject().SetActive(false);
    trade.m_TradeBtnList.push_back(&throwButton.gameObject());
  }
  // This comes to -680, a position of the row and not of a card.
  trade.m_MinPosX = -4.0f * kHandPitch;  // the lower bound shrinks by one card per card in the hand
  trade.m_MaxPosX = 10.0f;
  trade.m_MinHardLimit = trade.m_MaxHardLimit = 60.0f;
  trade.m_ScrollSpeed = 1080.0f;

  W::KitButton(table, "AddCard", "Ask for a card", kit::ButtonStyle::Secondary, {-330.0f, -880.0f}, {320.0f, 96.0f},
                [&trade] { trade.OnPressAddCard(); });
  W::KitButton(table, "Clear", "Clear", kit::ButtonStyle::Danger, {0.0f, -880.0f}, {220.0f, 96.0f},
                [&trade] { trade.OnPressClearCard(); });
  W::KitButton(table, "Deal", "Deal", kit::ButtonStyle::Primary, {330.0f, -880.0f}, {320.0f, 96.0f},
                [&trade] { trade.OnPressDeal(); });
  CollectionWidgets::IconAt(table, "Close", "close", kit::ButtonStyle::Danger, {470.0f, 860.0f}, {96.0f, 96.0f}, [&trade] { trade.CloseScreen(); });

  // A sibling of the table, made after it and opaque, so it hides the table even while that is
  // still on.
  engine::GameObject& result = W::Blocker(root, "Result", 1.0f);
  trade.m_ShowResultGrp = &result;
  W::Label(result, "Title", Localize("You received"), 52, W::kCream, {0.0f, 560.0f}, {900.0f, 80.0f});
  engine::GameObject& resultView = W::Node(result, "ResultView", {0.0f, 200.0f}, {1080.0f, 420.0f});
  resultView.AddComponent<engine::RectMask>();
  engine::GameObject& resultRow = W::Node(resultView, "Row", {0.0f, 0.0f}, {1080.0f, 420.0f});
  trade.m_PlayerCardsShowResultSlider = resultRow.GetComponent<engine::RectTransform>();
  // Slots start at -360 on a pitch of 240, so cards 220 wide have gaps of 20, and four of them, up
  // to x 360, are centred in the row.
  for (int i = 0; i < TradeCardScreen::kTraderCardCount; ++i) {
    CardUI& face = CollectionWidgets::Card(resultRow, "Received" + std::to_string(i),
                                           {-360.0f + 240.0f * static_cast<float>(i), 0.0f}, 220.0f);
    face.gameObject().SetActive(false);
    trade.m_ResultCardList.push_back(&face);
  }
  W::Label(result, "IncomeTitle", Localize("Income"), 34, CollectionWidgets::kMist, {0.0f, -100.0f}, {600.0f, 50.0f});
  trade.m_FameChangeText = &W::Label(result, "FameChange", "", 64, W::kGold, {40.0f, -190.0f}, {600.0f, 90.0f});
  // The up and down pictures share one place, so only one of them should be shown at a time.
  trade.m_EarningUpImage = &W::Picture(result, "Up", "trade_income_up", {-250.0f, -190.0f}, {80.0f, 80.0f}).gameObject();
  trade.m_EarningDownImage =
      &W::Picture(result, "Down", "trade_income_down", {-250.0f, -190.0f}, {80.0f, 80.0f}).gameObject();
  W::KitButton(result, "Done", "OK", kit::ButtonStyle::Primary, {0.0f, -420.0f}, {340.0f, 110.0f},
                [&trade] { trade.CloseScreen(); });

  // The root stays on and only the two pages are switched off, so the TradeCardScreen on the root
  // can bring up either one.
  table.SetActive(false);
  result.SetActive(false);
  return trade;
}
