/*
 * Connects three seam interfaces to the online services through small adapters that hold no state
 * and forward each call to BackendLogin, CloudSaveData or PushNotificationManager.
 * InstallOnlineSeams creates them and hands them to the current GameSeams, so code that calls a
 * seam needs no online header.
 */
#include "game/online/OnlineSeams.h"

#include "game/core/GameSeams.h"
#include "game/online/BackendLogin.h"
#include "game/player/CloudSaveData.h"
#include "game/services/PushNotificationManager.h"

namespace {

class BackendSeam final : public IBackendSeam {
 public:
  [[nodiscard]] std::string SignedInPlayerId() const override { return BackendLogin::PlayerBackendID(); }
  // The game-service manager makes the sign-in decision once it is active.
  void StartSignIn() override {}
  void RunNewsletterReward() override { BackendLogin::SetCustomCall(); }
  void RecordGameStartTimestamp() override { BackendLogin::SetGameStartTimestamp(); }
  void RestartSession() override {
    // Restarting needs a live BackendLogin object; without one the call does nothing.
    if (BackendLogin* login = BackendLogin::S().m_Instance; login != nullptr) login->RestartGame();
  }
};

class CloudSaveSeam final : public ICloudSaveSeam {
 public:
  void StartCloudSave() override { CloudSaveData::SaveCloudData(); }
  void ClearAllCloudKeys() override { CloudSaveData::ClearAllCloudData(); }
};

class NotificationSeam final : public INotificationSeam {
 public:
  // Sets two separate reminders, each with its own delay in seconds; CancelAwayNotifications takes
  // back the same two.
  void ScheduleAwayNotifications(int nextDaySeconds, int longOfflineSeconds) override {
    PushNotificationManager::PushNotiNextDay(nextDaySeconds);
    PushNotificationManager::PushLongTimeOffline(longOfflineSeconds);
  }
  void CancelAwayNotifications() override {
    PushNotificationManager::CancelNextDayPush();
    PushNotificationManager::CancelLongTimeOfflinePush();
  }
  void CancelAllNotifications() override { PushNotificationManager::CancelAllPush(); }
};

}  // namespace

void InstallOnlineSeams() {
  // Each slot takes over its new adapter, replacing what it held before.
  GameSeams& seams = GameSeams::Current();
  seams.backend = std::make_unique<BackendSeam>();
  seams.cloudSave = std::make_unique<CloudSaveSeam>();
  seams.notifications = std::make_unique<NotificationSeam>();
}
