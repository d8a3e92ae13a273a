/*
 * Shows the collected champion cards as a two-sided book, reading the player's list whenever a
 * page is drawn. OpenScreen counts the pages, goes back to the first and draws side 0; a turn then
 * draws the side not in front and leaves the movement to AlbumBook. m_CurrentIndex is the
 * zero-based page and m_CurrentFlipPageIndex the side in front, so a turn must change both. The
 * chat stays hidden from opening until CloseScreen brings it back.
 */
#include "game/collection/ChampionCollectionScreen.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Text.h"
#include "game/cards/CardUI.h"
#include "game/cards/InventoryBase.h"
#include "game/cards/StreamingChatScreen.h"
#include "game/collection/AlbumBook.h"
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

void Replay(engine::Animation* anim) {
  if (anim == nullptr) return;
  anim->Rewind();
  anim->Play();
}

const std::vector<int>& Champions() { return CPlayerData::S().m_ChampionCardCollectedList; }

// The monster of a champion entry, or None past the end or for an entry that names no monster.
EMonsterType ChampionAt(int i) {
  if (i < 0 || static_cast<size_t>(i) >= Champions().size()) return EMonsterType::None;
  const int type = Champions()[static_cast<size_t>(i)];
  return InventoryBase::GetMonsterData(static_cast<EMonsterType>(type)) != nullptr ? static_cast<EMonsterType>(type)
                                                                                  : EMonsterType::None;
}

// Page slots and the detail view share this, so both get the same base border without foil. Unset
// faces are skipped.
void DrawChampion(CardUI* face, EMonsterType monster) {
  if (face == nullptr) return;
  face->SetAsFoil(false);
  face->SetCardBorder(ECardBorderType::Base);
  face->SetCardUI(InventoryBase::GetMonsterData(monster));
  face->SetAsChampionCard();
  face->SetIsUnlocked(true);
}

}  // namespace

AlbumBook ChampionCollectionScreen::Book() const {
  return AlbumBook(m_FlipAnim1, m_FlipAnim2, m_TopLayerParent, m_BtmLayerParent);
}

void ChampionCollectionScreen::OnEnable() {
  CEventManager::AddListener<CEventPlayer_OnPressBackButton>(this, &ChampionCollectionScreen::OnPressBackButton);
}

void ChampionCollectionScreen::OnDisable() {
  CEventManager::RemoveListener<CEventPlayer_OnPressBackButton>(this, &ChampionCollectionScreen::OnPressBackButton);
}

void ChampionCollectionScreen::Update() {
  // Written again on each update, so the slider stays locked even if other code frees it while the
  // album is up.
  if (m_IsScreenOpen) GameInstance::S().m_CanDragMainMenuSlider = false;
}

// The album group stays hidden for half a second while the backdrop animation starts, then appears
// together with its own animation.
engine::Routine ChampionCollectionScreen::ShowAlbum() {
  SetActive(m_WorldUICollectionGrp, false);
  SetActive(m_WorldUIBlocker, true);
  SetActive(m_WorldUIGrp, true);
  Replay(m_BlackBGAnim);
  co_await engine::Wait{0.5f};
  SetActive(m_WorldUICollectionGrp, true);
  Replay(m_WorldUIAlbumAnim);
}

// Blocks page turns and card clicks for as long as AlbumBook needs to finish its move, so a second
// press cannot redraw a side that is still moving.
engine::Routine ChampionCollectionScreen::FlipLock() {
  m_IsFlippingPage = true;
  co_await engine::Wait{AlbumBook::kTurnSeconds};
  m_IsFlippingPage = false;
}

void ChampionCollectionScreen::OpenScreen() {
  // Zero-based last page by integer division: 30 champions give 30 / 12 = 2, so the text runs from
  // 1/3 to 3/3.
  m_MaxPage = static_cast<int>(Champions().size() / kSlots);
  // Opening doubles as a toggle. CloseScreen can still refuse while button presses are not
  // allowed, and the album then stays open.
  if (m_IsScreenOpen) {
    CloseScreen();
    return;
  }
  GameInstance::S().m_CanDragMainMenuSlider = false;
  m_IsScreenOpen = true;
  StartRoutine(ShowAlbum());
  SetActive(m_ScreenGroup, true);
  CollectionSound::MenuOpen();
  CEventManager::Queue<CEventPlayer_SetCanvasGroupVisibility>(false);
  if (auto* chat = StreamingChatScreen::Instance()) chat->HideScreen();
  m_CurrentIndex = 0;
  m_CurrentFlipPageIndex = 0;
  Book().Relayer(0);
  UpdatePageText();
  UpdateCardUI(0);
}

