#pragma once

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Color.h"
#include "game/cards/ShopPackRoll.h"

namespace engine {
class Animation;
class Animator;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

class CardOpeningVFX;
class CardUI;
class ShopScreen;

// Opens every pack the player buys: rolls and credits the cards at once, then plays the reveal. A single pack
// is torn open by a swipe down, its cards revealed one by one by swipes to the left with the best card last,
// and shown together in a final spread; a multi-pack deals all its cards onto a grid. The player then takes
// the cards or trades them.
class CardOpeningSequence final : public engine::Component {
 public:
  static constexpr int kPackCardCount = 7;
  static constexpr int kMultiPackCount = 5;
  static constexpr int kMultiCardCount = kPackCardCount * kMultiPackCount;

  // States of the per-frame step.
  enum State : int {
    kPending = -1,
    kInit = 0,
    kTear = 1,
    kGlow = 2,
    kShowCard = 3,
    kFlip = 4,
    kWaitSwipe = 5,
    kSlideOut = 6,
    kFinalSpread = 7,
    kStars = 8,
    kShowButtons = 9,
    kWaitChoice = 10,
    kFinish = 11,
    kToTrade = 12,
    kIdle = 13,
    kMultiDeal = 101,
  };

  void OpenScreen(int packTypeIndex, bool isMultiPack, bool isPremiumPack);
  void OnPressFinishGetCard();
  void OnPressTradeCard();

  // One frame of the sequence with its own frame time (the frame loop passes the world's).
  void Step(float deltaTime);

  [[nodiscard]] bool IsScreenActive() const { return m_IsScreenActive; }
  [[nodiscard]] int StateIndex() const { return m_StateIndex; }
  // The roll index shown at a display index: the best card is moved to the last place.
  [[nodiscard]] const std::vector<int>& DisplayOrder() const { return m_DisplayOrder; }

  // The roll and its results (Part of the sequence's own state).
  ShopPackRoll m_Roll;

  int m_StateIndex = kInit;
  float m_StateTimer = 0.0f;
  float m_Slider = 0.0f;
  float m_SliderMin = 0.0f;
  float m_SlideTotalX = 0.0f;
  float m_ScrollSpeed = 1.0f;
  bool m_IsScreenActive = false;
  bool m_IsMultiPack = false;
  bool m_IsPremiumPack = false;
  int m_CurrentOpenedCardIndex = 0;
  std::vector<bool> m_IsNewSortedList;
  engine::Color m_GlowColor{1.0f, 0.9f, 0.5f, 0.0f};

  // Scene data.
  std::vector<engine::Image*> m_CardPackImageList;  // the pack's pieces: their picture follows the pack type
  // The glow's colour for the card on show, by border (its alpha is the sequence's).
  std::array<engine::Color, 6> m_BorderGlowColorList{{{1.0f, 0.95f, 0.80f, 1.0f},
                                                      {0.55f, 0.80f, 1.0f, 1.0f},
                                                      {0.85f, 0.90f, 1.0f, 1.0f},
                                                      {1.0f, 0.80f, 0.30f, 1.0f},
                                                      {0.85f, 0.45f, 1.0f, 1.0f},
                                                      {1.0f, 0.50f, 0.70f, 1.0f}}};
  engine::Animator* m_HandAnimator = nullptr;
  engine::Animator* m_CardPackAnimator = nullptr;
  engine::Animator* m_CardAnimator = nullptr;
  engine::Animator* m_CardGrpAnimator = nullptr;
  engine::Image* m_GlowImage = nullptr;
  engine::GameObject* m_CardUI = nullptr;
  engine::Transform* m_CardUIPivot = nullptr;
  CardUI* m_FlipCardUI = nullptr;  // the face the flipping card shows
  std::vector<CardUI*> m_CardList;
  std::vector<engine::Animation*> m_CardAnimList;
  std::vector<CardUI*> m_FinalRevealCardList;
  std::vector<engine::Animation*> m_FinalRevealCardAnimList;
  std::vector<engine::GameObject*> m_FinalRevealNewCardStarList;
  engine::GameObject* m_MultiCardGrp = nullptr;
  engine::Animation* m_MultiCardGrpAnim = nullptr;
  std::vector<CardUI*> m_MultiCardList;
  std::vector<engine::GameObject*> m_MultiNewCardStarList;
  engine::GameObject* m_OpenCardPack3dGrp = nullptr;
  engine::GameObject* m_OpenCardPackWorldUIGrp = nullptr;
  engine::GameObject* m_OpenCardPackUIGrp = nullptr;
  engine::GameObject* m_OpenCardPackWorldBlocker = nullptr;
  engine::GameObject* m_FinalRevealAllCardGrp = nullptr;
  engine::GameObject* m_FinalRevealTotalFameGrp = nullptr;
  engine::GameObject* m_TapToContinueGrp = nullptr;
  engine::GameObject* m_NewCardStarUI = nullptr;
  engine::GameObject* m_SwipeDownToOpenPackText = nullptr;
  engine::GameObject* m_SwipeLeftToNextCardText = nullptr;
  engine::Text* m_TotalEarningText = nullptr;
  CardOpeningVFX* m_CardOpeningVFX = nullptr;
  ShopScreen* m_ShopScreen = nullptr;

  static constexpr const char* kHandClip = "HandOpenPackAnim";
  static constexpr const char* kPackClip = "PackOpenAnim";
  static constexpr const char* kFlipClip = "CardOpenFlip";
  static constexpr const char* kSlideExitClip = "OpenCardSlideExit";
  static constexpr const char* kSpreadCardClip = "FinalRevealCard";
  static constexpr const char* kNewCardTrigger = "IsNewCard";

 protected:
  void Start() override;
  void Update() override;

 private:
  void InitOpenSequence();
  void LayOutRevealStack();
  void DrawFace(CardUI* face, int rollIndex) const;
  void AnnounceCurrentCard();
  [[nodiscard]] bool IsCurrentCardNew() const;
  void PlayNewCardCelebration();
  void PlayRevealSound(int displayIndex);
  void CloseSequence();
  void ShowFameTotal();
  void ShowStackFace(int displayIndex, bool visible);
  void ScrubPackAnimations(float time);
  void TintGlowForCurrentCard();

  std::vector<int> m_DisplayOrder;
  bool m_Celebrating = false;
};
