/*
 * Forwards the core's gain reports to the analytics events, dropping coins and gems until the
 * tutorial flag in the player data is set.
 */
#include "game/services/GameAnalyticsSeam.h"

#include <memory>

#include "game/player/CPlayerData.h"
#include "game/services/GameAnalytic.h"

void GameAnalyticsSeam::CoinsGained(const BigNumberValue& amount) {
  if (CPlayerData::S().m_HasFinishedTutorial) GameAnalytic::AddGold(amount);
}

void GameAnalyticsSeam::GemsGained(int amount) {
  if (CPlayerData::S().m_HasFinishedTutorial) GameAnalytic::AddGem(amount);
}

void GameAnalyticsSeam::FameGained(int amount) { GameAnalytic::AddFame(amount); }

// The argument is ignored: the event reads the total time itself and applies its own threshold.
void GameAnalyticsSeam::FirstRunPlayTime(double /*seconds*/) { GameAnalytic::FirstSessionPlaytimeTillQuit(); }

void GameAnalyticsSeam::Install() { GameSeams::Current().analytics = std::make_unique<GameAnalyticsSeam>(); }
