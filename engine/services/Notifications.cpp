/*
 * Keeps pending and delivered notifications in two lists and moves entries between them by the
 * world's UTC clock. No timer runs: Deliver() moves what is due when one of the lists is read or
 * the delivered one is cleared. Of() must supply the world before Schedule() or Deliver() uses its
 * clock.
 */
#include "engine/services/Notifications.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

namespace {

constexpr size_t kMaxNotifications = 64;  // what a phone keeps pending for one app
constexpr double kMaxDelaySeconds = 10.0 * 365 * 86400;

}  // namespace

Notifications& Notifications::Of(World& world) {
  Notifications& self = world.Static<Notifications>();
  self.world_ = &world;
  return self;
}

Notifications& Notifications::Current() { return Of(World::Require()); }

Notifications::Settings Notifications::RequestPermission(bool alerts, bool badges, bool sounds) {
  settings_.requested = true;
  // Each kind needs both the answer and the request. These are a snapshot: a later
  // SetPermissionAnswer() shows up at the next request.
  settings_.authorized = grant_;
  settings_.alerts = grant_ && alerts;
  settings_.badges = grant_ && badges;
  settings_.sounds = grant_ && sounds;
  Log().info("Notification permission {}", grant_ ? "granted" : "denied");
  return settings_;
}

void Notifications::Schedule(const std::string& identifier, const std::string& title, const std::string& body,
                             double delaySeconds) {
  // std::clamp() would let a NaN through, so it is refused before that.
  if (!std::isfinite(delaySeconds)) {
    Log().warn("Notification '{}' not scheduled: its delay is not a number", identifier);
    return;
  }
  const double delay = std::clamp(delaySeconds, 0.0, kMaxDelaySeconds);
  // Cancelling first frees the slot of a replaced notification: with 64 pending, replacing one
  // leaves 63 and no other is pushed out.
  Cancel(identifier);
  if (scheduled_.size() >= kMaxNotifications) scheduled_.erase(scheduled_.begin());
  scheduled_.push_back({identifier, title, body, world_->GetClock().UtcNow().AddSeconds(delay)});
  Log().info("Notification '{}' scheduled in {} s", identifier, delay);
}

void Notifications::Cancel(const std::string& identifier) {
  std::erase_if(scheduled_, [&](const Notification& n) { return n.identifier == identifier; });
}

void Notifications::CancelAll() { scheduled_.clear(); }

void Notifications::Deliver() {
  const DateTime now = world_->GetClock().UtcNow();
  for (auto it = scheduled_.begin(); it != scheduled_.end();) {
    if (now.SecondsSince(it->fireTime) >= 0.0) {
      if (delivered_.size() >= kMaxNotifications) delivered_.erase(delivered_.begin());
      delivered_.push_back(*it);
      it = scheduled_.erase(it);
    } else {
      ++it;
    }
  }
}

std::vector<Notifications::Notification> Notifications::Scheduled() {
  Deliver();
  return scheduled_;
}

std::vector<Notifications::Notification> Notifications::Delivered() {
  Deliver();
  return delivered_;
}

void Notifications::RemoveAllDelivered() {
  // Whatever is already due is collected first; otherwise it would appear as delivered at the next
  // read.
  Deliver();
  delivered_.clear();
}

}  // namespace engine
