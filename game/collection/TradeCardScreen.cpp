/*
 * Runs a card trade against a computer trader. Both card data setters must run before OpenScreen,
 * since they build the fame lists that later steps index. A throw changes the fame totals and the
 * needle; a player's throw also starts a short delay, after which TraderDecide answers.
 * OnDealFinish runs when both ready flags are set, whichever side agrees last, and is the one
 * place here that changes the owned cards. ResetBoard puts the table back to its starting state.
 */
#include "game/collection/TradeCardScreen.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/cards/CardUI.h"
#include "game/cards/InventoryBase.h"
#include "game/cards/StreamingChatScreen.h"
#include "game/collection/CollectionSound.h"
#include "game/collection/TradeCardUI.h"
#include "game/core/CEventManager.h"
#include "game/core/GameInstance.h"
#include "game/core/events/CardEvents.h"

#include "game/player/CPlayerData.h"

namespace {

// Indices into m_DialogueList; with a shorter list no bubble shows, because At returns null.
constexpr int kDialogueWantMore = 0;
constexpr int kDialogueAgree = 1;
constexpr int kDialogueNoMoreCards = 3;

void SetActive(engine::GameObject* object, bool active) {
  if (object != nullptr) object->SetActive(active);
}

void DrawFace(CardUI* face, EMonsterType monster, ECardBorderType border, bool foil) {
  if (face == nullptr) return;
  face->SetAsFoil(foil);
  face->SetCardBorder(border);
  face->SetCardUI(InventoryBase::GetMonsterData(monster));
  face->SetIsUnlocked(true);
}

// Under the default rounding mode ties go to the even number: 2.5 gives 2 and 3.5 gives 4.
int RoundHalfEven(float value) { return static_cast<int>(std::nearbyint(value)); }

// Gives null for an index outside the list, so the scene may have fewer slots than there are
// cards.
template <class T>
T* At(const std::vector<T*>& list, int index) {
  return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)] : nullptr;
}

}  // namespace

// The caller's vectors must outlive the trade and keep their order, because OnDealFinish reads
// them again by index. The fame values are worked out once here and do not follow later changes to
// those vectors.
void TradeCardScreen::SetPlayerCardData(std::vector<EMonsterType>& rolledMonsterTypeList,
                                        std::vector<ECardBorderType>& rolledBorderTypeList,
                                        std::vector<bool>& rolledIsFoilList) {
  m_RolledMonsterTypeList = &rolledMonsterTypeList;
  m_RolledBorderTypeList = &rolledBorderTypeList;
  m_RolledIsFoilList = &rolledIsFoilList;
  m_RolledFameList.clear();
  // Sums every rolled card, even one without a slot. It is the yardstick for both the trader's
  // tolerance and the needle.
  m_TotalFameFromPack = 0;
  // The shortest list sets the count, so no index runs past the other two.
  const size_t count = std::min({rolledMonsterTypeList.size(), rolledBorderTypeList.size(), rolledIsFoilList.size()});
  for (size_t i = 0; i < count; ++i) {
    const int fame = CPlayerData::GetCardFameAmount(rolledMonsterTypeList[i], rolledBorderTypeList[i],
                                                    rolledIsFoilList[i]);
    m_RolledFameList.push_back(fame);
    m_TotalFameFromPack += fame;
    const int slot = static_cast<int>(i);
    DrawFace(At(m_PlayerCardList, slot), rolledMonsterTypeList[i], rolledBorderTypeList[i], rolledIsFoilList[i]);
    if (TradeCardUI* flying = At(m_PlayerCardPhysicsList, slot))
      DrawFace(flying->m_CardUI, rolledMonsterTypeList[i], rolledBorderTypeList[i], rolledIsFoilList[i]);
    if (CardUI* face = At(m_PlayerCardList, slot)) face->gameObject().SetActive(true);
  }
  // A hand larger than the scene's slots would throw cards nobody sees; only the slots that exist take part.
  m_PlayerCardCount = m_PlayerCardCountSet =
      static_cast<int>(m_PlayerCardList.empty() ? count : std::min(count, m_PlayerCardList.size()));
  // Slots beyond this hand could still show faces from an earlier, larger one.
  for (size_t i = count; i < m_PlayerCardList.size(); ++i)
    if (m_PlayerCardList[i] != nullptr) m_PlayerCardList[i]->gameObject().SetActive(false);
}

