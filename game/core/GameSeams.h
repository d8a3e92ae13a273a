#pragma once

#include <memory>
#include <string>

#include "game/core/BigNumberValue.h"

// Narrow seams through which the core frame reaches services that plug in later (analytics, cloud save,
// the backend session, notifications, offline earnings). Each has a null implementation until its real one
// is installed into the world.

class IAnalyticsSeam {
 public:
  virtual ~IAnalyticsSeam() = default;
  virtual void CoinsGained(const BigNumberValue& /*amount*/) {}
  virtual void GemsGained(int /*amount*/) {}
  virtual void FameGained(int /*amount*/) {}
  virtual void FirstRunPlayTime(double /*seconds*/) {}
};

class ICloudSaveSeam {
 public:
  virtual ~ICloudSaveSeam() = default;
  virtual void StartCloudSave() {}
  virtual void ClearAllCloudKeys() {}
};

class IBackendSeam {
 public:
  virtual ~IBackendSeam() = default;
  [[nodiscard]] virtual std::string SignedInPlayerId() const { return ""; }
  // The sign-in decision at start. With no backend there is nothing to wait for, so the loading flow (and with
  // it saving) may start at once, as on the offline path.
  virtual void StartSignIn();
  virtual void RunNewsletterReward() {}
  virtual void RecordGameStartTimestamp() {}
  virtual void RestartSession() {}
};

class INotificationSeam {
 public:
  virtual ~INotificationSeam() = default;
  virtual void ScheduleAwayNotifications(int /*nextDaySeconds*/, int /*longOfflineSeconds*/) {}
  virtual void CancelAwayNotifications() {}
  virtual void CancelAllNotifications() {}
};

class IShopEconomySeam {
 public:
  virtual ~IShopEconomySeam() = default;
  virtual void EvaluateOfflineEarnings(bool /*showReport*/) {}
};

struct GameSeams {
  std::unique_ptr<IAnalyticsSeam> analytics = std::make_unique<IAnalyticsSeam>();
  std::unique_ptr<ICloudSaveSeam> cloudSave = std::make_unique<ICloudSaveSeam>();
  std::unique_ptr<IBackendSeam> backend = std::make_unique<IBackendSeam>();
  std::unique_ptr<INotificationSeam> notifications = std::make_unique<INotificationSeam>();
  std::unique_ptr<IShopEconomySeam> shop = std::make_unique<IShopEconomySeam>();

  // The current world's seams.
  static GameSeams& Current();
};
