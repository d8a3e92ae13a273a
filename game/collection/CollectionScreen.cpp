/*
 * Runs the card album as a two-sided book over m_SortedIndexList, a list of collection indices
 * that PageIndices cuts into twelves. OpenScreen picks the stored sort order, and
 * OnSortingMethodUpdated rebuilds the list, puts side 0 in front and redraws. Page turns go
 * through TurnTo, which draws the side not in front from the new page and lets AlbumBook move it
 * into place. Pages are numbered from 1 to m_MaxPage, and owned counts are read from CPlayerData
 * whenever a page is drawn. Opening hides the chat and holds the menu slider; closing gives both
 * back.
 */
#include "game/collection/CollectionScreen.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Text.h"
#include "game/cards/CardUI.h"
#include "game/collection/AlbumBook.h"
#include "game/cards/InventoryBase.h"
#include "game/cards/StreamingChatScreen.h"
#include "game/collection/CollectionSortOrder.h"
#include "game/collection/CollectionSortingScreen.h"
#include "game/collection/CollectionSound.h"
#include "game/collection/CollectionTouch.h"
#include "game/core/CEventManager.h"
#include "game/core/GameInstance.h"
#include "game/core/Localize.h"
#include "game/core/events/CardEvents.h"
#include "game/player/CPlayerData.h"

namespace {

void SetActive(engine::GameObject* object, bool active) {
  if (object != nullptr) object->SetActive(active);
}

void Replay(engine::Animation* anim, const char* clip = nullptr) {
  if (anim == nullptr) return;
  if (clip != nullptr) {
    anim->Rewind(clip);
    anim->Play(clip);
  } else {
    anim->Rewind();
    anim->Play();
  }
}

}  // namespace

// Each shown monster fills one page, as it has twelve kinds and a page has twelve slots. The count
// is taken once, so Awake must run before the album is opened.
void CollectionScreen::Awake() {
  m_CurrentIndex = 1;
  m_MaxPage = InventoryBase::Catalogue().ShownCount();
}

void CollectionScreen::OnEnable() {
  CEventManager::AddListener<CEventPlayer_OnPressBackButton>(this, &CollectionScreen::OnPressBackButton);
}

void CollectionScreen::OnDisable() {
  CEventManager::RemoveListener<CEventPlayer_OnPressBackButton>(this, &CollectionScreen::OnPressBackButton);
}

void CollectionScreen::Update() {
  if (m_IsScreenOpen) GameInstance::S().m_CanDragMainMenuSlider = false;
}

std::vector<int> CollectionScreen::PageIndices() const {
  std::vector<int> page;
  // Pages count from 1, so page 3 starts at 12 * 2 = 24 and covers positions 24 to 35. The max
  // keeps page 0 from turning into a huge unsigned offset.
  const size_t first = kSlots * static_cast<size_t>(std::max(m_CurrentIndex - 1, 0));
  for (size_t s = 0; s < kSlots && first + s < m_SortedIndexList.size(); ++s) page.push_back(m_SortedIndexList[first + s]);
  return page;
}

// The list is rebuilt first because the drawing below reads it. Side 0 is then made the front one
// before it is drawn, so the new page is the visible one whichever side was in front.
void CollectionScreen::OnSortingMethodUpdated(bool backToFirstPage) {
  if (backToFirstPage) m_CurrentIndex = 1;
  m_SortedIndexList = CollectionSortOrder::Build(m_SortingType, m_MaxPage, m_IsDimensionCollection);
  m_CurrentFlipPageIndex = 0;
  Relayer();
  UpdateCollectionUI();
  UpdateCardUI(0);
}

