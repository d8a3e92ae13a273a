#pragma once

#include <optional>
#include <vector>

#include "game/core/events/CardEvents.h"
#include "game/core/events/ServerEvents.h"
#include "game/screens/GenericSliderScreen.h"

class CardUI;
class LeaderboardUI;

// The season's top 100, read from the server at most every 30 s, with the player's own row placed live by the
// points not yet sent.
class LeaderboardScreen final : public GenericSliderScreen {
 public:
  LeaderboardScreen();

  // Scene data.
  LeaderboardUI* m_PlayerLeaderboardUI = nullptr;
  engine::GameObject* m_LoadingScreen = nullptr;
  engine::GameObject* m_InfoScreen = nullptr;
  engine::GameObject* m_InfoPointScreen = nullptr;
  engine::GameObject* m_CollectionChampionScreen = nullptr;
  CardUI* m_CardReward = nullptr;
  int m_LeaderboardVersionOffset = -1;
  float m_RowPitch = 130.0f;  // row height and gap, in canvas units

  std::vector<LeaderboardUI*> m_LeaderboardUIList;
  std::vector<LeaderboardUI*> m_ActiveLeaderboardUIList;
  std::vector<LeaderboardData> m_LeaderboardDataList;
  std::optional<LeaderboardData> m_PlayerLeaderboardData;
  bool m_IsPlayerInServerLeaderboard = false;

  void OnPressInfoButton();
  void OnPressCloseInfoScreen();
  void OnPressInfoPointButton();
  void OnPressCloseInfoPointScreen();
  // Arranges the rows from m_LeaderboardDataList with the player's live total.
  void ArrangeRows();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Init() override;
  void OnOpenScreen() override;

 private:
  void OnGetLeaderboardSuccess(const CServerEvent_GetLeaderboardSuccess& evt);
  void OnPressBackButton(const CEventPlayer_OnPressBackButton& evt);
  [[nodiscard]] static int PlayerTotal();
};
