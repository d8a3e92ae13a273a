#pragma once

#include <array>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"
#include "game/cards/GrantPackRoll.h"

class CardUI;
class CEventPlayer_CustomCallAddCardPack;
class CEventPlayer_FinishedRewardAd;

namespace engine {
class Animation;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

// The flat opening screen of packs the server grants by command: one pack revealed card by card, or up to ten
// spread at once on a grid. Cards are credited when it opens; twice their fame is paid when it closes.
class OpenPackCardScreen final : public engine::Component {
 public:
  static constexpr int kSinglePackSlots = 4;
  static constexpr int kGridColumns = 8;
  static constexpr int kGridCells = 40;
  // A grant pack holds at most four cards, so this many packs fill the grid.
  static constexpr int kMaxOpenAmount = kGridCells / kSinglePackSlots;

  void OpenScreen(int packTypeIndex, bool multiPackOpen, int openAmount, bool isAllDestinyCard);
  void OnPressButton();
  void OnPressSkipAllButton();
  // A tap on the grid, at the pointer's canvas position.
  void OnPressViewCardButton();
  void OnPressViewCardButtonAt(engine::Vector2 touchPos);
  void OnPressViewCardIndexButton(int cardIndex);
  void OnPressViewNextCard(bool isPrevious);
  void OnPressWatchAd();
  // Grid cell under a canvas point: column + 8 × row, or -1 outside the grid.
  [[nodiscard]] int GridIndexAt(engine::Vector2 touchPos);
  [[nodiscard]] bool IsScreenOpen() const;
  [[nodiscard]] int RolledCount() const { return static_cast<int>(m_Roll.m_RolledMonsterTypeList.size()); }
  [[nodiscard]] nlohmann::json Dump() const;

  GrantPackRoll m_Roll;
  int m_State = 0;
  int m_CurrentOpenedCardIndex = 0;
  bool m_IsOpeningMultiPack = false;
  std::vector<bool> m_IsNewlList;
  int m_TotalFameGet = 0;
  bool m_HasGetDoubleFame = false;
  bool m_StartLerpFameTotal = false;
  float m_FameTotalTextLerpTimer = 0.0f;
  float m_FameTotalDoubleTextLerpTimer = 0.0f;
  int m_FameTotalLerp = 0;
  int m_FameTotalDoubleLerp = 0;
  bool m_IsWatchingAd = false;
  bool m_IsAllDestinyCard = false;
  int m_CurrentViewCardIndex = -1;
  int m_TouchPosToXIndex = -1;
  int m_TouchPosToYIndex = -1;
  float ratioTweak = 0.2f;
  int m_LastPaidFame = 0;  // what the last close paid, for the dumps

  // Scene references; any may be absent.
  engine::GameObject* m_ScreenGrp = nullptr;
  engine::Image* m_PackImage = nullptr;
  engine::Image* m_PackImageFull = nullptr;
  engine::Image* m_PackImageTop = nullptr;
  engine::Image* m_PackImageBtm = nullptr;
  engine::Animation* m_PackAnim = nullptr;
  std::vector<std::string> m_PackFullSpriteList;
  std::vector<std::string> m_PackTopSpriteList;
  std::vector<std::string> m_PackSpriteList;
  std::array<CardUI*, kSinglePackSlots> m_CardList{};
  std::array<engine::Animation*, kSinglePackSlots> m_CardAnimList{};
  std::array<CardUI*, kSinglePackSlots> m_AllEnterCardList{};
  std::array<engine::GameObject*, kSinglePackSlots> m_AllEnterNewCardGrpList{};
  engine::GameObject* m_MultiOpenAllCardGrp = nullptr;
  engine::GameObject* m_MultiOpenNewCardGrp = nullptr;
  engine::GameObject* m_MultiOpenViewBlocker = nullptr;
  std::vector<CardUI*> m_MultiOpenAllCardList;
  std::vector<engine::GameObject*> m_MultiOpenNewCardGrpList;
  CardUI* m_ViewCard = nullptr;
  engine::GameObject* m_ViewCardScreenGroup = nullptr;
  engine::GameObject* m_ViewCardArrowGroup = nullptr;
  engine::Animation* m_ViewCardAnim = nullptr;
  engine::Text* m_ViewCardTypeText = nullptr;
  engine::RectTransform* m_TestPos = nullptr;
  engine::RectTransform* m_TestPos2 = nullptr;
  engine::RectTransform* m_TestPosBtm = nullptr;
  engine::Text* m_CardTypeText = nullptr;
  engine::Animation* m_CardTypeTextEnterAnim = nullptr;
  engine::Animation* m_FoilTextAnim = nullptr;
  engine::GameObject* m_FoilCardGlow = nullptr;
  engine::GameObject* m_NewCardGrp = nullptr;
  engine::GameObject* m_GlowFadeIn = nullptr;
  engine::GameObject* m_TapImage = nullptr;
  engine::GameObject* m_SkipAllBtn = nullptr;
  std::vector<engine::GameObject*> m_FoilList;
  std::vector<engine::GameObject*> m_VFXList;
  engine::Text* m_FameTotalText = nullptr;
  engine::Text* m_FameTotalDoubleText = nullptr;
  engine::GameObject* m_TapToContinueText = nullptr;
  engine::GameObject* m_WatchAdGrp = nullptr;
  engine::GameObject* m_CannotWatchAdBtnGrp = nullptr;
  engine::GameObject* m_WatchAdLoadingBtnGrp = nullptr;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  void CollectGridLists();
  void CreditCard(size_t i);
  void LayOutSinglePack();
  void LayOutGrid();
  engine::Routine GridReveal();
  engine::Routine FinalSpread();
  void RevealCard();
  void DismissCard();
  void StartFameCountUp();
  void CloseScreen();
  void ViewCard(int cardIndex);
  void HideRevealExtras();
  void OnCustomCallAddCardPack(const CEventPlayer_CustomCallAddCardPack& evt);
  void OnFinishedRewardAd(const CEventPlayer_FinishedRewardAd& evt);
  [[nodiscard]] engine::Vector2 CanvasPointOf(const engine::RectTransform* rt) const;

  int m_PendingGlowDelay = 0;  // bumps to cancel the glow shown after a flip
};
