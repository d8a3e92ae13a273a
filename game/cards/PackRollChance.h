#pragma once

#include "game/cards/ECardBorderType.h"

namespace engine {
class Random;
}

// Chances of the pack rolls are thresholds out of 10000: a draw in [0, 10000) passes when strictly below.
namespace pack_roll {

constexpr int kDrawRange = 10000;

// A percentage as a threshold: × 100 in single precision, rounded half to even.
[[nodiscard]] int PercentToThreshold(float percent);
// One draw in [0, 10000) tested against a threshold.
[[nodiscard]] bool Passes(engine::Random& rng, int threshold);

// Thresholds of the five editions above Base.
struct BorderThresholds {
  int fullArt = 0;
  int ex = 0;
  int gold = 0;
  int silver = 0;
  int firstEdition = 0;
};

// The border procedure: FullArt, then EX, Gold, Silver, FirstEdition, each tested with a fresh draw; Base when
// none passes. A rarer border is tried first, so each chance applies only once the rarer ones failed.
[[nodiscard]] ECardBorderType RollBorder(engine::Random& rng, const BorderThresholds& thresholds);

}  // namespace pack_roll
