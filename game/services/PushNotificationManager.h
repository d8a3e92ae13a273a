#pragma once

#include "game/core/CSingleton.h"
#include "game/core/events/FlowEvents.h"

// The game's local notifications: scheduled when the app goes to the background or quits, cancelled when it
// comes back.
class PushNotificationManager final : public CSingleton<PushNotificationManager> {
 public:
  struct Statics {
    bool m_RegisteredPush = false;
  };
  static Statics& S();

  static void RegisterNotification();
  static void PushNotiNextDay(double timeTillNextDay);
  static void PushLongTimeOffline(double waitTime);
  static void CancelNextDayPush();
  static void CancelLongTimeOfflinePush();
  static void CancelAllPush();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded& evt);
};
