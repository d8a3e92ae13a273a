/*
 * Runs the opening of a card pack from roll to final choice. OpenScreen rolls and credits the
 * cards, prepares the views and picks a starting state; Step then runs the current state once per
 * frame. A single pack goes through tear, glow, flip, swipes, spread and stars, while a multi pack
 * is dealt out in one go; both end waiting for a button. States share m_Slider and m_StateTimer as
 * clocks or counters, so each hand-over must leave them as the next state expects. Faces, stars
 * and m_CurrentOpenedCardIndex follow display order, which m_DisplayOrder maps back to the roll.
 */
#include "game/cards/CardOpeningSequence.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Transform.h"
#include "game/cards/CardOpeningVFX.h"
#include "game/cards/CardUI.h"
#include "game/cards/InventoryBase.h"
#include "game/core/CEventManager.h"
#include "game/core/GameInstance.h"
#include "game/core/events/CardEvents.h"
#include "game/economy/EconomyLinks.h"
#include "game/economy/ShopGameMode.h"
#include "game/economy/ShopScreen.h"

namespace {

// The values here are in seconds, except kDismissSwipe and kTearOpen, which are amounts of scaled
// drag.
constexpr float kFlipDelay = 0.15f;
constexpr float kFlipLength = 0.8f;
constexpr float kHintDelay = 3.0f;
constexpr float kDismissSwipe = -0.15f;
constexpr float kTearOpen = 0.25f;
constexpr float kSlideOutSeconds = 0.5f;
constexpr float kSpreadStep = 0.05f;
constexpr float kStarStep = 0.02f;
constexpr float kButtonsDelay = 1.0f;
constexpr float kFinishDelay = 0.01f;
constexpr float kCelebrationSeconds = 0.9f;

void Show(engine::GameObject* object, bool visible) {
  if (object != nullptr) object->SetActive(visible);
}

// Gives null for an index outside the list, so callers can ask for the card after the last one, or
// roll more cards than the scene has slots.
template <class T>
T* At(const std::vector<T*>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)] : nullptr;
}

void ShowFace(CardUI* face, bool visible) {
  if (face != nullptr) face->gameObject().SetActive(visible);
}

// Poses an animator at a given time instead of letting it run: the sequence keeps its scrubbed
// animators at speed 0, so the pose holds until the next call. A state the controller lacks is
// skipped.
void Scrub(engine::Animator* animator, const char* state, float time) {
  if (animator != nullptr && animator->controller() != nullptr && animator->controller()->FindState(state) != nullptr)
    animator->Play(state, time);
}

// Copies local values, so the card lands on the pivot only if their parents share the same space.
void KeepAtPivot(engine::GameObject* card, engine::Transform* pivot) {
  if (card == nullptr || pivot == nullptr) return;
  if (auto* t = card->GetComponent<engine::Transform>()) {
    t->SetLocalPosition(pivot->localPosition());
    t->SetLocalEulerAngles(pivot->localEulerAngles());
    t->SetLocalScale(pivot->localScale());
  }
}

}  // namespace

void CardOpeningSequence::Start() {
  if (m_CardOpeningVFX != nullptr) m_CardOpeningVFX->Init();
  for (engine::Animator* a : {m_HandAnimator, m_CardPackAnimator, m_CardAnimator})
    if (a != nullptr) a->SetSpeed(0.0f);
  m_SliderMin = 0.0f;
  // If OpenScreen has already run, the views it set up must stay visible, so the hiding is limited
  // to an inactive screen.
  if (!m_IsScreenActive) {
    m_StateIndex = kInit;
    Show(m_CardUI, false);
    Show(m_OpenCardPack3dGrp, false);
    Show(m_OpenCardPackWorldUIGrp, false);
    Show(m_OpenCardPackUIGrp, false);
    Show(m_OpenCardPackWorldBlocker, false);
    Show(m_NewCardStarUI, false);
    Show(m_SwipeDownToOpenPackText, false);
  }
}

