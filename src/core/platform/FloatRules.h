// The floating-point rules of the system: faults are errors, never silent infinities or wrapped
// integers.
#pragma once

#include <array>
#include <cstdint>

namespace kv {

// Rounds to nearest single; a result beyond the single range raises EOverflow, one too small
// quietly becomes zero or a subnormal.
float roundToSingle(long double value);

// Whether value's whole part lies within the 32-bit signed range (NaN does not).
bool fitsInt32(long double value);

// Truncates toward zero for the 32-bit arguments of the point operations; a whole part outside
// the 32-bit signed range raises ERangeError.
std::int32_t truncToInt32(long double value);

// row[0] x + row[1] y + row[2] z + row[3], formed exactly and rounded once to nearest single; a
// result beyond the single range (or an entry that is not finite) raises EOverflow.
float exactAffineToSingle(const std::array<double, 4>& row, float x, float y, float z);

} // namespace kv