void CollectionScreen::UpdateCardUI(int side) {
  const auto& cards = side == 0 ? m_CardList1 : m_CardList2;
  const auto& counts = side == 0 ? m_CardCountTextList1 : m_CardCountTextList2;
  const std::vector<int> page = PageIndices();
  for (size_t s = 0; s < kSlots; ++s) {
    CardUI* face = cards[s];
    engine::Text* count = counts[s];
    // Faces left over from an earlier page must be locked and their counts blanked, or the old
    // cards would still show.
    if (s >= page.size()) {  // a short last page
      if (face != nullptr) face->SetIsUnlocked(false);
      if (count != nullptr) count->SetText("");
      continue;
    }
    const int index = page[s];
    const int owned = CPlayerData::GetCardAmountByIndex(index, m_IsDimensionCollection);
    if (face != nullptr) {
      face->SetAsFoil(CPlayerData::FoilOfIndex(index), m_IsDimensionCollection);
      face->SetCardBorder(CPlayerData::BorderOfIndex(index));
      face->SetCardUI(InventoryBase::GetMonsterData(CPlayerData::MonsterOfIndex(index)));
      face->SetIsUnlocked(owned > 0);
    }
    if (count != nullptr) count->SetText(owned > 0 ? "X" + std::to_string(owned) : "");
  }
}

void CollectionScreen::UpdateCollectionUI() {
  if (m_PageText != nullptr) m_PageText->SetText(std::to_string(m_CurrentIndex) + "/" + std::to_string(m_MaxPage));
  const int total = 12 * m_MaxPage;
  // Clamping keeps the percentage within 0 to 100, and the test on total avoids a division by zero
  // when no monster is shown. With 100 pages, 300 of 1200 cards read as 25.0%.
  const int collected = std::clamp(CPlayerData::GetCardCollectedAmount(m_IsDimensionCollection), 0, total);
  const float percent = total > 0 ? static_cast<float>(collected) / static_cast<float>(total) * 100.0f : 0.0f;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(percent));
  if (m_CollectedText != nullptr)
    m_CollectedText->SetText(Localize("Collection") + " " + std::to_string(collected) + " / " + std::to_string(total) +
                             " (" + buf + "%)");
}

void CollectionScreen::OnPressNext() {
  if (m_IsFlippingPage || m_CurrentIndex >= m_MaxPage) return;
  TurnTo(m_CurrentIndex + 1, false);
}

void CollectionScreen::OnPressPrevious() {
  if (m_IsFlippingPage || m_CurrentIndex < 2) return;
  TurnTo(m_CurrentIndex - 1, true);
}

void CollectionScreen::OnPressNextTen() {
  if (m_IsFlippingPage || m_CurrentIndex >= m_MaxPage) return;
  // A jump stops at the last page: from 95 of 100, min(105, 100) gives 100. Going back from page
  // 7, max(-3, 1) gives 1 in the same way.
  TurnTo(std::min(m_CurrentIndex + 10, m_MaxPage), false);
}

void CollectionScreen::OnPressPreviousTen() {
  if (m_IsFlippingPage || m_CurrentIndex < 2) return;
  TurnTo(std::max(m_CurrentIndex - 10, 1), true);
}

// Callers pass a page already within range. It is set before anything is drawn, and the front side
// switches last, because PlayFlipAnim needs the old front to tell which side is free to redraw.
void CollectionScreen::TurnTo(int page, bool reverse) {
  CollectionSound::Confirm();
  m_CurrentIndex = page;
  UpdateCollectionUI();
  PlayFlipAnim(reverse);
  m_CurrentFlipPageIndex = 1 - m_CurrentFlipPageIndex;
}

// Raises the flag that the turn and view handlers check, for as long as AlbumBook needs to end the
// move, so another press cannot start a turn on top of it.
engine::Routine CollectionScreen::FlipLock() {
  m_IsFlippingPage = true;
  co_await engine::Wait{AlbumBook::kTurnSeconds};
  m_IsFlippingPage = false;
}

void CollectionScreen::PlayFlipAnim(bool reverse) {
  StartRoutine(FlipLock());
  UpdateCardUI(1 - m_CurrentFlipPageIndex);
  Book().Turn(*this, m_CurrentFlipPageIndex, reverse);
}

void CollectionScreen::Relayer() { Book().Relayer(m_CurrentFlipPageIndex); }

AlbumBook CollectionScreen::Book() const {
  return AlbumBook(m_FlipAnim1, m_FlipAnim2, m_TopLayerParent, m_BtmLayerParent);
}