// Returns the single-pack views to their first pose. It leaves m_StateIndex, the roll and the
// stack faces alone, so it can run in OpenScreen and again in the kInit step without undoing the
// layout made between them.
void CardOpeningSequence::InitOpenSequence() {
  for (engine::Animator* a : {m_HandAnimator, m_CardPackAnimator, m_CardAnimator})
    if (a != nullptr) a->SetSpeed(0.0f);
  m_Slider = 0.0f;
  m_SliderMin = 0.0f;
  Scrub(m_CardAnimator, kFlipClip, 0.0f);
  ScrubPackAnimations(0.0f);
  Show(m_CardUI, false);
  Show(m_FinalRevealAllCardGrp, false);
  Show(m_FinalRevealTotalFameGrp, false);
  Show(m_NewCardStarUI, false);
  Show(m_SwipeLeftToNextCardText, false);
  Show(m_TapToContinueGrp, false);
  Show(m_SwipeDownToOpenPackText, true);
  KeepAtPivot(m_CardUI, m_CardUIPivot);
  if (m_GlowImage != nullptr) {
    engine::Color c = m_GlowImage->color();
    c.a = 0.0f;
    m_GlowImage->SetColor(c);
  }
  if (m_CardOpeningVFX != nullptr) {
    m_CardOpeningVFX->SetTrailVFXVisibility(false);
    m_CardOpeningVFX->SetOpenPackExplosionVFXVisibility(false);
  }
  Show(m_CardUI, false);
  for (engine::GameObject* star : m_FinalRevealNewCardStarList) Show(star, false);
}

void CardOpeningSequence::ScrubPackAnimations(float time) {
  Scrub(m_HandAnimator, kHandClip, time);
  Scrub(m_CardPackAnimator, kPackClip, time);
}

// Draws one rolled card on a face. The foil and border lists must be as long as the type list, the
// one checked here. Glow and chat later read border and foil from the face, so m_CardList must be
// drawn before the reveal starts.
void CardOpeningSequence::DrawFace(CardUI* face, int rollIndex) const {
  if (face == nullptr || rollIndex < 0 || rollIndex >= static_cast<int>(m_Roll.m_RolledMonsterTypeList.size())) return;
  const auto i = static_cast<size_t>(rollIndex);
  face->SetAsFoil(m_Roll.m_RolledIsFoilList[i]);
  face->SetCardBorder(m_Roll.m_RolledBorderTypeList[i]);
  face->SetCardUI(InventoryBase::GetMonsterData(m_Roll.m_RolledMonsterTypeList[i]),
                  m_Roll.m_RolledBorderTypeList[i] == ECardBorderType::FullArt);
  face->SetIsUnlocked(true);
}

