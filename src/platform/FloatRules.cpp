// The floating-point rules: rounding to single, truncation to integers, division.
#include "platform/FloatRules.h"

#include "platform/Exceptions.h"

#include <cmath>
#include <limits>

static_assert(std::numeric_limits<long double>::digits == 64,
              "the arithmetic relies on a 64-bit significand for intermediates");

float roundToSingle(long double value) {
    const auto single = static_cast<float>(value);
    // A NaN cannot come from finite operands except through 0/0, which divide() refuses.
    if (!std::isfinite(single))
        throw EOverflow("Floating point overflow");
    return single;
}

std::int64_t truncToInt64(long double value) {
    // Both bounds are exact in the 64-bit significand; NaN fails both comparisons.
    if (!(value > -9223372036854775809.0L && value < 9223372036854775808.0L))
        throw ERangeError("Range check error");
    return static_cast<std::int64_t>(value);
}

std::int32_t truncToInt32(long double value) {
    if (!(value > -2147483649.0L && value < 2147483648.0L))
        throw ERangeError("Range check error");
    return static_cast<std::int32_t>(value);
}

long double divide(long double numerator, long double denominator) {
    if (denominator == 0)
        throw EZeroDivide("Floating point division by zero");
    return numerator / denominator;
}
