#pragma once

#include "game/core/ENumberNotation.h"

// A coin amount: mantissa × 1000^notation. Kept in normal form by the operations: mantissa in [1, 1000)
// above None, a whole number at None.
struct BigNumberValue {
  ENumberNotation notation = ENumberNotation::None;
  float value = 0.0f;

  BigNumberValue() = default;
  BigNumberValue(ENumberNotation n, float v) : notation(n), value(v) {}

  void AddValue(const BigNumberValue& addAmount);
  void ReduceValue(const BigNumberValue& reduceAmount);
  void MultiplyValue(float multiplier);
  void DivideValue(float divideAmount);
  [[nodiscard]] bool IsMoreThanOrEqual(const BigNumberValue& compare) const;
  [[nodiscard]] bool IsMoreThan(const BigNumberValue& compare) const;
  void Copy(const BigNumberValue& copyNumber);

  bool operator==(const BigNumberValue&) const = default;

  // Rounds half to even and saturates to a 32-bit integer, as amounts at None are stored.
  static float RoundWhole(float mantissa);

 private:
  void Raise();
  void Lower();
  void RoundAtNone();
};

static_assert(sizeof(BigNumberValue) == 8);
