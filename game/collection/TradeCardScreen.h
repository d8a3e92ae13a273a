#pragma once

#include <functional>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Routine.h"
#include "engine/core/Vector.h"
#include "game/cards/ECardBorderType.h"
#include "game/cards/EMonsterType.h"
#include "game/collection/CollectionTouch.h"
#include "game/core/CSingleton.h"

class CardUI;
class TradeCardUI;

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

// The computer trader after a pack opening: the player throws cards of the pack onto the table, the trader
// tables its own one at a time, a needle on the good-deal bar shows who gains, and the trader accepts or asks
// for more by how much fame the player puts in. The collection changes once, when both sides agree.
class TradeCardScreen final : public CSingleton<TradeCardScreen> {
 public:
  static constexpr int kTraderCardCount = 7;


  // The caller's lists are kept, not copied: the opening sequence hands over its roll.
  void SetPlayerCardData(std::vector<EMonsterType>& rolledMonsterTypeList,
                         std::vector<ECardBorderType>& rolledBorderTypeList, std::vector<bool>& rolledIsFoilList);
  void SetTraderCardData(std::vector<EMonsterType>& traderMonsterTypeList,
                         std::vector<ECardBorderType>& traderBorderTypeList, std::vector<bool>& traderIsFoilList);
  void OpenScreen();
  void CloseScreen();

  void OnPressSelectCard(int index);
  void OnPressTradeCard(int index);
  void OnPressAddCard();
  void OnPressDeal();
  void OnPressClearCard();

  // Needle target for the current table: 0.5 is even, 1 favours the player.
  [[nodiscard]] float NeedleTarget() const;
  // Tolerance factor of the trader for the fame the player puts in.
  [[nodiscard]] static float ToleranceFactor(int playerFame);
  [[nodiscard]] nlohmann::json Dump() const;
  [[nodiscard]] bool IsScreenOpen() const { return m_IsScreenOpen; }

  std::vector<EMonsterType>* m_RolledMonsterTypeList = nullptr;
  std::vector<ECardBorderType>* m_RolledBorderTypeList = nullptr;
  std::vector<bool>* m_RolledIsFoilList = nullptr;
  std::vector<int> m_RolledFameList;
  std::vector<EMonsterType>* m_TraderMonsterTypeList = nullptr;
  std::vector<ECardBorderType>* m_TraderBorderTypeList = nullptr;
  std::vector<bool>* m_TraderIsFoilList = nullptr;
  std::vector<int> m_TraderFameList;
  int m_TotalFameFromPack = 0;
  int m_TotalFamePlayer = 0;
  int m_TotalFameTrader = 0;
  std::vector<int> m_PlayerTradedIndexList;
  std::vector<int> m_TraderTradedIndexList;
  int m_PlayerCardCount = 0;
  int m_PlayerCardCountSet = 0;
  bool m_TraderDeciding = false;
  bool m_TraderWantMoreCard = false;
  bool m_PlayerReady = false;
  bool m_TraderReady = false;
  bool m_IsScreenOpen = false;
  bool m_IsShowingResult = false;
  float m_GoodDealBarPercentTarget = 0.5f;
  float m_GoodDealBarPercent = 0.5f;
  int m_LastFameChange = 0;

  // Scene references; any may be absent.
  engine::RectTransform* m_GoodDealBarNeedle = nullptr;
  engine::Vector2 m_GoodDealBarStartPos{};
  engine::Vector2 m_GoodDealBarEndPos{};
  std::vector<CardUI*> m_PlayerCardList;
  std::vector<TradeCardUI*> m_PlayerCardPhysicsList;
  std::vector<TradeCardUI*> m_TraderCardPhysicsList;
  std::vector<CardUI*> m_ResultCardList;
  std::vector<engine::GameObject*> m_TradeBtnList;
  std::vector<engine::GameObject*> m_DialogueList;
  engine::GameObject* m_TradeAreaParent_Player = nullptr;
  engine::GameObject* m_TradeAreaParent_Trader = nullptr;
  engine::GameObject* m_TradeAreaGrp_Player = nullptr;
  engine::GameObject* m_TradeAreaGrp_Trader = nullptr;
  engine::RectTransform* m_PlayerCardsSlider = nullptr;
  engine::RectTransform* m_PlayerCardsShowResultSlider = nullptr;
  float m_PosX = 0.0f;
  float m_LerpPosX = 0.0f;
  float m_MinPosX = -1.0f;
  float m_SetMinPosX = 0.0f;
  float m_MaxPosX = 10.0f;
  float m_MinHardLimit = 0.1f;
  float m_MaxHardLimit = 0.1f;
  float m_ScrollSpeed = 1.0f;
  engine::GameObject* m_ScreenGroup = nullptr;
  engine::GameObject* m_ShowResultGrp = nullptr;
  engine::GameObject* m_EarningUpImage = nullptr;
  engine::GameObject* m_EarningDownImage = nullptr;
  engine::Text* m_FameChangeText = nullptr;
  std::function<CollectionTouch()> m_ReadTouch;  // the touch service unless a test replaces it
  std::function<void()> m_ShowShopScreen;  // the gem shop, re-shown on close when asked

 protected:
  void Start() override;
  void Update() override;

 private:
  void ResetBoard();
  void UpdateNeedleTarget();
  void UpdateMinPosX(int cardsShown);
  void ShowDialogue(int index);
  void HideDialogues();
  void OnDealFinish();
  engine::Routine DelayTraderDecide();
  void TraderDecide();
  [[nodiscard]] CollectionTouch ReadTouch() const;
};
