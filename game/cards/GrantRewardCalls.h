#pragma once

// What the granted-pack screen asks of the reward and currency services: the double-fame reward (granted at
// once, no advert), its analytics report, and the burst of fame icons when the fame is paid.
namespace GrantRewardCalls {

// Asks for reward `index`; false when the grant is refused (one was given less than a second ago).
bool ShowAd(int index);
void ReportDoubleFame();
void BurstFame(int amount);

}  // namespace GrantRewardCalls
