#include "game/cards/GrantRewardCalls.h"

#include "engine/core/Log.h"
#include "game/core/CEventManager.h"
#include "game/core/events/CardEvents.h"

namespace GrantRewardCalls {

// Every reward is granted at once; the grant arrives as the event the reward service would queue.
bool ShowAd(int index) {
  CEventManager::Queue<CEventPlayer_FinishedRewardAd>(index);
  return true;
}

void ReportDoubleFame() { engine::Log().debug("double fame reward taken"); }

void BurstFame(int amount) { engine::Log().debug("fame burst of {}", amount); }

}  // namespace GrantRewardCalls
