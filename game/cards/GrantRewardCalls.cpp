#include "game/cards/GrantRewardCalls.h"

#include "engine/core/Log.h"
#include "game/economy/AdManager.h"
#include "game/economy/CurrencyParticleSpawnerManager.h"

namespace GrantRewardCalls {

bool ShowAd(int index) { return AdManager::ShowAd(index); }

// The analytics service has no report for this reward yet; the log keeps the trace.
void ReportDoubleFame() { engine::Log().info("FinishWatchAdDoubleFame"); }

void BurstFame(int amount) { CurrencyParticleSpawnerManager::StartSpawn(ECurrencyType::FamePoint, amount, false, true); }

}  // namespace GrantRewardCalls
