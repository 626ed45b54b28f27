// Tests of the floating-point rules: rounding to single, truncation to integers, division.
#include "platform/FloatRules.h"

#include "platform/Exceptions.h"
#include "support/RowName.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <string>

using namespace kv;

namespace {

// FLT_MAX is exact in long double, so maxSingle plus fractions of topUlp are exact too. FLT_MAX is
// (2 − 2^-23)·2^127, so its neighbours lie 2^(127−23) = 2^104 apart.
constexpr long double maxSingle = FLT_MAX;
// The spacing of the singles just below FLT_MAX.
constexpr long double topUlp = 0x1p104L;

// A long double input and the single roundToSingle must return for it.
struct SingleRow : NamedRow<SingleRow> {
    long double value;
    float expected;
};

// Each SingleRow checks one rounding.
class FloatRulesTestRoundToSingle : public testing::TestWithParam<SingleRow> {};

// Compared by value, so the rows rely on nearest rounding, not truncation.
TEST_P(FloatRulesTestRoundToSingle, RoundsToNearest) {
    EXPECT_EQ(roundToSingle(GetParam().value), GetParam().expected);
}

// A quarter ulp above FLT_MAX rounds back to FLT_MAX instead of overflowing. 0.75 × 2^-149 is
// above half the smallest subnormal, so it rounds up to 2^-149. 1e-50 is below that half, about
// 7e-46, so it quietly becomes zero rather than raising.
INSTANTIATE_TEST_SUITE_P(
    Values, FloatRulesTestRoundToSingle,
    testing::Values(SingleRow{"exact", 1.5L, 1.5f}, SingleRow{"nearest", 0.1L, 0.1f},
                    SingleRow{"largest_single", maxSingle, FLT_MAX},
                    SingleRow{"a_little_above_the_largest", maxSingle + topUlp / 4, FLT_MAX},
                    SingleRow{"a_little_below_the_most_negative", -maxSingle - topUlp / 4,
                              -FLT_MAX},
                    SingleRow{"subnormal", 1e-40L, 1e-40f},
                    SingleRow{"near_smallest_subnormal", 0x1p-149L * 0.75L, 0x1p-149f},
                    SingleRow{"too_small_becomes_zero", 1e-50L, 0.0f}),
    rowName);

// A lone input, shared by the rows that must raise.
struct ValueRow : NamedRow<ValueRow> {
    long double value;
};

// Each ValueRow is an input that roundToSingle must reject.
class FloatRulesTestRoundToSingleOverflow : public testing::TestWithParam<ValueRow> {};

// Only EOverflow is accepted.
TEST_P(FloatRulesTestRoundToSingleOverflow, RaisesOverflow) {
    EXPECT_THROW(roundToSingle(GetParam().value), EOverflow);
}

// Infinity and NaN are refused with the same EOverflow as finite values beyond range.
INSTANTIATE_TEST_SUITE_P(
    Values, FloatRulesTestRoundToSingleOverflow,
    testing::Values(
        // Midway between FLT_MAX and 2^128; ties go to the even neighbour, which is out of range.
        ValueRow{"half_an_ulp_above_the_largest", maxSingle + topUlp / 2},
        ValueRow{"twice_the_largest", 2 * maxSingle}, ValueRow{"beyond_negative", -1e39L},
        ValueRow{"beyond_double_range", 1e4000L},
        ValueRow{"infinity", std::numeric_limits<long double>::infinity()},
        ValueRow{"not_a_number", std::numeric_limits<long double>::quiet_NaN()}),
    rowName);

// A long double and the int32 it truncates to.
struct Int32Row : NamedRow<Int32Row> {
    long double value;
    std::int32_t expected;
};

// Each Int32Row checks one truncation.
class FloatRulesTestTruncToInt32 : public testing::TestWithParam<Int32Row> {};

// Checks that the fraction is dropped toward zero, not rounded.
TEST_P(FloatRulesTestTruncToInt32, TruncatesTowardZero) {
    EXPECT_EQ(truncToInt32(GetParam().value), GetParam().expected);
}

// 2147483647.9 and -2147483648.9 are still accepted, so the fraction is dropped before the range
// is checked. These fractions survive only because long double keeps them at this magnitude.
INSTANTIATE_TEST_SUITE_P(
    Values, FloatRulesTestTruncToInt32,
    testing::Values(Int32Row{"positive_fraction", 6.99L, 6},
                    Int32Row{"negative_fraction", -3.7L, -3},
                    Int32Row{"just_below_two_to_the_31", 2147483647.9L, INT32_MAX},
                    Int32Row{"just_above_int32_min", -2147483648.9L, INT32_MIN}),
    rowName);

// Each ValueRow is an input that truncToInt32 must reject.
class FloatRulesTestTruncToInt32Range : public testing::TestWithParam<ValueRow> {};

// Only ERangeError is accepted.
TEST_P(FloatRulesTestTruncToInt32Range, RaisesRangeError) {
    EXPECT_THROW(truncToInt32(GetParam().value), ERangeError);
}

// 2^31 itself is refused. NaN raises ERangeError here, not the EOverflow that roundToSingle
// raises.
INSTANTIATE_TEST_SUITE_P(Values, FloatRulesTestTruncToInt32Range,
                         testing::Values(ValueRow{"two_to_the_31", 2147483648.0L},
                                         ValueRow{"int32_min_minus_one", -2147483649.0L},
                                         ValueRow{"fits_64_bits_only", 1e12L},
                                         ValueRow{"not_a_number",
                                                  std::numeric_limits<long double>::quiet_NaN()}),
                         rowName);

} // namespace
