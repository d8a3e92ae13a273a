/*
 * Does arithmetic on numbers kept as a mantissa and a notation, each notation step being worth a
 * factor of 1000. Sums and differences first bring both operands to one notation; Raise and Lower
 * then shift the mantissa back into range, and RoundAtNone makes unscaled results whole.
 */
#include "game/core/BigNumberValue.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

constexpr float kStep = 1000.0f;

int32_t Steps(ENumberNotation from, ENumberNotation to) {
  return static_cast<int32_t>(to) - static_cast<int32_t>(from);
}

}  // namespace

std::string NotationName(ENumberNotation notation) {
  static const char* const kNames[] = {"",   "K",  "M",  "B",  "T",  "Qa", "Qb", "Qc", "Qd", "Qe", "Qf",
                                       "Qg", "Qh", "Qi", "Qj", "Qk", "Ql", "Qm", "Qn", "Qo", "Qp", "Qq",
                                       "Qr", "Qs", "Qt", "Qu", "Qv", "Qw", "Qx", "Qy", "Qz"};
  const auto index = static_cast<int32_t>(notation);
  // Raise has no upper limit, so a notation past the table is shown as its number.
  if (index >= 0 && index <= static_cast<int32_t>(ENumberNotation::Qz)) return kNames[index];
  return std::to_string(index);
}

float BigNumberValue::RoundWhole(float mantissa) {
  // NaN has to leave here: it would slip through the clamp below, and converting it to an integer
  // is undefined.
  if (std::isnan(mantissa)) return 0.0f;
  // nearbyint follows the default rounding mode, which is to nearest with ties to even.
  const double rounded = std::nearbyint(static_cast<double>(mantissa));
  constexpr double kMin = std::numeric_limits<int32_t>::min();
  constexpr double kMax = std::numeric_limits<int32_t>::max();
  const double clamped = rounded < kMin ? kMin : (rounded > kMax ? kMax : rounded);
  return static_cast<float>(static_cast<int32_t>(clamped));
}

// 2500000 at None takes two steps and becomes 2.5 at M.
void BigNumberValue::Raise() {
  // An infinite mantissa stays infinite when divided, so it would never leave the loop.
  while (value >= kStep && std::isfinite(value)) {
    value /= kStep;
    notation = static_cast<ENumberNotation>(static_cast<int32_t>(notation) + 1);
  }
}

// 0.5 at K becomes 500 at None. A negative mantissa is also below 1, so it goes all the way down
// to None.
void BigNumberValue::Lower() {
  while (value < 1.0f && notation > ENumberNotation::None) {
    if (value == 0.0f) {  // zero stays zero on every step down
      notation = ENumberNotation::None;
      break;
    }
    value *= kStep;
    notation = static_cast<ENumberNotation>(static_cast<int32_t>(notation) - 1);
  }
}

void BigNumberValue::RoundAtNone() {
  if (notation == ENumberNotation::None) value = RoundWhole(value);
}

// The smaller notation is scaled up to the larger: 500 plus 2 K becomes 0.5 K plus 2 K, which is
// 2.5 K.
void BigNumberValue::AddValue(const BigNumberValue& addAmount) {
  float other = addAmount.value;
  const int32_t diff = Steps(notation, addAmount.notation);
  if (diff > 0) {
    for (int32_t i = 0; i < diff; ++i) value /= kStep;
    notation = addAmount.notation;
  } else {
    for (int32_t i = 0; i < -diff; ++i) other /= kStep;
  }
  value += other;
  Raise();
  RoundAtNone();
}

void BigNumberValue::ReduceValue(const BigNumberValue& reduceAmount) {
  float other = reduceAmount.value;
  const int32_t diff = Steps(reduceAmount.notation, notation);
  for (int32_t i = 0; i < diff; ++i) other /= kStep;
  // Taking away a higher notation empties the value to zero. Within one notation the result can go
  // negative: 2 K minus 5 K gives -3000.
  if (diff < 0) {
    notation = ENumberNotation::None;
    value = 0.0f;
    return;
  }
  value -= other;
  Lower();
  RoundAtNone();
}

// The factor may grow or shrink the value, so both passes run.
void BigNumberValue::MultiplyValue(float multiplier) {
  value *= multiplier;
  Raise();
  Lower();
  RoundAtNone();
}

void BigNumberValue::DivideValue(float divideAmount) {
  // A zero divisor leaves the value unchanged.
  if (divideAmount == 0.0f) return;
  value /= divideAmount;
  Lower();
  RoundAtNone();
}

// Notation decides before the mantissa, so both sides must be in range: 2000 at K would rank below
// 1 at M.
bool BigNumberValue::IsMoreThanOrEqual(const BigNumberValue& compare) const {
  if (notation > compare.notation) return true;
  return notation == compare.notation && value >= compare.value;
}

bool BigNumberValue::IsMoreThan(const BigNumberValue& compare) const {
  if (notation > compare.notation) return true;
  return notation == compare.notation && value > compare.value;
}

void BigNumberValue::Copy(const BigNumberValue& copyNumber) {
  notation = copyNumber.notation;
  value = copyNumber.value;
}
