/*
 * Runs a pack opening from the grant event to the fame payout. OpenScreen resets the state and
 * rolls the packs into m_Roll, then one of two layouts passes each card to CreditCard, which fills
 * m_IsNewlList and m_TotalFameGet. A single pack advances through m_State by calls to
 * OnPressButton, while a grid is revealed by a routine and accepts presses once m_State reaches 4.
 * Both paths meet in the count-up driven by Update and end in CloseScreen. The rolled lists and
 * m_IsNewlList share one index, so a card keeps the same position in all of them.
 */
#include "game/cards/OpenPackCardScreen.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Letterbox.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/cards/CEventPlayer_RolledAncientArtifact.h"
#include "game/cards/CardUI.h"
#include "game/cards/GrantRewardCalls.h"
#include "game/cards/InventoryBase.h"
#include "game/collection/CollectionSound.h"
#include "game/core/CEventManager.h"
#include "game/core/GameInstance.h"
#include "game/core/events/CardEvents.h"
#include "game/core/events/CurrencyEvents.h"
#include "game/online/BackendLogin.h"
#include "game/player/CPlayerData.h"
#include "game/services/AchievementManager.h"
#include "game/services/UIParticleManager.h"

namespace {

void SetActive(engine::GameObject* object, bool active) {
  if (object != nullptr) object->SetActive(active);
}

// Rewinds first so that a clip played before starts again from its beginning; a missing animation
// is skipped.
void Play(engine::Animation* anim, const char* clip) {
  if (anim == nullptr) return;
  anim->Rewind(clip);
  anim->Play(clip);
}

// Fills in the face without activating it. LayOutGrid relies on this: it draws the faces while
// they are hidden, and GridReveal shows them one at a time.
void DrawFace(CardUI* face, EMonsterType monster, ECardBorderType border, bool foil) {
  if (face == nullptr) return;
  face->SetAsFoil(foil);
  face->SetCardBorder(border);
  face->SetCardUI(InventoryBase::GetMonsterData(monster));
  face->SetIsUnlocked(true);
}

void ShowFace(CardUI* face, bool shown) {
  if (face != nullptr) face->gameObject().SetActive(shown);
}

// Wraps twice, so a short list still yields a sprite: type 6 becomes 2, and type 7 becomes 3,
// which in a list of three entries falls back to 0. The empty result is static because the
// function returns a reference.
const std::string& SpriteAt(const std::vector<std::string>& list, int packType) {
  static const std::string kNone;
  if (list.empty()) return kNone;
  return list[static_cast<size_t>(packType % 4) % list.size()];
}

int RoundHalfEven(float value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace

void OpenPackCardScreen::Awake() {
  ratioTweak = 0.2f;
  m_TouchPosToXIndex = m_TouchPosToYIndex = -1;
  m_CurrentViewCardIndex = -1;
}

// The grid's faces and markers are the children of their groups, in child order. The scene wires the groups
// after adding the component, so they are read before the first frame, or at the first opening.
void OpenPackCardScreen::CollectGridLists() {
  // Runs once in effect: a later call finds a list filled and returns, so faces are not added
  // twice. Face i and marker i must belong to the same card, yet children without a CardUI are
  // skipped only in the first group, so each child there needs one to keep the two lists aligned.
  if (!m_MultiOpenAllCardList.empty() || !m_MultiOpenNewCardGrpList.empty()) return;
  if (m_MultiOpenAllCardGrp != nullptr)
    for (engine::GameObject* child : m_MultiOpenAllCardGrp->children())
      if (auto* face = child->GetComponent<CardUI>()) m_MultiOpenAllCardList.push_back(face);
  if (m_MultiOpenNewCardGrp != nullptr)
    for (engine::GameObject* child : m_MultiOpenNewCardGrp->children()) m_MultiOpenNewCardGrpList.push_back(child);
}

void OpenPackCardScreen::Start() { CollectGridLists(); }

void OpenPackCardScreen::OnEnable() {
  CEventManager::AddListener<CEventPlayer_CustomCallAddCardPack>(this, &OpenPackCardScreen::OnCustomCallAddCardPack);
}

void OpenPackCardScreen::OnDisable() {
  CEventManager::RemoveListener<CEventPlayer_CustomCallAddCardPack>(this,
                                                                    &OpenPackCardScreen::OnCustomCallAddCardPack);
  // This listener is added only while an ad is awaited, so it is dropped here in case the screen
  // is disabled before the ad reports back.
  CEventManager::RemoveListener<CEventPlayer_FinishedRewardAd>(this, &OpenPackCardScreen::OnFinishedRewardAd);
}

void OpenPackCardScreen::OnCustomCallAddCardPack(const CEventPlayer_CustomCallAddCardPack& evt) {
  // The event carries a code, and one that does not match rolls and credits nothing.
  if (evt.m_CodeIndex != BackendLogin::kCustomCallAddCardPackCode) return;
  OpenScreen(evt.m_PackTypeIndex, evt.m_MultiPackOpen, evt.m_OpenAmount, evt.m_IsAllDestinyCard);
}

bool OpenPackCardScreen::IsScreenOpen() const { return m_ScreenGrp != nullptr && m_ScreenGrp->activeSelf(); }

// Everything kept from the last opening has to be reset before a layout runs, because CreditCard
// adds to m_TotalFameGet and appends to m_IsNewlList. Both layouts credit the cards at once, so
// the taps that follow only present what the player already owns. A refused grant returns before
// any of this state is touched.
void OpenPackCardScreen::OpenScreen(int packTypeIndex, bool multiPackOpen, int openAmount, bool isAllDestinyCard) {
  // The grid has room for ten packs and the pack tables start at type 0: anything else would credit cards the
  // player never sees, or read below the tables.
  if (packTypeIndex < 0) {
    engine::Log().warn("Pack grant refused: pack type {} is below 0", packTypeIndex);
    return;
  }
  if (multiPackOpen && (openAmount < 1 || openAmount > kMaxOpenAmount)) {
    engine::Log().warn("Pack grant refused: {} packs do not fit the grid of {}", openAmount, kMaxOpenAmount);
    return;
  }
  CollectGridLists();
  m_Roll.m_HasRolledArtifact = false;
  m_Roll.m_HasRolledDimensionCard = false;
  m_Roll.m_RolledArtifact = EMonsterType::None;
  m_HasGetDoubleFame = false;
  m_IsAllDestinyCard = isAllDestinyCard;
  m_CurrentOpenedCardIndex = 0;
  m_State = 0;
  m_Roll.m_PackTypeIndex = packTypeIndex;

  if (m_PackImageFull != nullptr) m_PackImageFull->SetSprite(SpriteAt(m_PackFullSpriteList, packTypeIndex));
  if (m_PackImageTop != nullptr) m_PackImageTop->SetSprite(SpriteAt(m_PackTopSpriteList, packTypeIndex));
  if (m_PackImageBtm != nullptr) m_PackImageBtm->SetSprite(SpriteAt(m_PackSpriteList, packTypeIndex));
  if (m_PackImage != nullptr) m_PackImage->gameObject().SetActive(true);
  SetActive(m_SkipAllBtn, true);
  Play(m_PackAnim, "PackDefaultAnim");
  SetActive(m_GlowFadeIn, false);
  SetActive(m_TapImage, true);
  if (m_PackImageFull != nullptr) m_PackImageFull->gameObject().SetActive(true);
  if (m_PackImageTop != nullptr) m_PackImageTop->gameObject().SetActive(false);
  if (m_PackImageBtm != nullptr) m_PackImageBtm->gameObject().SetActive(false);
  SetActive(m_WatchAdGrp, false);
  SetActive(m_NewCardGrp, false);
  if (m_CardTypeText != nullptr) m_CardTypeText->gameObject().SetActive(false);
  SetActive(m_MultiOpenAllCardGrp, false);
  SetActive(m_MultiOpenNewCardGrp, false);
  SetActive(m_MultiOpenViewBlocker, false);
  SetActive(m_FoilCardGlow, false);
  m_TotalFameGet = 0;
  m_IsNewlList.clear();
  // The texts show this opening's count-up, not what the last one paid.
  if (m_FameTotalText != nullptr) m_FameTotalText->SetText("0");
  if (m_FameTotalDoubleText != nullptr) m_FameTotalDoubleText->SetText("0");
  for (engine::GameObject* vfx : m_VFXList) SetActive(vfx, false);

  if (multiPackOpen) {
    // Emptied once before the loop and not between packs, so that the lists can hold the cards of
    // all the packs when LayOutGrid walks them.
    m_Roll.m_RolledMonsterTypeList.clear();
    m_Roll.m_RolledBorderTypeList.clear();
    m_Roll.m_RolledIsFoilList.clear();
    m_Roll.m_RolledIsDimensionCardList.clear();
    for (engine::GameObject* foil : m_FoilList) SetActive(foil, false);
    for (int i = 0; i < openAmount; ++i) {
      m_Roll.GetPackContent(false);
      ++CPlayerData::S().m_PackOpenCount;
    }
    LayOutGrid();
  } else {
    m_Roll.GetPackContent(true);
    // Single packs of type 4 and up count as foil packs, types 0 to 3 as ordinary ones.
    if (packTypeIndex > 3)
      ++CPlayerData::S().m_PackFoilOpenCount;
    else
      ++CPlayerData::S().m_PackOpenCount;
    for (engine::GameObject* foil : m_FoilList) SetActive(foil, m_Roll.m_IsFoilPack);
    LayOutSinglePack();
  }
}

// Must be called once for each rolled card, in list order: it appends to m_IsNewlList, which
// RevealCard, GridReveal and FinalSpread read with the rolled card's index.
void OpenPackCardScreen::CreditCard(size_t i) {
  const EMonsterType monster = m_Roll.m_RolledMonsterTypeList[i];
  const ECardBorderType border = m_Roll.m_RolledBorderTypeList[i];
  const bool foil = m_Roll.m_RolledIsFoilList[i];
  CPlayerData::AddCard(monster, border, foil, 1, false);
  // Checked right after the add, so an amount of 1 means this copy is the first. When one opening
  // holds two copies of a new card, the first is marked new and the second, which finds an amount
  // of 2, is not.
  const bool isNew = monster != EMonsterType::None && CPlayerData::GetCardAmount(monster, border, foil) == 1;
  m_IsNewlList.push_back(isNew);
  if (isNew) {
    // A new card earns its border value plus one, and a foil earns that twice: border value 2
    // gives 3 points, or 6 as a foil. Copies already owned earn none, though their fame is still
    // added below.
    CPlayerData::AddGlobalPointCache(static_cast<int>(border) + 1);
    if (foil) CPlayerData::AddGlobalPointCache(static_cast<int>(border) + 1);
  }
  m_TotalFameGet += CPlayerData::GetCardFameAmount(monster, border, foil);
}

void OpenPackCardScreen::LayOutSinglePack() {
  m_IsOpeningMultiPack = false;
  SetActive(m_TapToContinueText, true);
  for (size_t i = 0; i < m_Roll.m_RolledMonsterTypeList.size(); ++i) {
    CreditCard(i);
    // The skip comes after CreditCard, so a card beyond the four slots would still be credited,
    // just not drawn.
    if (i >= kSinglePackSlots) continue;  // a grant pack holds at most four
    Play(m_CardAnimList[i], "CardDefaultAnim");
    DrawFace(m_CardList[i], m_Roll.m_RolledMonsterTypeList[i], m_Roll.m_RolledBorderTypeList[i],
             m_Roll.m_RolledIsFoilList[i]);
    DrawFace(m_AllEnterCardList[i], m_Roll.m_RolledMonsterTypeList[i], m_Roll.m_RolledBorderTypeList[i],
             m_Roll.m_RolledIsFoilList[i]);
    ShowFace(m_CardList[i], true);
    ShowFace(m_AllEnterCardList[i], false);
  }
  // Slots without a card are hidden, since they may still show a face from an earlier opening.
  // With three cards rolled, only slot 3 is cleared here.
  for (size_t i = m_Roll.m_RolledMonsterTypeList.size(); i < kSinglePackSlots; ++i) {
    ShowFace(m_CardList[i], false);
    ShowFace(m_AllEnterCardList[i], false);
  }
  for (engine::GameObject* marker : m_AllEnterNewCardGrpList) SetActive(marker, false);
  CollectionSound::Play("SFX_Popup", 1.0f, 1.0f);
  SetActive(m_ScreenGrp, true);
}

void OpenPackCardScreen::LayOutGrid() {
  m_IsOpeningMultiPack = true;
  SetActive(m_TapToContinueText, false);
  if (m_PackImage != nullptr) m_PackImage->gameObject().SetActive(false);
  if (m_PackImageFull != nullptr) m_PackImageFull->gameObject().SetActive(false);
  SetActive(m_NewCardGrp, false);
  SetActive(m_SkipAllBtn, false);
  for (size_t i = 0; i < kSinglePackSlots; ++i) {
    ShowFace(m_CardList[i], false);
    ShowFace(m_AllEnterCardList[i], false);
  }
  // All cells are cleared first because an earlier opening may have filled more of them: after ten
  // packs, a grid of two would otherwise keep old cards in its tail.
  for (CardUI* face : m_MultiOpenAllCardList) ShowFace(face, false);
  for (engine::GameObject* marker : m_MultiOpenNewCardGrpList) SetActive(marker, false);
  for (size_t i = 0; i < m_Roll.m_RolledMonsterTypeList.size(); ++i) {
    CreditCard(i);
    if (i < m_MultiOpenAllCardList.size())
      DrawFace(m_MultiOpenAllCardList[i], m_Roll.m_RolledMonsterTypeList[i], m_Roll.m_RolledBorderTypeList[i],
               m_Roll.m_RolledIsFoilList[i]);
  }
  SetActive(m_ScreenGrp, true);
  StartRoutine(GridReveal());
}

// Shows one card every 0.05 seconds, so a full grid of 40 takes about two seconds. The sound plays
// on every third card, slightly higher and louder each time. m_State stays 0 throughout, which
// makes OnPressButton ignore presses until the spread is done.
engine::Routine OpenPackCardScreen::GridReveal() {
  m_FameTotalLerp = m_FameTotalDoubleLerp = 0;
  m_FameTotalTextLerpTimer = m_FameTotalDoubleTextLerpTimer = 0.0f;
  SetActive(m_MultiOpenNewCardGrp, true);
  SetActive(m_MultiOpenAllCardGrp, true);
  SetActive(m_MultiOpenViewBlocker, true);
  float pitch = 0.0f;
  float volume = 0.0f;
  for (size_t i = 0; i < m_Roll.m_RolledMonsterTypeList.size(); ++i) {
    if (i < m_MultiOpenNewCardGrpList.size()) SetActive(m_MultiOpenNewCardGrpList[i], m_IsNewlList[i]);
    if (i < m_MultiOpenAllCardList.size()) ShowFace(m_MultiOpenAllCardList[i], true);
    if (i % 3 == 0) {
      CollectionSound::Play("SFX_PackOpening2", 0.6f + volume, 1.0f + pitch);
      pitch += 0.002f;
      volume += 0.001f;
    }
    co_await engine::Wait{0.05f};
  }
  StartFameCountUp();
  SetActive(m_WatchAdGrp, true);
  // From here OnPressButton accepts presses on the grid: the first can finish the count-up and the
  // next closes the screen.
  m_State = 4;
  co_await engine::Wait{0.1f};
  CollectionSound::Play("SFX_CardReveal4", 0.6f, 1.2f);
  SetActive(m_WatchAdLoadingBtnGrp, false);
}

void OpenPackCardScreen::StartFameCountUp() {
  m_StartLerpFameTotal = true;
  CollectionSound::SetRisingValue(true);
}

// Counts both totals up from zero. The plain total runs at double speed and is complete after half
// a second, the doubled one after a full second. With 75 fame, a quarter of a second in, the plain
// text shows 38 (half of 75 is 37.5) and the doubled text also shows 38 (a quarter of 150).
void OpenPackCardScreen::Update() {
  if (!m_StartLerpFameTotal) return;
  const float dt = world().DeltaTime();
  m_FameTotalTextLerpTimer += 2.0f * dt;
  m_FameTotalDoubleTextLerpTimer += dt;
  m_FameTotalLerp = RoundHalfEven(std::clamp(m_FameTotalTextLerpTimer, 0.0f, 1.0f) * static_cast<float>(m_TotalFameGet));
  m_FameTotalDoubleLerp = RoundHalfEven(std::clamp(m_FameTotalDoubleTextLerpTimer, 0.0f, 1.0f) * 2.0f *
                                        static_cast<float>(m_TotalFameGet));
  if (m_FameTotalText != nullptr) m_FameTotalText->SetText(std::to_string(m_FameTotalLerp));
  if (m_FameTotalDoubleText != nullptr) m_FameTotalDoubleText->SetText(std::to_string(m_FameTotalDoubleLerp));
  // The doubled total has the slower timer, so its end means that both texts show their final
  // value. State 5 makes the next press close the screen.
  if (m_FameTotalDoubleTextLerpTimer >= 1.0f) {
    CollectionSound::SetRisingValue(false);
    m_State = 5;
    m_StartLerpFameTotal = false;
  }
}

// One press advances m_State by a step: 0 is the sealed pack, 1 waits to flip a card, 2 shows a
// flipped card, 3 starts the final spread, 4 is the count-up and 5 waits to close. A grid skips 1
// to 3 and goes from 0 to 4 in GridReveal.
void OpenPackCardScreen::OnPressButton() {
  if (m_IsWatchingAd || (m_IsOpeningMultiPack && m_State < 4)) return;
  // While offline the press only triggers a connection test. The state is kept, so the same step
  // can be taken by a later press.
  if (!GameInstance::S().m_IsOnline) {
    BackendLogin::TestConnectionValid();
    return;
  }
  switch (m_State) {
    case 0:
      SetActive(m_WatchAdGrp, false);
      if (m_PackImageFull != nullptr) m_PackImageFull->gameObject().SetActive(false);
      if (m_PackImageTop != nullptr) m_PackImageTop->gameObject().SetActive(true);
      if (m_PackImageBtm != nullptr) m_PackImageBtm->gameObject().SetActive(true);
      UIParticleManager::SpawnParticleMove(EParticleType::StarStream, {-2.3f, 0.0f, 0.0f}, 0.45f);
      SetActive(m_TapImage, false);
      // Switched off and on again so that the object is freshly activated even if it was already
      // showing.
      SetActive(m_GlowFadeIn, false);
      SetActive(m_GlowFadeIn, true);
      Play(m_PackAnim, "PackOpenAnim");
      CollectionSound::Play("SFX_PackOpening2", 1.0f, 1.0f);
      m_State = 1;
      break;
    case 1:
      RevealCard();
      m_State = 2;
      break;
    case 2:
      DismissCard();
      // DismissCard has already moved the index on. After the last of four cards it is 4, equal to
      // the count, and the nested call starts the final spread within the same tap.
      if (m_CurrentOpenedCardIndex >= RolledCount()) {
        m_State = 3;
        OnPressButton();
      } else {
        m_State = 1;
      }
      break;
    case 3:
      m_State = 4;
      StartRoutine(FinalSpread());
      break;
    case 4:
      // Pushes both timers to their end instead of writing the texts here. The next Update clamps
      // them to 1, shows the final numbers and stops the rising sound.
      m_FameTotalTextLerpTimer = 1.0f;
      m_FameTotalDoubleTextLerpTimer = 1.0f;
      m_State = 5;
      break;
    case 5:
      CloseScreen();
      break;
    default:
      break;
  }
}

void OpenPackCardScreen::RevealCard() {
  const int i = m_CurrentOpenedCardIndex;
  if (i < 0 || i >= RolledCount()) return;
  const auto at = static_cast<size_t>(i);
  if (m_IsNewlList[at]) {
    SetActive(m_NewCardGrp, true);
    After(0.5f, [] { CollectionSound::Play("SFX_New", 1.0f, 1.0f); });
  }
  if (at < kSinglePackSlots) Play(m_CardAnimList[at], "CardFlipAnim");
  const bool foil = m_Roll.m_RolledIsFoilList[at];
  if (m_CardTypeText != nullptr) {
    m_CardTypeText->SetText(CPlayerData::GetFullCardTypeName(m_Roll.m_RolledMonsterTypeList[at],
                                                             m_Roll.m_RolledBorderTypeList[at], foil));
    m_CardTypeText->gameObject().SetActive(true);
  }
  // The ticket ties the delayed glow to this reveal. If the card is dismissed within 0.7 seconds,
  // HideRevealExtras raises the counter, the numbers no longer match and the glow does not appear
  // over the next card.
  const int ticket = ++m_PendingGlowDelay;
  if (foil) {
    Play(m_FoilTextAnim, "FoilText");
    After(0.7f, [this, ticket] {
      if (ticket == m_PendingGlowDelay) SetActive(m_FoilCardGlow, true);
    });
  } else {
    Play(m_FoilTextAnim, "NoFoilText");
    SetActive(m_FoilCardGlow, false);
  }
  Play(m_CardTypeTextEnterAnim, "CardTypeTextEnter");
  static constexpr const char* kReveal[] = {"SFX_CardReveal0", "SFX_CardReveal1", "SFX_CardReveal2",
                                            "SFX_CardReveal3"};
  // The index is capped at 3, the last of the four reveal sounds; the first card is played more
  // quietly.
  CollectionSound::Play(kReveal[std::min(i, 3)], i == 0 ? 0.4f : 1.0f, 1.0f);
}

void OpenPackCardScreen::DismissCard() {
  const int i = m_CurrentOpenedCardIndex;
  SetActive(m_NewCardGrp, false);
  if (m_PackImage != nullptr) m_PackImage->gameObject().SetActive(false);
  if (i >= 0 && i < kSinglePackSlots) Play(m_CardAnimList[static_cast<size_t>(i)], "CardExitAnim");
  if (m_CardTypeText != nullptr) m_CardTypeText->gameObject().SetActive(false);
  HideRevealExtras();
  ++m_CurrentOpenedCardIndex;
}

void OpenPackCardScreen::HideRevealExtras() {
  ++m_PendingGlowDelay;  // a glow still waiting to appear stays hidden
  SetActive(m_FoilCardGlow, false);
}

// Lays the pack's cards out together and starts the fame count-up. Also reached through the skip
// button at any point of the reveal, so it hides whatever a half-finished reveal may have left on
// screen.
engine::Routine OpenPackCardScreen::FinalSpread() {
  SetActive(m_NewCardGrp, false);
  for (CardUI* face : m_CardList) ShowFace(face, false);
  if (m_GlowFadeIn != nullptr && !m_GlowFadeIn->activeSelf()) SetActive(m_GlowFadeIn, true);
  m_FameTotalLerp = m_FameTotalDoubleLerp = 0;
  m_FameTotalTextLerpTimer = m_FameTotalDoubleTextLerpTimer = 0.0f;
  if (m_FameTotalText != nullptr) m_FameTotalText->SetText("0");
  if (m_FameTotalDoubleText != nullptr) m_FameTotalDoubleText->SetText("0");
  SetActive(m_SkipAllBtn, false);
  SetActive(m_WatchAdGrp, true);
  // Exactly one of these two groups is shown, depending on the tutorial. The loading group is
  // removed once all cards have appeared.
  SetActive(m_CannotWatchAdBtnGrp, !CPlayerData::S().m_HasFinishedTutorial);
  SetActive(m_WatchAdLoadingBtnGrp, CPlayerData::S().m_HasFinishedTutorial);
  if (m_CardTypeText != nullptr) m_CardTypeText->gameObject().SetActive(false);
  HideRevealExtras();
  CollectionSound::Play("SFX_CardReveal4", 0.6f, 1.2f);
  const int count = std::min(RolledCount(), kSinglePackSlots);
  for (int i = 0; i < count; ++i) {
    const auto at = static_cast<size_t>(i);
    ShowFace(m_AllEnterCardList[at], true);
    SetActive(m_AllEnterNewCardGrpList[at], m_IsNewlList[at]);
    // The count-up starts with the third card, or with the last one when there are fewer: at index
    // 2 for four cards, at index 1 for two.
    if (i == 2 || (i == count - 1 && count < 3)) StartFameCountUp();
    co_await engine::Wait{0.1f};
  }
  SetActive(m_WatchAdLoadingBtnGrp, false);
}

void OpenPackCardScreen::OnPressSkipAllButton() {
  if (m_IsOpeningMultiPack) return;
  if (m_PackImage != nullptr) m_PackImage->gameObject().SetActive(false);
  // Jumps straight to the final spread. No card is lost by skipping, since all were credited when
  // the screen opened.
  m_State = 3;
  OnPressButton();
}

void OpenPackCardScreen::OnPressWatchAd() {
  if (m_IsWatchingAd) return;
  CollectionSound::Confirm();
  m_IsWatchingAd = true;
  // Registered before the ad is requested, so a result reported during the call itself is also
  // received.
  CEventManager::AddListener<CEventPlayer_FinishedRewardAd>(this, &OpenPackCardScreen::OnFinishedRewardAd);
  if (!GrantRewardCalls::ShowAd(5)) {
    // A grant refused (one was given a moment ago): nothing is coming, so the screen is not left waiting.
    CEventManager::RemoveListener<CEventPlayer_FinishedRewardAd>(this, &OpenPackCardScreen::OnFinishedRewardAd);
    m_IsWatchingAd = false;
  }
}

// Handles one ad result and unregisters itself. m_IsWatchingAd has to be cleared before
// OnPressButton is called, as that method ignores presses while it is set. An event for another ad
// index ends the wait but grants nothing.
void OpenPackCardScreen::OnFinishedRewardAd(const CEventPlayer_FinishedRewardAd& evt) {
  CEventManager::RemoveListener<CEventPlayer_FinishedRewardAd>(this, &OpenPackCardScreen::OnFinishedRewardAd);
  m_IsWatchingAd = false;
  if (evt.m_AdIndex != 5) return;
  GrantRewardCalls::ReportDoubleFame();
  if (!m_HasGetDoubleFame) {
    m_TotalFameGet *= 2;
    // The flag keeps CloseScreen from doubling again, also when the press below finds the game
    // offline and the screen is closed later.
    m_HasGetDoubleFame = true;
  }
  m_State = 5;
  OnPressButton();
}

void OpenPackCardScreen::CloseScreen() {
  // Doubles the fame unless a finished ad already did, so the payout is twice the cards' fame on
  // either path: 120 becomes 240 once, not 480.
  if (!m_HasGetDoubleFame) {
    m_TotalFameGet *= 2;
    m_HasGetDoubleFame = true;
  }
  // The screen can close while the count-up is still running, for instance after an ad, so the
  // sound and the counter are stopped here too.
  CollectionSound::SetRisingValue(false);
  m_StartLerpFameTotal = false;
  SetActive(m_NewCardGrp, false);
  SetActive(m_TapImage, false);
  SetActive(m_GlowFadeIn, false);
  CEventManager::Queue<CEventPlayer_AddFame>(m_TotalFameGet, false);
  GrantRewardCalls::BurstFame(m_TotalFameGet);
  m_LastPaidFame = m_TotalFameGet;
  SetActive(m_ScreenGrp, false);
  SetActive(m_ViewCardArrowGroup, false);
  const int collected = CPlayerData::GetCardCollectedAmount();
  for (const EAchievementID id : {EAchievementID::achievementCollector1, EAchievementID::achievementCollector2,
                                  EAchievementID::achievementCollector3, EAchievementID::achievementCollector4,
                                  EAchievementID::achievementCollector5})
    AchievementManager::UpdateAchievement(id, collected, false);
  if (m_Roll.m_HasRolledArtifact)
    CEventManager::Queue<CEventPlayer_RolledAncientArtifact>(m_Roll.m_RolledArtifact);
}

void OpenPackCardScreen::ViewCard(int cardIndex) {
  if (cardIndex < 0 || cardIndex >= RolledCount()) return;
  const auto at = static_cast<size_t>(cardIndex);
  // An empty card cannot be viewed; the index of the card viewed last is then kept.
  if (m_Roll.m_RolledMonsterTypeList[at] == EMonsterType::None) return;
  m_CurrentViewCardIndex = cardIndex;
  const bool foil = m_Roll.m_RolledIsFoilList[at];
  if (m_ViewCardTypeText != nullptr)
    m_ViewCardTypeText->SetText(
        CPlayerData::GetFullCardTypeName(m_Roll.m_RolledMonsterTypeList[at], m_Roll.m_RolledBorderTypeList[at], foil));
  Play(m_FoilTextAnim, foil ? "FoilText" : "NoFoilText");
  DrawFace(m_ViewCard, m_Roll.m_RolledMonsterTypeList[at], m_Roll.m_RolledBorderTypeList[at], foil);
  SetActive(m_ViewCardScreenGroup, true);
  SetActive(m_ViewCardArrowGroup, true);
  if (m_ViewCardAnim != nullptr) {
    m_ViewCardAnim->Rewind();
    m_ViewCardAnim->Play();
  }
  CollectionSound::MenuOpen();
}

void OpenPackCardScreen::OnPressViewNextCard(bool isPrevious) {
  const int count = RolledCount();
  if (count == 0) return;
  // The remainder of a negative number is negative in C++, so the count is added before the second
  // remainder. With five cards, going back from 0 gives -1, then 4; going forward from 4 gives 0.
  ViewCard(((m_CurrentViewCardIndex + (isPrevious ? -1 : 1)) % count + count) % count);
}

void OpenPackCardScreen::OnPressViewCardIndexButton(int cardIndex) { ViewCard(cardIndex); }

engine::Vector2 OpenPackCardScreen::CanvasPointOf(const engine::RectTransform* rt) const {
  if (rt == nullptr) return {};
  const auto box = rt->CanvasRect();
  return {box.x + box.width * 0.5f, box.y + box.height * 0.5f};
}

// Measures the point as fractions t and u of the spans between the reference points. It records
// the column and row even when one of them is -1, but leaves the earlier values in place if a span
// is zero, which would otherwise divide by zero.
int OpenPackCardScreen::GridIndexAt(engine::Vector2 touchPos) {
  const engine::Vector2 topLeft = CanvasPointOf(m_TestPos);
  const engine::Vector2 right = CanvasPointOf(m_TestPos2);
  const engine::Vector2 bottom = CanvasPointOf(m_TestPosBtm);
  if (right.x == topLeft.x || bottom.y == topLeft.y) return -1;
  const float t = (touchPos.x - topLeft.x) / (right.x - topLeft.x);
  // The left half is shifted by 0.11 and the right half is not: t = 0.1 gives 1.68 and column 1.
  // Columns from 4 up are computed again without the shift, so t = 0.6 first gives 5 and ends as
  // 4. The cap at 7 covers t = 1, which would give 8.
  int column = static_cast<int>(std::floor(std::clamp(t + 0.11f, 0.0f, 1.0f) * 8.0f));
  if (column >= 5)
    column = std::min(static_cast<int>(std::floor(std::clamp(t, 0.0f, 1.0f) * 8.0f)), 7);
  else if (column == 4)
    column = static_cast<int>(std::floor(std::clamp(t, 0.06f, 1.0f) * 8.0f));
  if (t <= -0.25f || t >= 1.15f) column = -1;
  const float u = (touchPos.y - topLeft.y) / (bottom.y - topLeft.y);
  const int r = static_cast<int>(std::floor(std::clamp(u, 0.0f, 1.0f) / 0.11f));
  // The bands are uneven: row 0 ends at 0.11, row 1 at 0.33, row 2 at 0.66 and row 3 at 0.88. For
  // u = 0.5 the quotient is 4, which is row 2; with column 3 the cell is 3 + 8 × 2 = 19.
  int row = r == 0 ? 0 : r <= 2 ? 1 : r <= 5 ? 2 : r <= 7 ? 3 : 4;
  if (u <= -0.15f || u >= 1.1f) row = -1;
  m_TouchPosToXIndex = column;
  m_TouchPosToYIndex = row;
  if (column < 0 || row < 0) return -1;
  return column + kGridColumns * row;
}

void OpenPackCardScreen::OnPressViewCardButton() {
  // The pointer is in screen pixels counted from the bottom; the grid's reference points are canvas points.
  const engine::Screen& screen = engine::Screen::Of(world());
  const engine::Vector2 size{static_cast<float>(screen.width()), static_cast<float>(screen.height())};
  const engine::Vector2 pointer = engine::Input::Of(world()).pointerPosition();
  const engine::Letterbox box = engine::Letterbox::Fit(size, engine::Canvas::kDefaultReferenceSize);
  // Flips the y axis before the conversion: on a screen 1080 pixels high, a pointer at 1000 from
  // the bottom lies 80 from the top.
  OnPressViewCardButtonAt(box.ToCanvas({pointer.x, size.y - pointer.y}));
}

void OpenPackCardScreen::OnPressViewCardButtonAt(engine::Vector2 touchPos) {
  const int index = GridIndexAt(touchPos);
  if (index < 0) return;
  // A tap on a cell without a card counts as a normal press. With 12 cards, cell 5 opens the card
  // view and cell 19 advances the screen.
  if (index < RolledCount())
    ViewCard(index);
  else
    OnPressButton();
}

nlohmann::json OpenPackCardScreen::Dump() const {
  nlohmann::json cards = nlohmann::json::array();
  for (size_t i = 0; i < m_Roll.m_RolledMonsterTypeList.size(); ++i)
    cards.push_back({{"monster", static_cast<int>(m_Roll.m_RolledMonsterTypeList[i])},
                     {"border", static_cast<int>(m_Roll.m_RolledBorderTypeList[i])},
                     {"foil", static_cast<bool>(m_Roll.m_RolledIsFoilList[i])},
                     {"new", i < m_IsNewlList.size() && m_IsNewlList[i]}});
  return {{"open", IsScreenOpen()},
          {"state", m_State},
          {"multiPack", m_IsOpeningMultiPack},
          {"packType", m_Roll.m_PackTypeIndex},
          {"cards", cards},
          {"totalFame", m_TotalFameGet},
          {"doubled", m_HasGetDoubleFame},
          {"lastPaidFame", m_LastPaidFame},
          {"viewIndex", m_CurrentViewCardIndex}};
}
