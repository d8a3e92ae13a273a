#pragma once

// The instant reward grant. No advert is ever shown: asking for a reward grants it at once, unless a reward was
// granted less than a second ago.
class AdManager {
 public:
  static constexpr double kBlockSeconds = 1.0;

  // Queues CEventPlayer_FinishedRewardAd with `index` and blocks further grants for a second; answers whether
  // it granted.
  static bool ShowAd(int index);
  // Always false: nothing plays. Callers copy it into their own watching flag.
  static bool IsWatchingAd() { return false; }
};
