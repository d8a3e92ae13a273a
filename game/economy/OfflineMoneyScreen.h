#pragma once

#include <string>

#include "engine/core/Component.h"
#include "game/core/BigNumberValue.h"
#include "game/core/events/CardEvents.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// Turns the time away into coins waiting to be claimed, up to a cap, and shows the report panel: the rate,
// the time away, the cap and the total. Claim pays the total; the double button pays it twice.
class OfflineMoneyScreen final : public engine::Component {
 public:
  static constexpr float kWatchingTimeout = 5.0f;

  void EvaluateOfflineTime(bool openScreen);
  void OnPressClaim();
  void OnPressWatchAdDouble();
  void OnPressCloseScreen();

  // The texts of the report, public for tests: "2h ", "2h 5min", "59min".
  static std::string OfflineTimeText(int minutes);
  static std::string MaxOfflineTimeText(double capSeconds);

  [[nodiscard]] bool IsOpen() const;

  // Scene data.
  engine::GameObject* m_ScreenGrp = nullptr;
  engine::Text* m_TotalEarningText = nullptr;
  engine::Text* m_EarningPerMinuteText = nullptr;
  engine::Text* m_CurrentOfflineTimeText = nullptr;
  engine::Text* m_MaxOfflineTimeText = nullptr;
  // Shown when the total holds coins of an earlier absence that were never claimed: the time away counts only
  // this absence, so without it "0min" would stand beside coins it did not earn.
  engine::GameObject* m_EarlierCoinsNote = nullptr;

  BigNumberValue m_MaxOfflineEarning{};
  bool m_HasOfflineMoney = false;
  bool m_IsWatchingAd = false;
  int m_LastEvaluatedMinutes = 0;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void OpenScreen(bool playSound);
  void CloseScreen(bool playSound);
  void CPlayer_OnFinishedRewardAd(const CEventPlayer_FinishedRewardAd& evt);
  void CPlayer_OnPressBackButton(const CEventPlayer_OnPressBackButton& evt);
};
