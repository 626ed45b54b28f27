// The floating-point rules: rounding to single and truncation to 32-bit integers.
#include "platform/FloatRules.h"

#include "platform/Exceptions.h"
#include "platform/Translation.h"
#include "platform/WideInteger.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace kv {

static_assert(std::numeric_limits<long double>::digits == 64,
              "the arithmetic relies on a 64-bit significand for intermediates");

float roundToSingle(long double value) {
    const auto single = static_cast<float>(value);
    // A NaN cannot come from the finite operands of the point operations.
    if (!std::isfinite(single))
        throw EOverflow(translate("Numbers", "Floating point overflow"));
    return single;
}

bool fitsInt32(long double value) {
    return value > -2147483649.0L && value < 2147483648.0L;
}

std::int32_t truncToInt32(long double value) {
    if (!fitsInt32(value))
        throw ERangeError(translate("Numbers", "Range check error"));
    return static_cast<std::int32_t>(value);
}

namespace {

using boost::multiprecision::cpp_int;

// A finite value as mantissa * 2^exponent, the mantissa a whole number.
struct Dyadic {
    cpp_int mantissa;
    int exponent;
};

Dyadic dyadicOf(double value) {
    if (!std::isfinite(value))
        throw EOverflow(translate("Numbers", "Floating point overflow"));
    int exponent = 0;
    const double fraction = std::frexp(value, &exponent);
    return {cpp_int(static_cast<std::int64_t>(std::ldexp(fraction, 53))), exponent - 53};
}

Dyadic product(const Dyadic& a, const Dyadic& b) {
    return {a.mantissa * b.mantissa, a.exponent + b.exponent};
}

// The exact sum, on the finest exponent of the terms.
Dyadic sum(const std::array<Dyadic, 4>& terms) {
    int finest = terms[0].exponent;
    for (const Dyadic& term : terms)
        finest = std::min(finest, term.exponent);
    Dyadic total{0, finest};
    for (const Dyadic& term : terms)
        total.mantissa += term.mantissa << (term.exponent - finest);
    return total;
}

// Cut to 64 bits with the cut bits folded into the last one (rounding to odd), the value is an
// exact extended whose one rounding to single is the exact value's.
long double roundedToOdd(const Dyadic& value) {
    cpp_int magnitude = abs(value.mantissa);
    int exponent = value.exponent;
    const auto bits = static_cast<int>(msb(magnitude)) + 1;
    if (bits > 64) {
        const int cut = bits - 64;
        const bool inexact = (magnitude & ((cpp_int(1) << cut) - 1)) != 0;
        magnitude >>= cut;
        if (inexact)
            magnitude |= 1;
        exponent += cut;
    }
    const long double result =
        std::ldexp(static_cast<long double>(magnitude.convert_to<std::uint64_t>()), exponent);
    return value.mantissa < 0 ? -result : result;
}

} // namespace

float exactAffineToSingle(const std::array<double, 4>& row, float x, float y, float z) {
    const Dyadic total =
        sum({product(dyadicOf(row[0]), dyadicOf(x)), product(dyadicOf(row[1]), dyadicOf(y)),
             product(dyadicOf(row[2]), dyadicOf(z)), dyadicOf(row[3])});
    if (total.mantissa == 0)
        return 0;
    return roundToSingle(roundedToOdd(total));
}

} // namespace kv
