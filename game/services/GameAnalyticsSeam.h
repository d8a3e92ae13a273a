#pragma once

#include "game/core/GameSeams.h"

// What the core frame reports to analytics: coin and gem gains count once the tutorial is over, fame always.
class GameAnalyticsSeam final : public IAnalyticsSeam {
 public:
  void CoinsGained(const BigNumberValue& amount) override;
  void GemsGained(int amount) override;
  void FameGained(int amount) override;
  void FirstRunPlayTime(double seconds) override;

  // Puts this seam in the current world's place.
  static void Install();
};
