/*
 * Keeps the time of the last grant in storage reached through the world and queues the reward
 * event once the block has passed.
 */
#include "game/economy/AdManager.h"

#include "engine/core/World.h"
#include "game/core/CEventManager.h"
#include "game/core/events/CardEvents.h"

namespace {

struct GrantClock {
  bool granted = false;
  double lastGrant = 0.0;  // game time of the last grant
};

}  // namespace

bool AdManager::ShowAd(int index) {
  engine::World& world = engine::World::Require();
  GrantClock& clock = world.Static<GrantClock>();
  const double now = world.TimeSinceStart();
  // The flag lets the very first request through even when the game is under a second old.
  if (clock.granted && now - clock.lastGrant < kBlockSeconds) return false;
  clock.granted = true;
  clock.lastGrant = now;
  CEventManager::Queue<CEventPlayer_FinishedRewardAd>(index);
  return true;
}
