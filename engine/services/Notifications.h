#pragma once

#include <string>
#include <vector>

#include "engine/core/DateTime.h"

namespace engine {

class World;

// Local notifications of the device. Headless they are kept in lists: a scheduled notification counts as
// delivered once the world's clock passes its time (a `background` in a script can make that happen).
class Notifications {
 public:
  struct Notification {
    std::string identifier;
    std::string title;
    std::string body;
    DateTime fireTime;  // UTC
  };
  struct Settings {
    bool requested = false;
    bool authorized = false;
    bool alerts = false;
    bool badges = false;
    bool sounds = false;
  };

  static Notifications& Of(World& world);
  static Notifications& Current();

  // Asks the user; the answer a test or the platform gives (granted by default).
  Settings RequestPermission(bool alerts, bool badges, bool sounds);
  [[nodiscard]] const Settings& settings() const { return settings_; }
  void SetPermissionAnswer(bool granted) { grant_ = granted; }

  // A notification with an identifier already scheduled replaces it.
  void Schedule(const std::string& identifier, const std::string& title, const std::string& body, double delaySeconds);
  void Cancel(const std::string& identifier);
  void CancelAll();
  [[nodiscard]] std::vector<Notification> Scheduled();
  [[nodiscard]] std::vector<Notification> Delivered();
  void RemoveAllDelivered();

 private:
  void Deliver();

  World* world_ = nullptr;
  bool grant_ = true;
  Settings settings_;
  std::vector<Notification> scheduled_;
  std::vector<Notification> delivered_;
};

}  // namespace engine
