#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/core/events/AllEvents.h"

// The rating prompt: asked once per save (after an offline report, once the player is well off), with a store
// link, a feedback mail and a server-granted gem reward.
class RateScreen final : public engine::Component {
 public:
  engine::GameObject* m_ScreenGroup = nullptr;
  engine::GameObject* m_QuestionGrp = nullptr;
  engine::GameObject* m_YesGrp = nullptr;
  engine::GameObject* m_NoGrp = nullptr;
  bool m_IsScreenOpen = false;
  bool m_HasRatedGame = false;
  bool m_IsPressingRateGame = false;
  bool m_IsRateSuccess = false;
  bool m_HasGetGem = false;
  int m_GemAmount = 100;

  void OpenScreen();
  void CloseScreen();
  void GoToYesGroup();
  void GoToNoGroup();
  void OnPressRate();
  void OnPressFeedback();
  // The feedback mail draft's address for a feedback address.
  static std::string FeedbackMailUrl(const std::string& address);

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;

 private:
  void GiveReward(int gemAmount);
  void OnCloseOfflineReportScreen(const CEventPlayer_OnCloseOfflineReportScreen& evt);
  void OnOpenRateScreen(const CEventUI_OpenRateScreen& evt);
  void OnRateGameCallback(const CServerEvent_ServerRateGameCallback& evt);
  void OnPressBackButton(const CEventPlayer_OnPressBackButton& evt);
};