// Draws the trader's faces on the flying cards alone; they appear when OnPressAddCard throws them.
void TradeCardScreen::SetTraderCardData(std::vector<EMonsterType>& traderMonsterTypeList,
                                        std::vector<ECardBorderType>& traderBorderTypeList,
                                        std::vector<bool>& traderIsFoilList) {
  m_TraderMonsterTypeList = &traderMonsterTypeList;
  m_TraderBorderTypeList = &traderBorderTypeList;
  m_TraderIsFoilList = &traderIsFoilList;
  m_TraderFameList.clear();
  const size_t count = std::min({traderMonsterTypeList.size(), traderBorderTypeList.size(), traderIsFoilList.size()});
  for (size_t i = 0; i < count; ++i) {
    m_TraderFameList.push_back(
        CPlayerData::GetCardFameAmount(traderMonsterTypeList[i], traderBorderTypeList[i], traderIsFoilList[i]));
    if (TradeCardUI* flying = At(m_TraderCardPhysicsList, static_cast<int>(i)))
      DrawFace(flying->m_CardUI, traderMonsterTypeList[i], traderBorderTypeList[i], traderIsFoilList[i]);
  }
}

CollectionTouch TradeCardScreen::ReadTouch() const { return m_ReadTouch ? m_ReadTouch() : CollectionTouch::Read(); }

// Does not reset the board, but relies on Start or the last CloseScreen for that. OnPressAddCard
// lays the trader's first card, so with no trader data set the player would see the no-more-cards
// bubble instead.
void TradeCardScreen::OpenScreen() {
  m_PosX = m_LerpPosX = 0.0f;
  GameInstance::S().m_CanDragMainMenuSlider = false;
  m_IsScreenOpen = true;
  m_IsShowingResult = false;
  SetActive(m_ScreenGroup, true);
  SetActive(m_ShowResultGrp, false);
  CEventManager::Queue<CEventPlayer_SetCanvasGroupVisibility>(false);
  if (auto* chat = StreamingChatScreen::Instance()) chat->HideScreen();
  OnPressAddCard();
  CEventManager::Queue<CEventPlayer_OnGoTradeScreen>();
  UpdateMinPosX(m_PlayerCardCountSet);
}

// Each card moves the left scroll limit by a quarter of m_MinPosX: with the default of -1, seven
// cards give -1.75 and an empty hand gives 0.
void TradeCardScreen::UpdateMinPosX(int cardsShown) {
  m_SetMinPosX = m_MinPosX * 0.25f * static_cast<float>(cardsShown);
}

// Only reveals the trade button of the chosen card and hides the others; OnPressTradeCard does the
// throwing.
void TradeCardScreen::OnPressSelectCard(int index) {
  CollectionSound::Confirm();
  for (engine::GameObject* button : m_TradeBtnList) SetActive(button, false);
  SetActive(At(m_TradeBtnList, index), true);
}

void TradeCardScreen::OnPressTradeCard(int index) {
  // The first count keeps out cards without a scene slot, the second protects the fame lookup
  // below.
  if (index < 0 || index >= m_PlayerCardCount || index >= static_cast<int>(m_RolledFameList.size())) return;
  // A card already on the table cannot be thrown twice.
  if (std::find(m_PlayerTradedIndexList.begin(), m_PlayerTradedIndexList.end(), index) !=
      m_PlayerTradedIndexList.end())
    return;
  CollectionSound::Play("SFX_CardReveal1", 0.6f, 1.0f);
  CardUI* handFace = At(m_PlayerCardList, index);
  if (TradeCardUI* flying = At(m_PlayerCardPhysicsList, index)) {
    if (m_TradeAreaParent_Player != nullptr) flying->gameObject().SetParent(m_TradeAreaParent_Player);
    flying->gameObject().SetActive(true);
    flying->ThrowOutCardToTable(handFace != nullptr ? handFace->gameObject().GetComponent<engine::RectTransform>()
                                                    : nullptr);
  }
  if (handFace != nullptr) handFace->gameObject().SetActive(false);
  SetActive(At(m_TradeBtnList, index), false);
  m_PlayerTradedIndexList.push_back(index);
  m_TotalFamePlayer += m_RolledFameList[static_cast<size_t>(index)];
  // A new card withdraws the player's agreement. Clearing m_TraderWantMoreCard below lets
  // TraderDecide weigh the new totals, while m_TraderReady is left as it was, so an agreement the
  // trader has already given survives the extra card.
  m_PlayerReady = false;
  UpdateNeedleTarget();
  m_TraderWantMoreCard = false;
  StartRoutine(DelayTraderDecide());
  CEventManager::Queue<CEventPlayer_OnSelectTradeCard>();
  --m_PlayerCardCountSet;
  UpdateMinPosX(m_PlayerCardCountSet);
}

