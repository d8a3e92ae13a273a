/*
 * Sends achievement progress to the game-services account and keeps the list that the account
 * returned. A login event starts GetAchievement, which fills m_Achievements; UpdateAchievement
 * looks there for finished achievements before it reports a percentage. Ordinary progress is
 * therefore dropped until a list with entries has arrived, while an instant unlock needs only the
 * login.
 */
#include "game/services/AchievementManager.h"

#include "engine/core/Log.h"
#include "game/core/CEventManager.h"
#include "game/core/GameInstance.h"
#include "game/services/GameServiceManager.h"

AchievementManager::Statics& AchievementManager::S() { return engine::WorldStatic<Statics>(); }

void AchievementManager::OnEnable() { CEventManager::AddListener(this, &AchievementManager::OnGameServiceLoginSuccess); }

void AchievementManager::OnDisable() {
  CEventManager::RemoveListener(this, &AchievementManager::OnGameServiceLoginSuccess);
}

// 25 towards a target of 250 gives 10.0. The result is not capped: 40 towards a target of 20 gives
// 200.0.
double AchievementManager::ProgressPercent(EAchievementID achievementID, int amount) {
  return static_cast<double>(amount) / static_cast<double>(AchievementTarget(achievementID)) * 100.0;
}

void AchievementManager::UpdateAchievement(EAchievementID achievementID, int currentAmount, bool instantUnlock) {
  if (!GameServiceManager::S().m_PlayerHasLoggedIn) return;
  const std::string name = AchievementName(achievementID);
  if (!instantUnlock) {
    const auto& loaded = S().m_Achievements;
    if (loaded.empty()) return;
    // An achievement that is missing from the loaded list is still reported; only one listed as
    // completed is skipped.
    for (const auto& achievement : loaded)
      if (achievement.id == name && achievement.completed()) return;
  }
  const double percent = instantUnlock ? 100.0 : ProgressPercent(achievementID, currentAmount);
  // The name is captured by value because the answer may come after this function has returned.
  engine::GameServices::Current().ReportProgress(name, percent, [name](bool ok) {
    if (!ok) engine::Log().warn("Achievement report failed: {}", name);
  });
}

void AchievementManager::ShowAchievementsUI() {
  auto& services = engine::GameServices::Current();
  if (services.IsAuthenticated()) {
    services.ShowAchievementsView();
    return;
  }
  // Set before connecting, so the request is already noted if the login completes at once.
  GameInstance::S().m_IsPressedShowAchievementButton = true;
  if (GameServiceManager* manager = GameServiceManager::Instance(); manager != nullptr) manager->ConnectGameService();
}

void AchievementManager::GetAchievement() {
  engine::GameServices::Current().LoadAchievements([](const std::vector<engine::GameServices::Achievement>& list) {
    // The new list replaces the old one whole, so entries from an earlier load do not linger.
    S().m_Achievements = list;
    for (const auto& achievement : list) engine::Log().info("Achievement {} {}%", achievement.id, achievement.percent);
  });
}

void AchievementManager::GetAchievementDescription() {
  for (const auto& achievement : S().m_Achievements) engine::Log().info("Achievement {}", achievement.id);
}

void AchievementManager::OnGameServiceLoginSuccess(const CEventPlayer_OnGameServiceLoginSuccess&) { GetAchievement(); }