void ChampionCollectionScreen::UpdatePageText() {
  if (m_PageText != nullptr)
    m_PageText->SetText(std::to_string(m_CurrentIndex + 1) + "/" + std::to_string(m_MaxPage + 1));
}

void ChampionCollectionScreen::UpdateCardUI(int side) {
  const auto& cards = side == 0 ? m_CardList1 : m_CardList2;
  for (size_t s = 0; s < kSlots; ++s) {
    CardUI* face = cards[s];
    if (face == nullptr) continue;
    // Position in the whole list: page 2, slot 3 reads entry 12 * 2 + 3 = 27.
    const EMonsterType monster = ChampionAt(static_cast<int>(kSlots) * m_CurrentIndex + static_cast<int>(s));
    if (monster != EMonsterType::None) {
      DrawChampion(face, monster);
    } else {
      face->SetIsUnlocked(false);
    }
  }
}

void ChampionCollectionScreen::OnPressNext() {
  if (m_IsFlippingPage || m_CurrentIndex >= m_MaxPage) return;
  Turn(1);
}

void ChampionCollectionScreen::OnPressPrevious() {
  if (m_IsFlippingPage || m_CurrentIndex <= 0) return;
  Turn(-1);
}

// The order of steps matters. The page number moves first because the text and the cards are drawn
// from it, and the front side switches last because both the drawing and the animation need its
// old value.
void ChampionCollectionScreen::Turn(int step) {
  CollectionSound::Confirm();
  m_CurrentIndex += step;
  UpdatePageText();
  StartRoutine(FlipLock());
  UpdateCardUI(1 - m_CurrentFlipPageIndex);
  Book().Turn(*this, m_CurrentFlipPageIndex, step < 0);
  m_CurrentFlipPageIndex = 1 - m_CurrentFlipPageIndex;
}

void ChampionCollectionScreen::OnPressViewCard(int index) {
  if (m_IsFlippingPage || index < 0 || index >= static_cast<int>(kSlots)) return;
  const EMonsterType monster = ChampionAt(static_cast<int>(kSlots) * m_CurrentIndex + index);
  if (monster == EMonsterType::None) return;
  if (m_CardTypeText != nullptr) m_CardTypeText->SetText(Localize("Champion Card"));
  if (m_FoilTextAnim != nullptr) m_FoilTextAnim->Play("FoilText");
  DrawChampion(m_ViewCard, monster);
  SetActive(m_ViewCardDimensionGlow, true);
  SetActive(m_ViewCardScreenGroup, true);
  CollectionSound::MenuOpen();
}

void ChampionCollectionScreen::CloseViewCardScreen() {
  CollectionSound::MenuClose();
  SetActive(m_ViewCardScreenGroup, false);
}

void ChampionCollectionScreen::CloseScreen() {
  // Checked here so that the toggle in OpenScreen and the back button obey it as well as a direct
  // call.
  if (!CollectionTouch::Read().allowButtonPress) return;
  // Canvas and chat come back only if this album was open, so closing it twice does not touch them
  // again.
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

// Closes one layer per press: the detail view if it is showing, otherwise the album.
void ChampionCollectionScreen::OnPressBackButton(const CEventPlayer_OnPressBackButton& evt) {
  if (evt.m_IsAtMainMenu || !m_IsScreenOpen) return;
  if (m_ViewCardScreenGroup != nullptr && m_ViewCardScreenGroup->activeSelf()) {
    CloseViewCardScreen();
  } else {
    CloseScreen();
  }
}

nlohmann::json ChampionCollectionScreen::Dump() const {
  nlohmann::json slots = nlohmann::json::array();
  // Lists twelve entries whatever the page holds; an empty slot appears as the number of
  // EMonsterType::None.
  for (size_t s = 0; s < kSlots; ++s)
    slots.push_back(static_cast<int>(ChampionAt(static_cast<int>(kSlots) * m_CurrentIndex + static_cast<int>(s))));
  return {{"open", m_IsScreenOpen},
          {"page", m_CurrentIndex},
          {"maxPage", m_MaxPage},
          {"pageText", m_PageText != nullptr ? m_PageText->text() : std::string()},
          {"viewOpen", m_ViewCardScreenGroup != nullptr && m_ViewCardScreenGroup->activeSelf()},
          {"slots", slots}};
}