// Tables one random trader card that is not down yet. It is ignored during the trader's thinking
// delay.
void TradeCardScreen::OnPressAddCard() {
  if (m_TraderDeciding) return;
  CollectionSound::Confirm();
  m_PlayerReady = false;
  const int traderCards = std::min(kTraderCardCount, static_cast<int>(m_TraderFameList.size()));
  int picked = -1;
  if (static_cast<int>(m_TraderTradedIndexList.size()) < traderCards) {
    // The check above guarantees that a free card exists, and the draw limit keeps the loop
    // finite. With cards 0 and 2 down out of 5, a draw of 2 is rejected as used, 6 as out of
    // range, and 4 is taken.
    for (int draw = 0; draw < 100001 && picked < 0; ++draw) {
      const int candidate = world().Rng().Range(0, kTraderCardCount);
      if (candidate < traderCards && std::find(m_TraderTradedIndexList.begin(), m_TraderTradedIndexList.end(),
                                               candidate) == m_TraderTradedIndexList.end())
        picked = candidate;
    }
  }
  // Running out of cards has already cleared m_PlayerReady, but it leaves the trader's agreement
  // and both totals unchanged.
  if (picked < 0) {
    ShowDialogue(kDialogueNoMoreCards);
    return;
  }
  if (TradeCardUI* flying = At(m_TraderCardPhysicsList, picked)) {
    if (m_TradeAreaParent_Trader != nullptr) flying->gameObject().SetParent(m_TradeAreaParent_Trader);
    flying->gameObject().SetActive(true);
    // A null start selects the trader's kind of throw, which does not begin at a hand card.
    flying->ThrowOutCardToTable(nullptr);
  }
  // The trader now gives more, so its earlier agreement no longer counts. m_TraderWantMoreCard is
  // not cleared: once the tutorial is over, a trader that asked for more still waits for another
  // player card.
  m_TraderReady = false;
  m_TraderTradedIndexList.push_back(picked);
  m_TotalFameTrader += m_TraderFameList[static_cast<size_t>(picked)];
  UpdateNeedleTarget();
  HideDialogues();
}

// If the trader has already agreed, the deal settles at once. Otherwise m_PlayerReady stays set
// through the delay, and TraderDecide finishes the deal itself when it accepts.
void TradeCardScreen::OnPressDeal() {
  if (m_TraderDeciding) return;
  CollectionSound::MenuOpen();
  m_PlayerReady = true;
  if (m_TraderReady) {
    OnDealFinish();
  } else {
    StartRoutine(DelayTraderDecide());
  }
}

// The order of the tests matters: the highest limit must be tried first, so 2500 fails the 3000
// test and gets 0.35. What is left over splits into 100..500 with 0.5 and 501..1000 with 0.45.
float TradeCardScreen::ToleranceFactor(int playerFame) {
  if (playerFame < 50) return 0.65f;
  if (playerFame < 100) return 0.55f;
  if (playerFame > 3000) return 0.25f;
  if (playerFame > 2000) return 0.35f;
  if (playerFame > 1000) return 0.4f;
  if (playerFame < 501) return 0.5f;
  return 0.45f;
}

// The flag blocks OnPressAddCard and OnPressDeal during the wait. It drops before TraderDecide
// runs, so the buttons work again once the answer shows.
engine::Routine TradeCardScreen::DelayTraderDecide() {
  m_TraderDeciding = true;
  co_await engine::Wait{world().Rng().Range(0.2f, 1.0f)};
  m_TraderDeciding = false;
  TraderDecide();
}