// Rolls one pack or kMultiPackCount packs, then lays out the matching views. m_IsNewlList is
// emptied here and indexed per card further down, so by then it must hold an entry for each rolled
// card.
void CardOpeningSequence::OpenScreen(int packTypeIndex, bool isMultiPack, bool isPremiumPack) {
  InitOpenSequence();
  GameInstance::S().m_CanDragMainMenuSlider = false;
  m_IsScreenActive = true;
  m_IsMultiPack = isMultiPack;
  m_IsPremiumPack = isPremiumPack;
  m_Celebrating = false;
  m_Roll.m_PackTypeIndex = packTypeIndex;
  m_Roll.m_IsNewlList.clear();
  m_IsNewSortedList.clear();
  m_DisplayOrder.clear();

  // The foil boost of the moment always reaches the roll.
  const int foilBoost = ShopGameMode::GetFoilChanceBoost();
  if (isMultiPack) {
    // Cleared once ahead of the loop so that the cards of all the packs gather in the same lists.
    m_Roll.ClearRollList();
    m_StateIndex = kPending;
    for (int pack = 0; pack < kMultiPackCount; ++pack) m_Roll.GetPackContent(false, isPremiumPack, foilBoost);
  } else {
    m_StateIndex = kInit;
    m_Roll.GetPackContent(true, isPremiumPack, foilBoost);
  }

  m_CurrentOpenedCardIndex = 0;
  for (CardUI* face : m_CardList) ShowFace(face, false);

  // A premium pack outside 101 to 104 keeps the sprites already on its pieces; pack type 102 shows
  // pack_102.
  const bool premiumLook = packTypeIndex >= 101 && packTypeIndex <= 104;
  if (!isPremiumPack || premiumLook)
    for (engine::Image* piece : m_CardPackImageList)
      if (piece != nullptr) piece->SetSprite("pack_" + std::to_string(packTypeIndex));

  // Credited before any animation: leaving during the reveal loses nothing.
  m_Roll.CreditRolledCards();

  // A multi pack skips kInit, so the canvas event that state queues is sent here instead, and the
  // swipe hint that InitOpenSequence turned on is hidden again.
  if (isMultiPack) {
    m_Slider = 0.0f;
    m_StateIndex = kMultiDeal;
    m_StateTimer = 0.0f;
    Show(m_MultiCardGrp, true);
    if (m_MultiCardGrpAnim != nullptr) {
      m_MultiCardGrpAnim->Rewind();
      m_MultiCardGrpAnim->Play();
    }
    Show(m_SwipeDownToOpenPackText, false);
    for (size_t i = 0; i < m_Roll.m_RolledMonsterTypeList.size(); ++i) {
      CardUI* face = At(m_MultiCardList, static_cast<int>(i));
      ShowFace(face, false);
      DrawFace(face, static_cast<int>(i));
      Show(At(m_MultiNewCardStarList, static_cast<int>(i)), false);
      m_IsNewSortedList.push_back(m_Roll.m_IsNewlList[i]);
      m_DisplayOrder.push_back(static_cast<int>(i));
    }
    Show(m_OpenCardPack3dGrp, false);
    Show(m_OpenCardPackWorldUIGrp, false);
    Show(m_OpenCardPackUIGrp, true);
    Show(m_OpenCardPackWorldBlocker, true);
    Show(m_FinalRevealTotalFameGrp, false);
    CEventManager::Queue<CEventPlayer_SetCanvasGroupVisibility>(false);
    return;
  }
  Show(m_MultiCardGrp, false);
  LayOutRevealStack();
}

// Draws the stack and the final spread in display order. With fames 1, 30, 4, 4, 2 the best is
// index 1, and swapping it with the last gives the order 0, 4, 2, 3, 1; on a tie the earlier card
// counts as best. The new flags are appended, so OpenScreen has to clear m_IsNewSortedList first.
void CardOpeningSequence::LayOutRevealStack() {
  const int count = static_cast<int>(m_Roll.m_RolledMonsterTypeList.size());
  // The best card (a new one counts 2 more) is always revealed last.
  int best = 0;
  for (int i = 1; i < count; ++i)
    if (m_Roll.m_RolledFameList[static_cast<size_t>(i)] > m_Roll.m_RolledFameList[static_cast<size_t>(best)]) best = i;
  m_DisplayOrder.resize(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) m_DisplayOrder[static_cast<size_t>(i)] = i;
  const int last = count - 1;
  if (count > 0 && best != last) std::swap(m_DisplayOrder[static_cast<size_t>(best)], m_DisplayOrder[static_cast<size_t>(last)]);
  for (int d = 0; d < count; ++d) {
    const int roll = m_DisplayOrder[static_cast<size_t>(d)];
    DrawFace(At(m_CardList, d), roll);
    DrawFace(At(m_FinalRevealCardList, d), roll);
    m_IsNewSortedList.push_back(m_Roll.m_IsNewlList[static_cast<size_t>(roll)]);
  }
  // m_FlipCardUI gets the same card as stack face 0, which is the one in view once kFlip has
  // ended.
  if (m_FlipCardUI != nullptr && count > 0) DrawFace(m_FlipCardUI, m_DisplayOrder[0]);
  ShowStackFace(0, true);
  Show(m_OpenCardPack3dGrp, true);
  Show(m_OpenCardPackWorldUIGrp, true);
  Show(m_OpenCardPackUIGrp, true);
  Show(m_OpenCardPackWorldBlocker, true);
}

void CardOpeningSequence::ShowStackFace(int displayIndex, bool visible) { ShowFace(At(m_CardList, displayIndex), visible); }

