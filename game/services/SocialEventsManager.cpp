/*
 * Reports an activation at once if the social service is ready, otherwise from its initialisation
 * callback.
 */
#include "game/services/SocialEventsManager.h"

#include "engine/core/World.h"
#include "engine/services/Analytics.h"

void SocialEventsManager::Start() { Activate(); }

void SocialEventsManager::OnApplicationPause(bool paused) {
  if (!paused) Activate();
}

void SocialEventsManager::Activate() {
  engine::Analytics& analytics = engine::Analytics::Of(world());
  if (analytics.IsSocialInitialized()) {
    analytics.ActivateApp();
    return;
  }
  // The callback captures the world, not this component, so it does not need the component to
  // still exist.
  engine::World* at = &world();
  analytics.InitSocial([at] { engine::Analytics::Of(*at).ActivateApp(); });
}