// Worked example: P = 90, T = 100 and a pack worth 200 give a = 0.55, d = 30 and f = -110, so g is
// drawn from -120 up towards 0. The offer is 10 short, so the trader accepts when g comes out
// below -10.
void TradeCardScreen::TraderDecide() {
  const int P = m_TotalFamePlayer;
  const int T = m_TotalFameTrader;
  const float a = ToleranceFactor(P);
  // Until the tutorial is done the trader agrees to whatever lies on the table.
  if (!CPlayerData::S().m_HasFinishedTutorial) m_TraderReady = true;
  // The least the player must put in, three tenths of the trader's fame, however lucky the draw of
  // g is.
  const int d = RoundHalfEven(static_cast<float>(T) * 0.3f);
  const int f = RoundHalfEven(a * static_cast<float>(-m_TotalFameFromPack));
  // The loss the trader may put up with grows with the pack's fame. The extra 10 keeps the range
  // from being empty when f is 0.
  const int g = world().Rng().Range(f - 10, 0);
  // An agreement once given skips the fame tests. P >= 1 turns down an offer worth nothing, which
  // d would let through when T is 0 because d is then 0 too.
  const bool accept = m_TraderReady || (P - T > g && P >= d && P >= 1 && !m_TraderWantMoreCard);
  if (accept) {
    ShowDialogue(kDialogueAgree);
    m_TraderReady = true;
    m_TraderWantMoreCard = false;
    if (m_PlayerReady) OnDealFinish();
  } else {
    ShowDialogue(kDialogueWantMore);
    m_TraderReady = false;
    // Makes the refusal stick: pressing deal again with the same offer cannot win by a luckier g.
    // A new player card or a board reset clears it.
    m_TraderWantMoreCard = true;
  }
}

// Swaps the tabled cards in the collection and shows the result. The change is fame received minus
// fame given: handing over 30 and 50 for a card of 100 gives 20, shown as "+$20/min".
void TradeCardScreen::OnDealFinish() {
  if (m_IsShowingResult) return;  // one deal per trade
  int change = 0;
  for (const int i : m_PlayerTradedIndexList) {
    const auto at = static_cast<size_t>(i);
    CPlayerData::ReduceCard((*m_RolledMonsterTypeList)[at], (*m_RolledBorderTypeList)[at], (*m_RolledIsFoilList)[at], 1);
    change -= m_RolledFameList[at];
  }
  // The trader may have tabled fewer cards than there are result slots, so all are hidden before
  // the used ones are shown.
  for (CardUI* face : m_ResultCardList)
    if (face != nullptr) face->gameObject().SetActive(false);
  for (size_t n = 0; n < m_TraderTradedIndexList.size(); ++n) {
    const auto at = static_cast<size_t>(m_TraderTradedIndexList[n]);
    const EMonsterType monster = (*m_TraderMonsterTypeList)[at];
    const ECardBorderType border = (*m_TraderBorderTypeList)[at];
    const bool foil = (*m_TraderIsFoilList)[at];
    CPlayerData::AddCard(monster, border, foil, 1, false);
    change += m_TraderFameList[at];
    // Slots fill in the order the cards were tabled. A card beyond the last slot is still added to
    // the collection, just not drawn.
    if (CardUI* face = At(m_ResultCardList, static_cast<int>(n))) {
      DrawFace(face, monster, border, foil);
      face->gameObject().SetActive(true);
    }
  }
  m_LastFameChange = change;
  // No change counts as a gain, here and for the images below, and reads "+$0/min".
  if (m_FameChangeText != nullptr)
    m_FameChangeText->SetText(change >= 0 ? "+$" + std::to_string(change) + "/min"
                                          : "-$" + std::to_string(std::abs(change)) + "/min");
  SetActive(m_EarningUpImage, change >= 0);
  SetActive(m_EarningDownImage, change < 0);
  // The result row shares its scroll state with the hand, so it restarts at 0 and takes its limit
  // from the number of cards received.
  m_PosX = m_LerpPosX = 0.0f;
  UpdateMinPosX(static_cast<int>(m_TraderTradedIndexList.size()));
  m_IsShowingResult = true;
  SetActive(m_ScreenGroup, false);
  SetActive(m_ShowResultGrp, true);
  CollectionSound::Play("SFX_Gift", 0.6f, 1.0f);
}

// The reset must come first: it clears m_TraderDeciding, which would make OnPressAddCard return
// early, and frees the trader's cards for a new draw.
void TradeCardScreen::OnPressClearCard() {
  CollectionSound::MenuClose();
  ResetBoard();
  OnPressAddCard();
  UpdateMinPosX(m_PlayerCardCountSet);
}

