// Text <-> number conversions with fixed forms, independent of the C library's locale.
#pragma once

#include <string>

namespace kv {

// Optional leading spaces, then an optional sign and decimal digits, or a hexadecimal number
// introduced by "$", "x", "X", "0x" or "0X" (no sign, at most 32 bits, taken as two's complement).
// Anything else raises EConvertError.
int StrToInt(const std::string& text);

// Optional leading and trailing spaces, an optional sign, digits with at most one decimal
// separator, an optional exponent "E"/"e" with an optional sign. The result is the correctly
// rounded extended value; a value beyond the extended range or any other form raises
// EConvertError.
long double StrToFloat(const std::string& text);

// The single widened exactly, rounded to 15 significant digits with halves away from zero;
// fixed notation for 1E-4 <= |value| < 1E15, otherwise d.dddE[-]x.
std::string FloatToStr(float value);

// The decimal separator both conversions use; a full stop until the program sets the user's.
const std::string& decimalSeparator();
void setDecimalSeparator(const std::string& separator);

} // namespace kv
