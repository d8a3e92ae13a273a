/*
 * Declares the screen's button handlers, which the player's presses drive, and its private
 * listeners, which server and ad events drive. Two flags span the gap between a press and its
 * answer, one for the ad and one for the claim.
 */
#pragma once

#include "engine/core/Component.h"
#include "game/core/events/CardEvents.h"

namespace engine {
class GameObject;
}  // namespace engine

class CServerEvent_FinishBackendDataLoading;
class CServerEvent_NewDayCallback;
class CServerEvent_ServerClaimDailyRewardCallback;

// The daily gem gift: its button shows once per server day; the server decides the gems.
class DailyRewardScreen final : public engine::Component {
 public:
  void OpenScreen();
  void OnPressClaimReward();
  void OnPressWatchAd();
  void CloseScreen();

  // True from the moment a claim is sent until its answer arrives or the component is disabled.
  [[nodiscard]] bool IsClaimPending() const { return m_IsClaiming; }

  // Scene data.
  engine::GameObject* m_ScreenGroup = nullptr;
  engine::GameObject* m_DailyRewardBtn = nullptr;

  // While true, another press on the ad button is ignored.
  bool m_IsWatchingAd = false;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void RefreshButton();
  void Claim();
  void OnFinishBackendDataLoading(const CServerEvent_FinishBackendDataLoading& evt);
  void OnNewDay(const CServerEvent_NewDayCallback& evt);
  void CPlayer_OnFinishedRewardAd(const CEventPlayer_FinishedRewardAd& evt);
  void OnClaimAnswer(const CServerEvent_ServerClaimDailyRewardCallback& evt);

  bool m_IsClaiming = false;
};
