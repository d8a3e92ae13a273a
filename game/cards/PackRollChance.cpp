/*
 * Turns percentages into integer thresholds and picks a card border by testing them one after
 * another against random draws.
 */
#include "game/cards/PackRollChance.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"

namespace pack_roll {

int PercentToThreshold(float percent) {
  const float scaled = percent * 100.0f;
  // NaN passes through the clamp and has no valid integer conversion, so it becomes 0, which no
  // draw can pass.
  if (std::isnan(scaled)) return 0;
  // Far beyond any draw either way; keeps a wild boost from overflowing the integer.
  const double bounded = std::clamp(static_cast<double>(scaled), -1.0e9, 1.0e9);
  // For example, 12.5 percent becomes 1250.
  return static_cast<int>(std::nearbyint(bounded));
}

bool Passes(engine::Random& rng, int threshold) { return rng.Range(0, kDrawRange) < threshold; }

ECardBorderType RollBorder(engine::Random& rng, const BorderThresholds& t) {
  if (Passes(rng, t.fullArt)) return ECardBorderType::FullArt;
  if (Passes(rng, t.ex)) return ECardBorderType::EX;
  if (Passes(rng, t.gold)) return ECardBorderType::Gold;
  if (Passes(rng, t.silver)) return ECardBorderType::Silver;
  if (Passes(rng, t.firstEdition)) return ECardBorderType::FirstEdition;
  return ECardBorderType::Base;
}

}  // namespace pack_roll
