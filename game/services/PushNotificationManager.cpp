/*
 * Schedules and cancels two local notifications under fixed ids, so a cancel finds what an earlier
 * schedule left. Everything waits for the tutorial to be finished, and scheduling also needs the
 * player's setting. One shared flag records that permission was requested. When the game data has
 * loaded, pending reminders are cancelled and delivered ones removed, since the player is back.
 */
#include "game/services/PushNotificationManager.h"

#include "engine/core/Log.h"
#include "engine/services/Notifications.h"
#include "game/core/CEventManager.h"
#include "game/player/CPlayerData.h"

namespace {

const char* const kNextDayId = "notif_nextday";
const char* const kLongOfflineId = "notif_longtimeOffline";

bool TutorialFinished() { return CPlayerData::S().m_HasFinishedTutorial; }

}  // namespace

PushNotificationManager::Statics& PushNotificationManager::S() { return engine::WorldStatic<Statics>(); }

void PushNotificationManager::OnEnable() {
  CEventManager::AddListener(this, &PushNotificationManager::OnGameDataFinishLoaded);
}

void PushNotificationManager::OnDisable() {
  CEventManager::RemoveListener(this, &PushNotificationManager::OnGameDataFinishLoaded);
}

void PushNotificationManager::RegisterNotification() {
  if (!TutorialFinished() || S().m_RegisteredPush) return;
  // The flag means permission was asked for, not granted: it is set before the answer, and a
  // refusal leaves it set, so the player is not asked again on each call.
  S().m_RegisteredPush = true;
  const auto settings = engine::Notifications::Current().RequestPermission(true, true, true);
  engine::Log().info("Notification permission: {}", settings.authorized ? "granted" : "refused");
}

void PushNotificationManager::PushNotiNextDay(double timeTillNextDay) {
  if (!TutorialFinished() || !CPlayerData::S().m_EnablePushNotification) return;
  // A call that finds permission not yet requested only requests it and schedules nothing; a later
  // call does the scheduling.
  if (!S().m_RegisteredPush) {
    RegisterNotification();
    return;
  }
  // The extra 60 puts the notice a little after the day changes: a remaining time of 3600 is
  // scheduled at 3660.
  engine::Notifications::Current().Schedule(kNextDayId, "TCG Channel Donation Maxed!", "Tap to claim your reward.",
                                            timeTillNextDay + 60.0);
}

void PushNotificationManager::PushLongTimeOffline(double waitTime) {
  if (!TutorialFinished() || !CPlayerData::S().m_EnablePushNotification) return;
  if (!S().m_RegisteredPush) {
    RegisterNotification();
    return;
  }
  engine::Notifications::Current().Schedule(kLongOfflineId, "TCG Pack Opening Time!",
                                            "Fans are waiting for your livestream.", waitTime);
}

void PushNotificationManager::CancelNextDayPush() {
  if (TutorialFinished()) engine::Notifications::Current().Cancel(kNextDayId);
}

void PushNotificationManager::CancelLongTimeOfflinePush() {
  if (TutorialFinished()) engine::Notifications::Current().Cancel(kLongOfflineId);
}

// Resetting the flag makes the next registration request permission again, which scheduling
// depends on.
void PushNotificationManager::CancelAllPush() {
  if (!TutorialFinished() || !S().m_RegisteredPush) return;
  S().m_RegisteredPush = false;
  engine::Notifications::Current().CancelAll();
}

void PushNotificationManager::OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded&) {
  if (!TutorialFinished()) return;
  if (CPlayerData::S().m_EnablePushNotification) RegisterNotification();
  auto& notifications = engine::Notifications::Current();
  // Listed before the cancels below, so the log shows what was still pending when the player
  // returned.
  for (const auto& n : notifications.Scheduled()) engine::Log().info("Scheduled notification {}", n.identifier);
  for (const auto& n : notifications.Delivered()) engine::Log().info("Delivered notification {}", n.identifier);
  CancelNextDayPush();
  CancelLongTimeOfflinePush();
  notifications.RemoveAllDelivered();
}
