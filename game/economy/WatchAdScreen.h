#pragma once

#include "engine/core/Component.h"
#include "game/core/BigNumberValue.h"
#include "game/core/events/CardEvents.h"
#include "game/core/events/FlowEvents.h"

namespace engine {
class GameObject;
}  // namespace engine

class CServerEvent_FinishBackendDataLoading;
class CServerEvent_ValidateGemPurchaseCallback;

// The free powerups behind the side buttons: twenty minutes of coins, a server-granted gem gift and two
// foil-chance boosts. Each is granted at once (no advert plays), and its button comes back after a pause.
class WatchAdScreen final : public engine::Component {
 public:
  static constexpr float kGemPause = 45.0f;
  static constexpr float kMoneyPause = 60.0f;
  static constexpr float kFoilPause = 145.0f;

  void OpenMoneyBoostScreen();
  void OpenGemBoostScreen();
  void OpenIncreaseFoilChance1Screen();
  void OpenIncreaseFoilChance2Screen();
  void OpenScreen();
  void CloseScreen();
  void HideAdButton(int adIndex);

  // Scene data.
  engine::GameObject* m_WatchAdBtn_Money = nullptr;
  engine::GameObject* m_WatchAdBtn_Gem = nullptr;
  engine::GameObject* m_WatchAdBtn_Foil1 = nullptr;
  engine::GameObject* m_WatchAdBtn_Foil2 = nullptr;
  engine::GameObject* m_ScreenGroup = nullptr;

  bool m_IsWatchingAd = false;
  BigNumberValue m_MoneyBoostGainAmount{};
  bool m_HasInit = false;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void GivePowerup(int index);
  void HideAllButtons();
  void StartAllPauses();
  void StartPause(int adIndex);
  void CPlayer_OnFinishedRewardAd(const CEventPlayer_FinishedRewardAd& evt);
  void OnFinishBackendDataLoading(const CServerEvent_FinishBackendDataLoading& evt);
  void CPlayer_OnFinishHideLoadingScreen(const CEventPlayer_FinishHideLoadingScreen& evt);
  void CPlayer_OnCloseWatchAdScreen(const CEventPlayer_CloseWatchAdScreen& evt);
  void CPlayer_OnTutorialFinished(const CEventPlayer_TutorialFinished& evt);
  void OnGemAnswer(const CServerEvent_ValidateGemPurchaseCallback& evt);
};
