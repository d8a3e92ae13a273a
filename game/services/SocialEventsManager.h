#pragma once

#include "game/core/CSingleton.h"

// Reports app activations to the social network's app-events service: when created and on every resume,
// initialising the service first if it is not yet.
class SocialEventsManager final : public CSingleton<SocialEventsManager> {
 protected:
  void Start() override;
  void OnApplicationPause(bool paused) override;

 private:
  void Activate();
};