bool CardOpeningSequence::IsCurrentCardNew() const {
  return m_CurrentOpenedCardIndex >= 0 && m_CurrentOpenedCardIndex < static_cast<int>(m_IsNewSortedList.size()) &&
         m_IsNewSortedList[static_cast<size_t>(m_CurrentOpenedCardIndex)];
}

// Keeps the glow's alpha, which kGlow has faded in, and changes only the colour. The remainder
// keeps a border value past the end of the list inside it.
void CardOpeningSequence::TintGlowForCurrentCard() {
  const CardUI* face = At(m_CardList, m_CurrentOpenedCardIndex);
  if (face == nullptr || m_GlowImage == nullptr) return;
  engine::Color c = m_BorderGlowColorList[static_cast<size_t>(face->m_CardBorderType) % m_BorderGlowColorList.size()];
  c.a = m_GlowImage->color().a;
  m_GlowImage->SetColor(c);
}

void CardOpeningSequence::AnnounceCurrentCard() {
  const CardUI* face = At(m_CardList, m_CurrentOpenedCardIndex);
  if (face == nullptr) return;
  TintGlowForCurrentCard();
  if (face->m_IsFoil) EconomyLinks::ChatOnGetFoil();
  EconomyLinks::ChatOnGetCertainBorder(face->m_CardBorderType);
}

// Takes over m_StateIndex: Step does nothing in kPending, and the delayed call moves on to
// kWaitSwipe. A caller must not set the state after it.
void CardOpeningSequence::PlayNewCardCelebration() {
  EconomyLinks::PlayAudio("SFX_Gift", 0.6f, 1.0f);
  EconomyLinks::PlayAudio("SFX_CardReveal0", 0.6f, 1.0f);
  Show(m_NewCardStarUI, true);
  if (m_CardGrpAnimator != nullptr) m_CardGrpAnimator->SetTrigger(kNewCardTrigger);
  if (m_CardOpeningVFX != nullptr) m_CardOpeningVFX->PlayNewCardVFX();
  // Swipes during the celebration are ignored.
  m_StateIndex = kPending;
  m_Celebrating = true;
  After(kCelebrationSeconds, [this] {
    m_Celebrating = false;
    m_StateIndex = kWaitSwipe;
  });
}

// The numbers rise a little with each card: index 5 plays with 0.605 and 1.01 in place of 0.6 and
// 1.0. The random range has to match the number of cues.
void CardOpeningSequence::PlayRevealSound(int displayIndex) {
  static const char* const kCues[] = {"SFX_CardReveal1", "SFX_CardReveal2", "SFX_CardReveal3"};
  const int r = world().Rng().Range(0, 3);
  const float step = static_cast<float>(displayIndex);
  EconomyLinks::PlayAudio(kCues[r], 0.6f + 0.001f * step, 1.0f + 0.002f * step);
}

void CardOpeningSequence::ShowFameTotal() {
  if (m_TotalEarningText != nullptr) m_TotalEarningText->SetText("+$" + std::to_string(m_Roll.m_TotalFameGet) + "/min");
  Show(m_FinalRevealTotalFameGrp, true);
}

// Clearing m_IsScreenActive stops Step from its next call on; the case that called this still runs
// to its end. m_MultiCardGrp is left to the caller.
void CardOpeningSequence::CloseSequence() {
  m_IsScreenActive = false;
  Show(m_OpenCardPack3dGrp, false);
  Show(m_OpenCardPackWorldUIGrp, false);
  Show(m_OpenCardPackUIGrp, false);
  Show(m_OpenCardPackWorldBlocker, false);
  Show(m_TapToContinueGrp, false);
}

// Works only in kWaitChoice, so a second tap does nothing. m_Slider is zeroed because kFinish
// times itself with it.
void CardOpeningSequence::OnPressFinishGetCard() {
  if (m_StateIndex != kWaitChoice) return;
  EconomyLinks::PlayGenericConfirm();
  m_StateIndex = kFinish;
  m_Slider = 0.0f;
}

