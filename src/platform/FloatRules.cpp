// The floating-point rules: rounding to single and truncation to 32-bit integers.
#include "platform/FloatRules.h"

#include "platform/Exceptions.h"

#include <cmath>
#include <limits>

static_assert(std::numeric_limits<long double>::digits == 64,
              "the arithmetic relies on a 64-bit significand for intermediates");

float roundToSingle(long double value) {
    const auto single = static_cast<float>(value);
    // A NaN cannot come from the finite operands of the point operations.
    if (!std::isfinite(single))
        throw EOverflow("Floating point overflow");
    return single;
}

bool fitsInt32(long double value) {
    return value > -2147483649.0L && value < 2147483648.0L;
}

std::int32_t truncToInt32(long double value) {
    if (!fitsInt32(value))
        throw ERangeError("Range check error");
    return static_cast<std::int32_t>(value);
}
