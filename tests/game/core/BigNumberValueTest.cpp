/*
 * Checks numbers stored as a mantissa plus a notation, where each notation step is a factor of
 * 1000. Arithmetic has to bring results back to normal form, comparison looks at the notation
 * before the mantissa, and GameInstance turns plain floats into such numbers and numbers into
 * display text. The cases are tables, with the edge values where rounding or a change of notation
 * decides the result.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/core/BigNumberValue.h"
#include "game/core/GameInstance.h"

namespace {

using N = ENumberNotation;

BigNumberValue B(N n, float v) { return {n, v}; }

// The operation changes its argument in place, so each case runs on a copy of its start value.
struct OpCase {
  const char* name;
  BigNumberValue start;
  std::function<void(BigNumberValue&)> op;
  BigNumberValue expected;
};

TEST(BigNumberValue, ArithmeticKeepsTheNormalForm) {
  // A mantissa reaching 1000 moves up a notation and one below 1 moves down: 999K x 2 = 1998K =
  // 1.998M, and 1.5K x 0.5 = 0.75K = 750. At None the value is rounded to a whole number, so 1000
  // / 60 = 16.67 becomes 17. Taking away a number of higher notation gives 0, but within the same
  // notation the result may go negative.
  const OpCase cases[] = {
      {"999 + 1 raises", B(N::None, 999), [](auto& v) { v.AddValue(B(N::None, 1)); }, B(N::K, 1.0f)},
      {"1.5K + 0.7K", B(N::K, 1.5f), [](auto& v) { v.AddValue(B(N::K, 0.7f)); }, B(N::K, 2.2f)},
      {"1K + 500 scales the smaller", B(N::K, 1), [](auto& v) { v.AddValue(B(N::None, 500)); }, B(N::K, 1.5f)},
      {"500 + 1K lifts this one", B(N::None, 500), [](auto& v) { v.AddValue(B(N::K, 1)); }, B(N::K, 1.5f)},
      {"2 + 0.5 ties to even", B(N::None, 2), [](auto& v) { v.AddValue(B(N::None, 0.5f)); }, B(N::None, 2)},
      {"3 + 0.5 ties to even", B(N::None, 3), [](auto& v) { v.AddValue(B(N::None, 0.5f)); }, B(N::None, 4)},
      {"1M - 1K", B(N::M, 1), [](auto& v) { v.ReduceValue(B(N::K, 1)); }, B(N::K, 999.0f)},
      {"1K - 1M is zero", B(N::K, 1), [](auto& v) { v.ReduceValue(B(N::M, 1)); }, B(N::None, 0)},
      {"1K - 2K goes negative at None", B(N::K, 1), [](auto& v) { v.ReduceValue(B(N::K, 2)); }, B(N::None, -1000)},
      {"5 - 10", B(N::None, 5), [](auto& v) { v.ReduceValue(B(N::None, 10)); }, B(N::None, -5)},
      {"999K x 2", B(N::K, 999), [](auto& v) { v.MultiplyValue(2.0f); }, B(N::M, 1.998f)},
      {"1K / 60 rounds at None", B(N::K, 1), [](auto& v) { v.DivideValue(60.0f); }, B(N::None, 17)},
      {"divide by zero changes nothing", B(N::K, 3.5f), [](auto& v) { v.DivideValue(0.0f); }, B(N::K, 3.5f)},
      {"1.5K x 0.5 lowers", B(N::K, 1.5f), [](auto& v) { v.MultiplyValue(0.5f); }, B(N::None, 750)},
  };
  for (const auto& c : cases) {
    BigNumberValue v = c.start;
    c.op(v);
    EXPECT_EQ(v.notation, c.expected.notation) << c.name;
    // The tolerance is relative with a floor: about 1 for an expected 999, and 0.001 for anything
    // up to 1.
    EXPECT_NEAR(v.value, c.expected.value, 1e-3f * std::max(1.0f, std::abs(c.expected.value))) << c.name;
  }
}

TEST(BigNumberValue, InfiniteMantissaDoesNotHang) {
  // Infinity divided by 1000 is still infinity, so a loop that scales down until the mantissa is
  // below 1000 would not end.
  BigNumberValue v(N::K, std::numeric_limits<float>::infinity());
  v.AddValue(B(N::None, 1));
  EXPECT_TRUE(std::isinf(v.value));
}

TEST(BigNumberValue, ComparesByNotationFirst) {
  // The mantissas alone would say the opposite, 2 against 999.
  EXPECT_TRUE(B(N::M, 2).IsMoreThan(B(N::K, 999)));
  EXPECT_TRUE(B(N::K, 5).IsMoreThanOrEqual(B(N::K, 5)));
  EXPECT_FALSE(B(N::K, 5).IsMoreThan(B(N::K, 5)));
  EXPECT_FALSE(B(N::K, 999).IsMoreThanOrEqual(B(N::M, 1)));
}

TEST(BigNumberValue, FloatConversion) {
  EXPECT_EQ(GameInstance::FloatToBigNumberValue(999.6f), B(N::None, 1000));  // rounded after the test
  EXPECT_EQ(GameInstance::FloatToBigNumberValue(1000.0f), B(N::K, 1));
  EXPECT_EQ(GameInstance::FloatToBigNumberValue(2.5f), B(N::None, 2));
  EXPECT_EQ(GameInstance::FloatToBigNumberValue(-7.5f), B(N::None, -8));
  const auto big = GameInstance::FloatToBigNumberValue(1.5e9f);
  EXPECT_EQ(big.notation, N::B);
  EXPECT_FLOAT_EQ(big.value, 1.5f);
}

TEST(BigNumberValue, DisplayText) {
  struct Case {
    BigNumberValue v;
    bool hasDecimal;
    const char* text;
  };
  // With decimals on, the text is cut and not rounded: 12.37 gives 12.3 and 1.998 gives 1.9. Whole
  // mantissas drop the decimal, and None has none at all. With decimals off, 12.5 rounds up to 13,
  // unlike the ties to even in the arithmetic.
  const Case cases[] = {
      {B(N::K, 1), true, "1K"},          {B(N::None, 1000), true, "1000"}, {B(N::K, 1.5f), true, "1.5K"},
      {B(N::M, 12.37f), true, "12.3M"},  {B(N::K, 1.04f), true, "1.0K"},   {B(N::M, 1.998f), true, "1.9M"},
      {B(N::Qa, 7), true, "7Qa"},        {B(N::None, -5), true, "-5"},     {B(N::K, 12.5f), false, "13K"},
      {B(N::Qz, 999.9f), true, "999.9Qz"}, {B(N::None, 2.5f), true, "2"},
  };
  for (const auto& c : cases) EXPECT_EQ(GameInstance::GetBigNumberValueString(c.v, c.hasDecimal), c.text);
  // The suffix argument comes before the prefix, and the suffix follows the notation letter.
  EXPECT_EQ(GameInstance::GetBigNumberValueString(B(N::K, 2), true, "/min", "$"), "$2K/min");
}

}  // namespace
