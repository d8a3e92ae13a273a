#pragma once

#include "engine/core/World.h"
#include "game/core/CEventManager.h"
#include "game/player/CPlayerData.h"
#include "game/scene/GameWorldOptions.h"

// A fresh world with the event bus and the player data, stepped at 60 frames per second.
class GameWorld {
 public:
  explicit GameWorld(engine::WorldOptions options = {}) : world(GameWorldOptions(std::move(options))) {
    CEventManager::Instance();
    CPlayerData::Instance();
  }
  void Frame(int count = 1) {
    for (int i = 0; i < count; ++i) world.Tick(kFrame);
  }
  void Seconds(double seconds) { Frame(static_cast<int>(seconds * 60.0 + 0.5)); }

  static constexpr float kFrame = 1.0f / 60.0f;
  engine::World world;
};