// Takes all cards off the table but keeps the dealt hands and their fame, so the same trade can
// start over.
void TradeCardScreen::ResetBoard() {
  // A decision still waiting would otherwise wake up and judge the emptied table.
  StopAllRoutines();
  m_PlayerTradedIndexList.clear();
  m_TraderTradedIndexList.clear();
  HideDialogues();
  for (engine::GameObject* button : m_TradeBtnList) SetActive(button, false);
  // The scroll limit is not updated here; OnPressClearCard and OpenScreen do that from this count.
  m_PlayerCardCountSet = m_PlayerCardCount;
  for (TradeCardUI* flying : m_PlayerCardPhysicsList) {
    if (flying == nullptr) continue;
    flying->ResetCard();
    if (m_TradeAreaGrp_Player != nullptr) flying->gameObject().SetParent(m_TradeAreaGrp_Player);
  }
  for (TradeCardUI* flying : m_TraderCardPhysicsList) {
    if (flying == nullptr) continue;
    flying->ResetCard();
    if (m_TradeAreaGrp_Trader != nullptr) flying->gameObject().SetParent(m_TradeAreaGrp_Trader);
  }
  for (int i = 0; i < m_PlayerCardCount; ++i)
    if (CardUI* face = At(m_PlayerCardList, i)) face->gameObject().SetActive(true);
  m_PosX = m_LerpPosX = 0.0f;
  m_TotalFamePlayer = m_TotalFameTrader = 0;
  m_GoodDealBarPercentTarget = m_GoodDealBarPercent = 0.5f;
  // m_TraderDeciding needs clearing by hand, because a stopped DelayTraderDecide never reaches the
  // line that drops it.
  m_TraderDeciding = m_TraderWantMoreCard = m_PlayerReady = m_TraderReady = false;
}

void TradeCardScreen::CloseScreen() {
  if (!ReadTouch().allowButtonPress) return;
  // Closing a screen that is not open skips these events, but the rest below still runs.
  // m_IsShowingResult keeps its value until the next OpenScreen.
  if (m_IsScreenOpen) {
    CEventManager::Queue<CEventPlayer_OnFinishGetNewCard>();
    CEventManager::Queue<CEventPlayer_SetCanvasGroupVisibility>(true);
    if (auto* chat = StreamingChatScreen::Instance()) chat->ShowScreen();
    StreamingChatScreen::OnCloseOpenPackScreen();
  }
  m_IsScreenOpen = false;
  GameInstance::S().m_CanDragMainMenuSlider = true;
  CollectionSound::Confirm();
  SetActive(m_ScreenGroup, false);
  SetActive(m_ShowResultGrp, false);
  ResetBoard();
  if (GameInstance::S().m_ReopenShopScreen) {
    // Cleared before the callback, so one request reopens the shop once.
    GameInstance::S().m_ReopenShopScreen = false;
    if (m_ShowShopScreen) m_ShowShopScreen();
  }
}

float TradeCardScreen::NeedleTarget() const {
  const int gain = m_TotalFameTrader - m_TotalFamePlayer;
  // A hand worth no fame leaves only the sign of the gain; an even table stays in the middle.
  if (m_TotalFameFromPack <= 0) return gain == 0 ? 0.5f : (gain > 0 ? 1.0f : 0.0f);
  // The scale is half the pack's fame: with a pack of 200 and a gain of 30, x is 0.3 and the
  // target 0.8. A gain or loss of 50, a quarter of the pack, already puts the needle at its end.
  const float x = static_cast<float>(gain) / (static_cast<float>(m_TotalFameFromPack) * 0.5f);
  return x < -0.5f ? 0.0f : std::min(x, 0.5f) + 0.5f;
}

void TradeCardScreen::UpdateNeedleTarget() { m_GoodDealBarPercentTarget = NeedleTarget(); }

// Hiding the others first keeps at most one bubble on screen.
void TradeCardScreen::ShowDialogue(int index) {
  HideDialogues();
  SetActive(At(m_DialogueList, index), true);
}

void TradeCardScreen::HideDialogues() {
  for (engine::GameObject* bubble : m_DialogueList) SetActive(bubble, false);
}

void TradeCardScreen::Start() { ResetBoard(); }