engine::Routine CollectionScreen::ShowAlbum() {
  SetActive(m_WorldUICollectionGrp, false);
  SetActive(m_WorldUIBlocker, true);
  SetActive(m_WorldUIGrp, true);
  Replay(m_BlackBGAnim);
  co_await engine::Wait{0.5f};
  SetActive(m_WorldUICollectionGrp, true);
  Replay(m_WorldUIAlbumAnim);
}

void CollectionScreen::OpenScreen() {
  if (m_IsScreenOpen) {
    CloseScreen();
    return;
  }
  const auto& sorting = CPlayerData::S().m_CollectionSortingMethodIndexList;
  const auto album = static_cast<size_t>(m_CollectionAlbumIndex);
  // An album without a stored entry uses 0. A negative album number becomes a very large size_t
  // and ends up with 0 as well.
  const int stored = album < sorting.size() ? sorting[album] : 0;
  // A stored order the album does not know (an edited save) reads as the default one.
  m_SortingType = stored >= 0 && stored <= 4 ? static_cast<ECollectionSortingType>(stored) : ECollectionSortingType::Default;
  // The page last viewed is kept between openings. The inner max matters when m_MaxPage is 0,
  // since std::clamp needs a lower bound that does not exceed the upper one.
  m_CurrentIndex = std::clamp(m_CurrentIndex, 1, std::max(m_MaxPage, 1));
  // Building the list at each opening lets the orders by amount and fame take in cards gained
  // since the last one.
  OnSortingMethodUpdated(false);
  GameInstance::S().m_CanDragMainMenuSlider = false;
  m_IsScreenOpen = true;
  SetActive(m_ScreenGroup, true);
  CollectionSound::MenuOpen();
  CEventManager::Queue<CEventPlayer_SetCanvasGroupVisibility>(false);
  if (auto* chat = StreamingChatScreen::Instance()) chat->HideScreen();
  StartRoutine(ShowAlbum());
}

void CollectionScreen::OpenScreenToFirstAvailableCard() {
  OpenScreen();
  // OpenScreen closes an album that was already open, and then there is no page to pick.
  if (!m_IsScreenOpen) return;
  m_CurrentIndex = 1;
  for (size_t i = 0; i < m_SortedIndexList.size(); ++i)
    if (CPlayerData::GetCardAmountByIndex(m_SortedIndexList[i], m_IsDimensionCollection) > 0) {
      // List position to page: i = 30 gives 30 / 12 = 2, so page 3. If no card is owned, page 1
      // stays.
      m_CurrentIndex = static_cast<int>(i / kSlots) + 1;
      break;
    }
  // OpenScreen drew the page kept from before, so the page number and the cards are drawn again
  // for the one found.
  UpdateCollectionUI();
  UpdateCardUI(0);
}

void CollectionScreen::CloseScreen() {
  if (!CollectionTouch::Read().allowButtonPress) return;
  if (m_IsScreenOpen) {
    CEventManager::Queue<CEventPlayer_SetCanvasGroupVisibility>(true);
    if (auto* chat = StreamingChatScreen::Instance()) chat->ShowScreen();
  }
  m_IsScreenOpen = false;
  GameInstance::S().m_CanDragMainMenuSlider = true;
  CollectionSound::MenuClose();
  SetActive(m_WorldUIGrp, false);
  SetActive(m_ScreenGroup, false);
}

