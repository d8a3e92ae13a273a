/*
 * Holds the shared flags and turns plain numbers into coin amounts and amounts into display text.
 * Awake keeps the first instance across scene loads and destroys a later one.
 */
#include "game/core/GameInstance.h"

#include <cmath>
#include <cstdio>

#include "engine/core/World.h"

GameInstance::Statics& GameInstance::S() { return engine::WorldStatic<Statics>(); }

void GameInstance::Awake() {
  Statics& s = S();
  if (s.m_Instance != nullptr && s.m_Instance != this) {
    gameObject().Destroy();
    return;
  }
  s.m_Instance = this;
  world().DontDestroyOnLoad(gameObject());
}

BigNumberValue GameInstance::FloatToBigNumberValue(float value) {
  // Infinity must be kept out of the loop, as dividing it never brings it below 1000. For 1250000,
  // two divisions give 1.25 at M; values under 1000, negatives included, are rounded to whole
  // numbers at None.
  if (value >= 1000.0f && std::isfinite(value)) {
    int steps = 0;
    while (value >= 1000.0f) {
      value /= 1000.0f;
      ++steps;
    }
    return {static_cast<ENumberNotation>(steps), value};
  }
  return {ENumberNotation::None, BigNumberValue::RoundWhole(value)};
}

namespace {

// "F0": no decimals, midpoints away from zero as the platform's number formatting does.
std::string FormatF0(float m) {
  char buf[64];
  // Rounding first matters because printf usually takes midpoints to even: 2.5 shows 3, not 2.
  std::snprintf(buf, sizeof buf, "%.0f", std::round(static_cast<double>(m)));
  return buf;
}

std::string FormatOneDecimal(double m) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.1f", m);
  return buf;
}

}  // namespace

// With decimals, 12.37 at K gives 12.3K and 5 gives 5K; without them, 12.37 gives 12K. Amounts at
// None ignore hasDecimal and carry no letters.
std::string GameInstance::GetBigNumberValueString(const BigNumberValue& coinNumber, bool hasDecimal,
                                                  const std::string& suffix, const std::string& prefix) {
  const float m = coinNumber.value;
  if (coinNumber.notation == ENumberNotation::None) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d", static_cast<int>(BigNumberValue::RoundWhole(m)));
    return prefix + buf + suffix;
  }
  std::string text;
  if (!hasDecimal) {
    text = FormatF0(m);
  } else if (std::fmod(m, 1.0f) != 0.0f) {
    // Cut to one decimal, never rounded up: 12.37 shows 12.3.
    const float cut = std::trunc(m * 10.0f) / 10.0f;
    text = FormatOneDecimal(static_cast<double>(cut));
  } else if (std::fmod(m * 100.0f, 1.0f) == 0.0f) {
    text = FormatF0(m);
  } else {
    text = FormatOneDecimal(static_cast<double>(m));
  }
  return prefix + text + NotationName(coinNumber.notation) + suffix;
}
