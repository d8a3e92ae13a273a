#pragma once

#include <vector>

#include "engine/services/GameServices.h"
#include "game/core/CSingleton.h"
#include "game/core/events/FlowEvents.h"
#include "game/services/EAchievementID.h"

// Reports achievement progress to the platform's game-services account.
class AchievementManager final : public CSingleton<AchievementManager> {
 public:
  struct Statics {
    std::vector<engine::GameServices::Achievement> m_Achievements;  // loaded from the account
  };
  static Statics& S();

  static void UpdateAchievement(EAchievementID achievementID, int currentAmount, bool instantUnlock);
  static void ShowAchievementsUI();
  void GetAchievement();
  void GetAchievementDescription();
  // The percent a report of `amount` carries.
  static double ProgressPercent(EAchievementID achievementID, int amount);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnGameServiceLoginSuccess(const CEventPlayer_OnGameServiceLoginSuccess& evt);
};