void CollectionScreen::OnPressViewCard(int index) {
  if (m_IsFlippingPage || index < 0 || index >= static_cast<int>(kSlots)) return;
  const std::vector<int> page = PageIndices();
  // A short page has slots with no card behind them, so the slot is checked against the page as
  // well as against kSlots.
  if (static_cast<size_t>(index) >= page.size()) return;
  const int card = page[static_cast<size_t>(index)];
  if (CPlayerData::GetCardAmountByIndex(card, m_IsDimensionCollection) <= 0) return;
  const EMonsterType monster = CPlayerData::MonsterOfIndex(card);
  const ECardBorderType border = CPlayerData::BorderOfIndex(card);
  const bool foil = CPlayerData::FoilOfIndex(card);
  if (m_CardTypeText != nullptr) m_CardTypeText->SetText(CPlayerData::GetFullCardTypeName(monster, border, foil));
  if (m_FoilTextAnim != nullptr) m_FoilTextAnim->Play(foil ? "FoilText" : "NoFoilText");
  if (m_ViewCard != nullptr) {
    m_ViewCard->SetAsFoil(foil, m_IsDimensionCollection);
    m_ViewCard->SetCardBorder(border);
    m_ViewCard->SetCardUI(InventoryBase::GetMonsterData(monster));
    m_ViewCard->SetIsUnlocked(true);
  }
  SetActive(m_ViewCardDimensionGlow, m_IsDimensionCollection);
  SetActive(m_ViewCardScreenGroup, true);
  CollectionSound::MenuOpen();
}

void CollectionScreen::CloseViewCardScreen() {
  CollectionSound::MenuClose();
  SetActive(m_ViewCardScreenGroup, false);
}

void CollectionScreen::OnPressOpenSortingScreen() {
  if (m_CollectionSortingScreen != nullptr) m_CollectionSortingScreen->OpenScreen(this, m_SortingType);
}

void CollectionScreen::OnPressSwitchSortingMethod(int sortingMethodIndex) {
  // The same 0 to 4 range that OpenScreen accepts, so a choice stored here can be read back.
  if (sortingMethodIndex < 0 || sortingMethodIndex > 4) return;
  CollectionSound::Confirm();
  m_SortingType = static_cast<ECollectionSortingType>(sortingMethodIndex);
  auto& sorting = CPlayerData::S().m_CollectionSortingMethodIndexList;
  const auto album = static_cast<size_t>(m_CollectionAlbumIndex);
  // Kept per album for the next opening. An album with no entry in the list still changes its
  // order, but just until it is opened again.
  if (album < sorting.size()) sorting[album] = sortingMethodIndex;
  OnSortingMethodUpdated(true);
}

// Topmost layer first: one press closes the sorting window, else the detail view, else the album.
void CollectionScreen::OnPressBackButton(const CEventPlayer_OnPressBackButton& evt) {
  if (evt.m_IsAtMainMenu || !m_IsScreenOpen) return;
  if (m_CollectionSortingScreen != nullptr && m_CollectionSortingScreen->IsShown()) {
    m_CollectionSortingScreen->CloseScreen();
  } else if (m_ViewCardScreenGroup != nullptr && m_ViewCardScreenGroup->activeSelf()) {
    CloseViewCardScreen();
  } else {
    CloseScreen();
  }
}

nlohmann::json CollectionScreen::Dump() const {
  nlohmann::json slots = nlohmann::json::array();
  // Holds as many entries as the page has cards, so a short page gives fewer than twelve.
  for (const int index : PageIndices())
    slots.push_back({{"index", index},
                     {"monster", static_cast<int>(CPlayerData::MonsterOfIndex(index))},
                     {"border", static_cast<int>(CPlayerData::BorderOfIndex(index))},
                     {"foil", CPlayerData::FoilOfIndex(index)},
                     {"owned", CPlayerData::GetCardAmountByIndex(index, m_IsDimensionCollection)}});
  return {{"open", m_IsScreenOpen},
          {"album", m_CollectionAlbumIndex},
          {"sorting", static_cast<int>(m_SortingType)},
          {"page", m_CurrentIndex},
          {"maxPage", m_MaxPage},
          {"flipping", m_IsFlippingPage},
          {"front", m_CurrentFlipPageIndex},
          {"pageText", m_PageText != nullptr ? m_PageText->text() : std::string()},
          {"collectedText", m_CollectedText != nullptr ? m_CollectedText->text() : std::string()},
          {"viewOpen", m_ViewCardScreenGroup != nullptr && m_ViewCardScreenGroup->activeSelf()},
          {"viewText", m_CardTypeText != nullptr ? m_CardTypeText->text() : std::string()},
          {"slots", slots}};
}