void TradeCardScreen::Update() {
  const float dt = world().DeltaTime();
  // The clamped step stops a long frame from overshooting: 0.1 s covers 30% of the remaining way.
  // This also runs while the screen is closed.
  m_GoodDealBarPercent += (m_GoodDealBarPercentTarget - m_GoodDealBarPercent) * std::clamp(3.0f * dt, 0.0f, 1.0f);
  if (m_GoodDealBarNeedle != nullptr)
    m_GoodDealBarNeedle->SetAnchoredPosition(
        m_GoodDealBarStartPos +
        (m_GoodDealBarEndPos - m_GoodDealBarStartPos) * std::clamp(m_GoodDealBarPercent, 0.0f, 1.0f));
  if (!m_IsScreenOpen) return;
  const CollectionTouch touch = ReadTouch();
  // A second finger freezes the row where it is.
  if (touch.touchCount >= 2) return;
  m_PosX += touch.freeDragRatioX * m_ScrollSpeed;
  // A held row may overrun its limits by the hard-limit margins; on release the target returns
  // inside them and the row glides back. The std::min keeps the lower bound from exceeding the
  // upper one, which std::clamp requires.
  if (touch.isPressed)
    m_PosX = std::clamp(m_PosX, m_SetMinPosX - m_MinHardLimit, m_MaxPosX + m_MaxHardLimit);
  else
    m_PosX = std::clamp(m_PosX, std::min(m_SetMinPosX, m_MaxPosX), m_MaxPosX);
  // Pulls the target back to where the row is now, so a new touch stops any leftover glide. It
  // must follow the clamping and precede the easing.
  if (touch.isSnappingToFinger) m_PosX = m_LerpPosX;
  m_LerpPosX += (m_PosX - m_LerpPosX) * std::clamp(dt * touch.lerpSpeed, 0.0f, 1.0f);
  engine::RectTransform* row = m_IsShowingResult ? m_PlayerCardsShowResultSlider : m_PlayerCardsSlider;
  if (row != nullptr) {
    const engine::Vector2 at = row->anchoredPosition();
    row->SetAnchoredPosition({m_LerpPosX, at.y});
  }
}

// Reports the trade's state as JSON without changing it.
nlohmann::json TradeCardScreen::Dump() const {
  auto cards = [](const std::vector<EMonsterType>* monsters, const std::vector<ECardBorderType>* borders,
                  const std::vector<bool>* foils, const std::vector<int>& fame) {
    nlohmann::json list = nlohmann::json::array();
    // Before the card data is set, the list comes out empty.
    if (monsters == nullptr || borders == nullptr || foils == nullptr) return list;
    // The fame list was built to the shortest card list, so its length fits all three. The cast on
    // foil turns the vector's bit proxy into a plain bool.
    for (size_t i = 0; i < fame.size(); ++i)
      list.push_back({{"monster", static_cast<int>((*monsters)[i])},
                      {"border", static_cast<int>((*borders)[i])},
                      {"foil", static_cast<bool>((*foils)[i])},
                      {"index", CPlayerData::GetCardIndex((*monsters)[i], (*borders)[i], (*foils)[i])},
                      {"fame", fame[i]}});
    return list;
  };
  return {{"open", m_IsScreenOpen},
          {"showingResult", m_IsShowingResult},
          {"player", cards(m_RolledMonsterTypeList, m_RolledBorderTypeList, m_RolledIsFoilList, m_RolledFameList)},
          {"trader", cards(m_TraderMonsterTypeList, m_TraderBorderTypeList, m_TraderIsFoilList, m_TraderFameList)},
          {"playerTabled", m_PlayerTradedIndexList},
          {"traderTabled", m_TraderTradedIndexList},
          {"totalFameFromPack", m_TotalFameFromPack},
          {"totalFamePlayer", m_TotalFamePlayer},
          {"totalFameTrader", m_TotalFameTrader},
          {"traderDeciding", m_TraderDeciding},
          {"traderWantMoreCard", m_TraderWantMoreCard},
          {"playerReady", m_PlayerReady},
          {"traderReady", m_TraderReady},
          {"needleTarget", m_GoodDealBarPercentTarget},
          {"fameChangeText", m_FameChangeText != nullptr ? m_FameChangeText->text() : std::string()},
          {"fameChange", m_LastFameChange},
          {"playerCardsInHand", m_PlayerCardCountSet}};
}
