/*
 * Passes each request straight on to one static call of the advert, analytics or currency service
 * and keeps no state of its own.
 */
#include "game/cards/GrantRewardCalls.h"

#include "game/economy/AdManager.h"
#include "game/economy/CurrencyParticleSpawnerManager.h"
#include "game/services/GameAnalytic.h"

namespace GrantRewardCalls {

bool ShowAd(int index) { return AdManager::ShowAd(index); }

void ReportDoubleFame() { GameAnalytic::FinishWatchAdDoubleFame(); }

void BurstFame(int amount) { CurrencyParticleSpawnerManager::StartSpawn(ECurrencyType::FamePoint, amount, false, true); }

}  // namespace GrantRewardCalls
