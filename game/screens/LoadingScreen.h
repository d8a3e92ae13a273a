#pragma once

#include "game/core/CSingleton.h"
#include "game/core/events/FlowEvents.h"
#include "game/core/events/ServerEvents.h"

namespace engine {
class Animation;
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace engine

// The full-screen loading screen of every start and reload: its bar follows the backend's loading count, it
// stays at least a moment after the data is in, and a newer required version stops it for good.
class LoadingScreen final : public engine::Component {
 public:
  // Scene data.
  engine::GameObject* m_ScreenGrp = nullptr;
  engine::Animation* m_Anim = nullptr;
  engine::CanvasGroup* m_CanvasGroup = nullptr;  // of the screen group: lets taps through while it fades
  engine::Image* m_LoadingBar = nullptr;
  engine::Text* m_PercentText = nullptr;
  engine::Text* m_PlayerIdText = nullptr;
  engine::GameObject* m_LatestVersionPanel = nullptr;
  engine::Text* m_CurrentVersionText = nullptr;
  engine::Text* m_LatestVersionText = nullptr;
  engine::GameObject* m_MaintenancePanel = nullptr;
  engine::Text* m_MaintenanceText = nullptr;
  bool m_SkipLoading = false;

  float m_MinWaitTime = 2.0f;
  float m_MaxWaitTime = 30.0f;
  float m_Timer = 0.0f;
  bool m_FinishLoading = false;
  bool m_DisabledScreen = false;
  float m_CurrentFillAmount = 0.0f;
  float m_TargetFillAmount = 0.0f;
  float m_LastFillAmount = 0.0f;
  float m_FakeBufferFillAmount = 0.0f;
  float m_FakeBufferTimer = 0.0f;
  float m_FakeBufferTime = 2.5f;

  void OnPressGoStorePage();
  void OnPressGoDiscord();
  [[nodiscard]] float BarFill() const;

 protected:
  void Start() override;  // the builder has wired the references by then
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Hide();
  void RunStallFiller(float dt);
  void OnChangeScene(const CEventPlayer_ChangeScene& evt);
  void OnFinishBackendDataLoading(const CServerEvent_FinishBackendDataLoading& evt);
  void OnGameVersionNotLatest(const CEventUI_GameVersionNotLatest& evt);
  void OnShowMaintenanceBreak(const CEventUI_ShowMaintenanceBreak& evt);

  bool m_HidePending = false;
};
