#pragma once

#include <array>
#include <cmath>

#include "game/cards/ECardBorderType.h"

// Expected rates of the pack rolls, worked out from the pack tables by hand (not from the code under test).
namespace pack_stats {

// A chance in percent as the rolls use it: a threshold out of 10000, × 100 in single precision, half to even.
inline int Threshold(float percent) { return static_cast<int>(std::nearbyint(static_cast<double>(percent * 100.0f))); }

// Probability of each border (Base .. FullArt) when FullArt, EX, Gold, Silver and FirstEdition are tried in
// turn, each with a fresh draw against its threshold out of 10000.
inline std::array<double, 6> BorderOdds(int fullArt, int ex, int gold, int silver, int firstEdition) {
  std::array<double, 6> p{};
  double rest = 1.0;
  const std::array<std::pair<int, int>, 5> order{
      {{5, fullArt}, {4, ex}, {3, gold}, {2, silver}, {1, firstEdition}}};
  for (const auto& [border, threshold] : order) {
    const double hit = std::clamp(threshold, 0, 10000) / 10000.0;
    p[static_cast<size_t>(border)] = rest * hit;
    rest *= 1.0 - hit;
  }
  p[0] = rest;
  return p;
}

// True when an observed proportion lies within `z` standard errors of the expected one over n trials.
inline bool WithinErrors(double observed, double expected, double n, double z = 4.5) {
  const double se = std::sqrt(std::max(expected * (1.0 - expected), 1e-12) / n);
  return std::fabs(observed - expected) <= z * se + 1e-9;
}

}  // namespace pack_stats
