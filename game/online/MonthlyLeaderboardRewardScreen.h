#pragma once

#include "engine/core/Component.h"
#include "game/cards/EMonsterType.h"
#include "game/core/events/ServerEvents.h"

class CardUI;
namespace engine {
class Animation;
class GameObject;
class Text;
}  // namespace engine

// The season-end popup: the player's final rank, the reward asked of the server, the season's champion card,
// and the next season's card.
class MonthlyLeaderboardRewardScreen final : public engine::Component {
 public:
  // Scene data.
  engine::GameObject* m_Top100Grp = nullptr;
  engine::GameObject* m_NotTop100Grp = nullptr;
  engine::GameObject* m_NewSeasonGrp = nullptr;
  engine::GameObject* m_ViewCardGrp = nullptr;
  CardUI* m_CardReward = nullptr;
  CardUI* m_NextCardReward = nullptr;
  CardUI* m_ViewCard = nullptr;
  engine::Text* m_LastMonthRankText = nullptr;
  engine::Text* m_GemRewardText = nullptr;
  engine::Text* m_CardTypeText = nullptr;
  engine::Text* m_CollectLaterText = nullptr;  // shown when the server kept refusing
  engine::Animation* m_FoilTextAnim = nullptr;
  engine::GameObject* m_Glow = nullptr;

  int m_Ranking = -1;
  int m_Point = 0;
  int m_LeaderboardVersion = 0;  // the ended season
  int m_FailAttempt = 0;
  EMonsterType m_RewardMonsterType = EMonsterType::None;
  int m_LeaderboardVersionOffset = -1;
  // A player with no season behind them collects unseen: there is no rank to show, and no new season to
  // announce to someone who never saw an old one.
  bool m_IsCollectingUnseen = false;

  static constexpr int kMaxRetries = 5;

  void OnPressCollect();
  void OnPressViewCard();
  void CloseScreen();
  void OpenNewSeasonScreen();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnShowNewMonthLeaderboardScreen(const CServerEvent_ShowNewMonthLeaderboardScreen& evt);
  void OnValidateMonthlyRewardCallback(const CServerEvent_ValidateMonthlyRewardCallback& evt);
  void HideAll();
  void ShowChampion(CardUI* card, EMonsterType type, bool fullArt);
};