void CardOpeningSequence::OnPressTradeCard() {
  if (m_StateIndex != kWaitChoice) return;
  // The state changes before the trade screen is asked for, so a further press is already ignored;
  // if no screen opens, the normal finish runs.
  m_StateIndex = kToTrade;
  EconomyLinks::PlayGenericConfirm();
  const bool opened = EconomyLinks::OpenTradeScreen(m_Roll.m_RolledMonsterTypeList, m_Roll.m_RolledBorderTypeList,
                                                    m_Roll.m_RolledIsFoilList, m_Roll.m_TraderMonsterTypeList,
                                                    m_Roll.m_TraderBorderTypeList, m_Roll.m_TraderIsFoilList);
  // Without a trade screen in the game the cards are simply taken.
  if (!opened) {
    m_StateIndex = kFinish;
    m_Slider = 0.0f;
  }
}

void CardOpeningSequence::Update() { Step(world().DeltaTime()); }

// A case hands over by setting m_StateIndex, and the new state first runs on the next call.
// kPending and kIdle have no case, so nothing moves in them.
void CardOpeningSequence::Step(float dt) {
  if (!m_IsScreenActive) return;
  switch (m_StateIndex) {
    case kInit:
      InitOpenSequence();
      CEventManager::Queue<CEventPlayer_SetCanvasGroupVisibility>(false);
      EconomyLinks::ChatOnOpeningPack();
      m_StateIndex = kTear;
      break;

    case kTear: {
      m_Slider -= EconomyLinks::DragRatioY() * m_ScrollSpeed;
      if (m_Slider < m_SliderMin) m_Slider = m_SliderMin;
      // A release raises m_SliderMin to the current position, so the tear keeps its progress: let
      // go at 0.1 and the next drag can push it back no further than 0.1.
      if (EconomyLinks::PointerWentUp()) m_SliderMin = m_Slider;
      ScrubPackAnimations(m_Slider);
      Scrub(m_CardAnimator, kFlipClip, 0.0f);
      if (m_CardOpeningVFX != nullptr) {
        m_CardOpeningVFX->UpdateTrailNormalValue(m_Slider);
        m_CardOpeningVFX->SetTrailVFXVisibility(EconomyLinks::IsPressed());
      }
      if (m_Slider > kTearOpen) {
        EconomyLinks::PlayAudio("SFX_PackOpening2", 0.6f, 1.0f);
        if (m_CardOpeningVFX != nullptr) {
          m_CardOpeningVFX->SetTrailVFXVisibility(false);
          m_CardOpeningVFX->SetOpenPackExplosionVFXVisibility(true);
        }
        Show(m_SwipeDownToOpenPackText, false);
        // m_Slider is not reset: kGlow counts on from just above 0.25 or wherever the drag ended,
        // so the pack animation continues without a jump and the fade takes at most about 0.75
        // seconds more.
        m_StateIndex = kGlow;
      }
      break;
    }

    case kGlow:
      m_Slider += dt;
      if (m_GlowImage != nullptr) {
        engine::Color c = m_GlowImage->color();
        c.a = m_Slider > 1.0f ? 1.0f : m_Slider;
        m_GlowImage->SetColor(c);
      }
      ScrubPackAnimations(m_Slider);
      if (m_Slider >= 1.0f) {
        m_Slider = 0.0f;
        m_StateIndex = kShowCard;
      }
      break;

    case kShowCard:
      m_Slider += dt;
      KeepAtPivot(m_CardUI, m_CardUIPivot);
      if (m_Slider >= kFlipDelay || EconomyLinks::PointerWentDown()) {
        TintGlowForCurrentCard();
        Show(m_CardUI, true);
        m_Slider = 0.0f;
        m_StateIndex = kFlip;
      }
      break;

    case kFlip:
      m_Slider += dt;
      // Time is given as a fraction of the flip: 0.4 seconds of 0.8 is 0.5.
      Scrub(m_CardAnimator, kFlipClip, m_Slider / kFlipLength);
      KeepAtPivot(m_CardUI, m_CardUIPivot);
      if (m_Slider >= kFlipLength) {
        m_Slider = 0.0f;
        // The second card must lie under the first before the first can be swiped away, or the
        // slide would uncover nothing.
        ShowStackFace(1, true);
        Show(m_CardUI, false);
        AnnounceCurrentCard();
        if (IsCurrentCardNew())
          PlayNewCardCelebration();
        else
          m_StateIndex = kWaitSwipe;
      }
      break;

    case kWaitSwipe: {
      m_SlideTotalX += EconomyLinks::DragRatioX() * m_ScrollSpeed;
      m_StateTimer += dt;
      if (m_StateTimer > kHintDelay) Show(m_SwipeLeftToNextCardText, true);
      const bool released = EconomyLinks::PointerWentUp();
      // Drag adds up over frames until it passes -0.15. A release also dismisses the card, so a
      // plain tap is enough.
      if (m_SlideTotalX < kDismissSwipe || released) {
        m_SlideTotalX = 0.0f;
        m_StateTimer = 0.0f;
        Show(m_NewCardStarUI, false);
        Show(m_SwipeLeftToNextCardText, false);
        PlayRevealSound(m_CurrentOpenedCardIndex);
        if (m_CurrentOpenedCardIndex > kPackCardCount - 1) {
          m_StateIndex = kFinalSpread;
          m_Slider = 0.0f;
        } else {
          if (engine::Animation* anim = At(m_CardAnimList, m_CurrentOpenedCardIndex)) anim->Play(kSlideExitClip);
          ShowStackFace(m_CurrentOpenedCardIndex + 1, true);
          m_Slider = 0.0f;
          m_StateIndex = kSlideOut;
        }
      }
      if (released) m_SlideTotalX = 0.0f;
      break;
    }

    case kSlideOut:
      m_Slider += dt;
      if (m_Slider >= kSlideOutSeconds) {
        m_Slider = 0.0f;
        const int dismissed = m_CurrentOpenedCardIndex;
        if (engine::Animation* anim = At(m_CardAnimList, dismissed)) {
          // The exit clip has moved the card; it is stopped and put back at the origin because the
          // same stack serves the next pack.
          anim->Stop();
          if (auto* t = anim->GetComponent<engine::Transform>()) {
            t->SetLocalPosition({0.0f, 0.0f, 0.0f});
            t->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
          }
        }
        ShowStackFace(dismissed, false);
        ++m_CurrentOpenedCardIndex;
        if (dismissed >= kPackCardCount - 1) {
          // kFinalSpread recognises its first step by m_Slider and m_StateTimer both being 0, so
          // both must be zeroed on the way in.
          m_StateIndex = kFinalSpread;
          m_StateTimer = 0.0f;
          break;
        }
        // Dismissing card 0 leaves card 1 in front and brings in card 2 beneath it; past the last
        // card At gives null and nothing is shown.
        ShowStackFace(dismissed + 2, true);
        AnnounceCurrentCard();
        if (IsCurrentCardNew())
          PlayNewCardCelebration();
        else
          m_StateIndex = kWaitSwipe;
      }
      break;

    case kFinalSpread: {
      if (m_StateTimer == 0.0f && m_Slider == 0.0f) {
        EconomyLinks::PlayAudio("SFX_FinalizeCard", 0.4f, 1.0f);
        Show(m_FinalRevealAllCardGrp, true);
        for (engine::Animation* anim : m_FinalRevealCardAnimList)
          if (anim != nullptr) {
            anim->Rewind(kSpreadCardClip);
            anim->Stop();
            anim->gameObject().SetActive(false);
          }
        for (engine::GameObject* star : m_FinalRevealNewCardStarList) Show(star, false);
      }
      m_Slider += dt;
      // m_StateTimer counts cards here, not seconds. m_Slider runs on without a reset, so card n
      // is due at 0.05 * (n + 1): the first at 0.05, the fifth at 0.25. At most one card appears
      // per step.
      const int revealed = static_cast<int>(m_StateTimer);
      if (m_Slider >= kSpreadStep * static_cast<float>(revealed + 1)) {
        if (engine::Animation* anim = At(m_FinalRevealCardAnimList, revealed)) {
          anim->gameObject().SetActive(true);
          anim->Play(kSpreadCardClip);
        }
        m_StateTimer += 1.0f;
        if (static_cast<int>(m_StateTimer) >= static_cast<int>(m_DisplayOrder.size())) {
          m_StateTimer = 0.0f;
          m_Slider = 0.0f;
          ShowFameTotal();
          m_StateIndex = kStars;
        }
      }
      break;
    }

    case kStars: {
      m_Slider += dt;
      // Counts as kFinalSpread does. The index walks display order, so the star list must follow
      // the order of the spread faces.
      const int shown = static_cast<int>(m_StateTimer);
      if (m_Slider >= kStarStep * static_cast<float>(shown + 1)) {
        if (shown < static_cast<int>(m_IsNewSortedList.size()) && m_IsNewSortedList[static_cast<size_t>(shown)])
          Show(At(m_FinalRevealNewCardStarList, shown), true);
        m_StateTimer += 1.0f;
        if (static_cast<int>(m_StateTimer) >= static_cast<int>(m_DisplayOrder.size())) {
          EconomyLinks::ChatOnFinishPull(m_Roll.m_PackTypeIndex, m_Roll.m_TotalFameGet);
          m_StateTimer = 0.0f;
          m_Slider = 0.0f;
          m_StateIndex = kShowButtons;
        }
      }
      break;
    }

    case kShowButtons:
      m_Slider += dt;
      if (m_Slider >= kButtonsDelay) {
        m_Slider = 0.0f;
        Show(m_TapToContinueGrp, true);
        CEventManager::Queue<CEventPlayer_ShowFinalizeCardOpened>();
        // The button handlers ignore presses until this state is set.
        m_StateIndex = kWaitChoice;
      }
      break;

    case kWaitChoice:
      break;

    case kFinish:
      m_Slider += dt;
      if (m_Slider >= kFinishDelay) {
        m_Slider = 0.0f;
        GameInstance::S().m_CanDragMainMenuSlider = true;
        CloseSequence();
        Show(m_MultiCardGrp, false);
        CEventManager::Queue<CEventPlayer_OnFinishGetNewCard>();
        CEventManager::Queue<CEventPlayer_SetCanvasGroupVisibility>(true);
        EconomyLinks::ChatOnCloseOpenPackScreen();
        m_StateIndex = kIdle;
        if (GameInstance::S().m_ReopenShopScreen) {
          // Cleared before the shop opens, so one request reopens it once.
          GameInstance::S().m_ReopenShopScreen = false;
          if (m_ShopScreen != nullptr) m_ShopScreen->OpenScreen();
        }
      }
      break;

    case kToTrade:
      CloseSequence();
      Show(m_MultiCardGrp, false);
      m_StateIndex = kIdle;
      break;

    case kMultiDeal: {
      m_Slider += dt;
      const int total = static_cast<int>(m_Roll.m_RolledMonsterTypeList.size());
      // A loop, unlike the spread: a first frame of 0.12 seconds deals cards 0 and 1, due at 0.05
      // and 0.10, so slow frames do not hold up the deal. An empty roll falls straight through to
      // the choice.
      while (m_CurrentOpenedCardIndex < total && m_Slider >= kSpreadStep * static_cast<float>(m_CurrentOpenedCardIndex + 1)) {
        PlayRevealSound(m_CurrentOpenedCardIndex);
        ShowFace(At(m_MultiCardList, m_CurrentOpenedCardIndex), true);
        if (m_IsNewSortedList[static_cast<size_t>(m_CurrentOpenedCardIndex)])
          Show(At(m_MultiNewCardStarList, m_CurrentOpenedCardIndex), true);
        ++m_CurrentOpenedCardIndex;
      }
      if (m_CurrentOpenedCardIndex >= total) {
        Show(m_TapToContinueGrp, true);
        EconomyLinks::PlayAudio("SFX_FinalizeCard", 0.4f, 1.0f);
        m_StateTimer = 0.0f;
        m_Slider = 0.0f;
        ShowFameTotal();
        CEventManager::Queue<CEventPlayer_ShowFinalizeCardOpened>();
        m_StateIndex = kWaitChoice;
      }
      break;
    }

    default:
      break;
  }
}
