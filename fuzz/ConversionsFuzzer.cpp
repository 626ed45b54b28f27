// libFuzzer target: StrToInt and StrToFloat on arbitrary text against grammars of their own, and
// FloatToStr read back through StrToFloat, under both decimal separators.
#include "platform/Conversions.h"
#include "platform/Exceptions.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

using namespace kv;

namespace {

// Reports the broken rule together with the input text and aborts, so libFuzzer counts the input
// as a crash and keeps it.
void check(bool condition, const char* what, const std::string& text) {
    if (!condition) {
        std::fprintf(stderr, "conversions fuzzer: %s for '%s'\n", what, text.c_str());
        std::abort();
    }
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Looks the character up in one table: lowercase letters sit at 10 to 15, uppercase at 16 to 21
// and lose 6, so 'C' at 18 reads as 12.
int hexDigit(char c) {
    constexpr std::string_view hex = "0123456789abcdefABCDEF";
    const std::size_t at = hex.find(c);
    if (at == std::string_view::npos)
        return -1;
    return static_cast<int>(at < 16 ? at : at - 6);
}

// The whole-number forms as a state machine: leading blanks, then a signed decimal or a "$", "x",
// "X", "0x", "0X" hexadecimal; the value must fit 32 bits (hexadecimal as two's complement).
std::optional<std::int32_t> wholeNumberOf(const std::string& text) {
    // Zero is its own state only so that "0x" can still turn hexadecimal; a leading zero followed
    // by digits carries on as decimal, so "012" reads 12.
    enum class State { Lead, Sign, Zero, Decimal, HexMark, Hex };
    State state = State::Lead;
    bool negative = false;
    std::uint64_t value = 0;
    // Saturating at 2^40 keeps a long run of digits from overflowing 64 bits, while the value
    // still stays above every 32-bit limit, so such a text is refused at the end.
    const std::uint64_t cap = std::uint64_t{1} << 40;
    for (const char c : text) {
        switch (state) {
        case State::Lead:
            // Blanks are skipped only before the number; nothing accepts a blank after it.
            if (c == ' ')
                continue;
            if (c == '+' || c == '-') {
                // A sign leads only into decimal digits: "-$1" and "-0x1" are both refused, the
                // latter at its "x".
                negative = c == '-';
                state = State::Sign;
            } else if (c == '$' || c == 'x' || c == 'X') {
                // The mark alone holds no digit; a text that ends here is refused by the final
                // state check.
                state = State::HexMark;
            } else if (c == '0') {
                state = State::Zero;
            } else if (isDigit(c)) {
                value = static_cast<std::uint64_t>(c - '0');
                state = State::Decimal;
            } else {
                return std::nullopt;
            }
            break;
        case State::Zero:
            if (c == 'x' || c == 'X') {
                state = State::HexMark;
                break;
            }
            // Sign and Decimal take only digits, so a second sign or any letter after the first
            // digit is refused.
            [[fallthrough]];
        case State::Sign:
        case State::Decimal:
            if (!isDigit(c))
                return std::nullopt;
            value = std::min(cap, value * 10 + static_cast<std::uint64_t>(c - '0'));
            state = State::Decimal;
            break;
        case State::HexMark:
        case State::Hex:
            if (hexDigit(c) < 0)
                return std::nullopt;
            value = std::min(cap, value * 16 + static_cast<std::uint64_t>(hexDigit(c)));
            state = State::Hex;
            break;
        }
    }
    // Eight hexadecimal digits fill 32 bits and are read as two's complement: "$FFFFFFFF" gives -1
    // and "$80000000" gives -2147483648.
    if (state == State::Hex) {
        if (value > 0xFFFFFFFFu)
            return std::nullopt;
        return std::bit_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    }
    // Ending in Lead (empty or blank text), Sign or HexMark means no digit was read.
    if (state != State::Zero && state != State::Decimal)
        return std::nullopt;
    // The negative limit is one larger, so "-2147483648" is accepted while "2147483648" is
    // refused.
    if (value > (negative ? 2147483648u : 2147483647u))
        return std::nullopt;
    return static_cast<std::int32_t>(negative ? -static_cast<std::int64_t>(value)
                                              : static_cast<std::int64_t>(value));
}

// A decimal number taken apart by its own state machine.
struct Decimal {
    // The sign stays as read even when every digit is zero.
    bool negative = false;
    std::string digits;          // whole and fraction digits, in order
    std::int64_t wholeCount = 0; // how many of them stand before the separator
    std::int64_t exponent = 0;   // saturated far beyond any representable magnitude
};

// Blanks, sign, digits with at most one separator (at least one digit), an optional "e"/"E"
// exponent with an optional sign and at least one digit, blanks.
std::optional<Decimal> decimalOf(const std::string& text, char separator) {
    // Lead and Sign share their digit and separator handling through the fall-through;
    // SeparatorFirst insists on a digit after a leading separator, so ".5" is accepted but "."
    // alone is refused.
    enum class State { Lead, Sign, Whole, SeparatorFirst, Fraction, ExpMark, ExpSign, Exp, Trail };
    State state = State::Lead;
    Decimal number;
    bool negativeExponent = false;
    for (const char c : text) {
        const bool digit = isDigit(c);
        switch (state) {
        case State::Lead:
            if (c == ' ')
                continue;
            if (c == '+' || c == '-') {
                number.negative = c == '-';
                state = State::Sign;
                continue;
            }
            [[fallthrough]];
        case State::Sign:
            if (c == separator)
                state = State::SeparatorFirst;
            else if (digit)
                state = State::Whole;
            else
                return std::nullopt;
            break;
        // A blank after a digit ends the number: "1 " is accepted, "1 2" reaches Trail and is
        // refused at the "2".
        case State::Whole:
            if (c == separator)
                state = State::Fraction;
            else if (c == 'e' || c == 'E')
                state = State::ExpMark;
            else if (c == ' ')
                state = State::Trail;
            else if (!digit)
                return std::nullopt;
            break;
        case State::SeparatorFirst:
            if (!digit)
                return std::nullopt;
            state = State::Fraction;
            break;
        case State::Fraction:
            if (c == 'e' || c == 'E')
                state = State::ExpMark;
            else if (c == ' ')
                state = State::Trail;
            else if (!digit)
                return std::nullopt;
            break;
        case State::ExpMark:
            if (c == '+' || c == '-') {
                negativeExponent = c == '-';
                state = State::ExpSign;
                continue;
            }
            [[fallthrough]];
        case State::ExpSign:
        case State::Exp:
            // A blank is taken only after an exponent digit, so "1e " and "1e- " are refused.
            if (c == ' ' && state == State::Exp)
                state = State::Trail;
            else if (!digit)
                return std::nullopt;
            else {
                // The exponent saturates at 10^9, far beyond any magnitude extended can hold, so a
                // long run of exponent digits cannot overflow.
                number.exponent =
                    std::min<std::int64_t>(1'000'000'000, number.exponent * 10 + (c - '0'));
                state = State::Exp;
            }
            // Exponent digits skip the collection below and never enter digits.
            continue;
        case State::Trail:
            if (c != ' ')
                return std::nullopt;
            continue;
        }
        // Only digits of the mantissa reach here; a digit that has just moved the state to Whole
        // counts as whole, one after the separator does not. "12.5e3" gives digits "125",
        // wholeCount 2 and exponent 3.
        if (digit) {
            number.digits += c;
            if (state == State::Whole)
                ++number.wholeCount;
        }
    }
    // Ending in Lead, Sign, SeparatorFirst, ExpMark or ExpSign leaves the number without a digit
    // it needs, as in "", "-", "1e".
    if (state != State::Whole && state != State::Fraction && state != State::Exp &&
        state != State::Trail)
        return std::nullopt;
    if (negativeExponent)
        number.exponent = -number.exponent;
    return number;
}

// The decimal exponent M with 10^(M-1) <= |value| < 10^M, or nothing for zero.
std::optional<std::int64_t> magnitudeOf(const Decimal& number) {
    // Leading zeros do not count: "0.0123" has digits "00123", wholeCount 1 and first 2, so M = 1
    // - 2 + 0 = -1, and 0.0123 does lie in [10^-2, 10^-1).
    const std::size_t first = number.digits.find_first_not_of('0');
    if (first == std::string::npos)
        return std::nullopt;
    return number.wholeCount - static_cast<std::int64_t>(first) + number.exponent;
}

// The value as the C library reads it, correctly rounded to extended.
long double referenceOf(const Decimal& number) {
    // The text is rebuilt with '.' whatever the separator; with no whole digits it starts at the
    // point, as ".5e0".
    const std::string text = std::string(number.negative ? "-" : "") +
                             number.digits.substr(0, static_cast<std::size_t>(number.wholeCount)) +
                             "." +
                             number.digits.substr(static_cast<std::size_t>(number.wholeCount)) +
                             "e" + std::to_string(number.exponent);
    return std::strtold(text.c_str(), nullptr);
}

// Extended reaches about 1.19E4932; values below its smallest subnormal become zero quietly.
constexpr std::int64_t largestKeptMagnitude = 4932;
// A magnitude of 4933 falls between the two limits, so a value there may be either read or
// refused.
constexpr std::int64_t smallestRefusedMagnitude = 4934;

void checkWholeNumber(const std::string& text) {
    const std::optional<std::int32_t> expected = wholeNumberOf(text);
    try {
        const int value = StrToInt(text);
        check(expected.has_value(), "StrToInt accepted a text it must refuse", text);
        // A refused expectation has already aborted in the check above, so the value is only taken
        // from a present expectation.
        check(value == *expected, "StrToInt read the wrong value", text);
    } catch (const EConvertError&) {
        check(!expected.has_value(), "StrToInt refused a text of its forms", text);
    }
}

void checkDecimal(const std::string& text, char separator, long double value) {
    const std::optional<Decimal> number = decimalOf(text, separator);
    check(number.has_value(), "StrToFloat accepted a text it must refuse", text);
    check(std::isfinite(value), "StrToFloat returned a value that is not finite", text);
    const std::optional<std::int64_t> magnitude = magnitudeOf(*number);
    if (!magnitude) {
        // Comparing with 0 accepts a negative zero as well.
        check(value == 0, "StrToFloat read zero digits as a value other than 0", text);
        return;
    }
    check(*magnitude < smallestRefusedMagnitude, "StrToFloat accepted a value beyond extended",
          text);
    // A zero read from nonzero digits is not held to the sign.
    if (value != 0)
        check(std::signbit(value) == number->negative, "StrToFloat lost the sign", text);
    // floor(log10) of a value in [10^(M-1), 10^M) is M-1; the window also allows M for a value
    // rounded up to 10^M and M-2 for slack. Values near the subnormal range are left out of this
    // check.
    if (*magnitude > -4900) {
        const long double exponent = std::floor(std::log10(std::fabs(value)));
        check(exponent >= *magnitude - 2 && exponent <= *magnitude,
              "StrToFloat read a value of the wrong magnitude", text);
    }
    const long double reference = referenceOf(*number);
    // The sign of zero is compared apart, since -0 == 0.
    check(value == reference && std::signbit(value) == std::signbit(reference),
          "StrToFloat read a value other than the correctly rounded one", text);
}

void checkDecimalText(const std::string& text, char separator) {
    try {
        const long double value = StrToFloat(text);
        checkDecimal(text, separator, value);
    } catch (const EConvertError&) {
        // A refusal is right for a text outside the grammar, or for one whose magnitude exceeds
        // 4932.
        const std::optional<Decimal> number = decimalOf(text, separator);
        if (!number)
            return;
        const std::optional<std::int64_t> magnitude = magnitudeOf(*number);
        check(magnitude && *magnitude > largestKeptMagnitude,
              "StrToFloat refused a text of its forms within the extended range", text);
    }
}

// At most 15 significant digits, in a form StrToFloat accepts, read back to the same single.
void checkRoundTrip(float value, char separator) {
    // Infinities and NaNs have no text to read back.
    if (!std::isfinite(value))
        return;
    const std::string text = FloatToStr(value);
    // The text is parsed with the separator that StrToFloat has just been set to, so FloatToStr
    // must write that same separator.
    const std::optional<Decimal> number = decimalOf(text, separator);
    check(number.has_value(), "FloatToStr wrote a text outside the decimal forms", text);
    check(text.find(' ') == std::string::npos, "FloatToStr wrote a blank", text);
    const std::size_t first = number->digits.find_first_not_of('0');
    const std::size_t last = number->digits.find_last_not_of('0');
    // Leading and trailing zeros are not significant: digits "0001234500" give first 3 and last 7,
    // which is five digits.
    check(first == std::string::npos || last - first < 15, "FloatToStr wrote over 15 digits", text);
    const auto back = static_cast<float>(StrToFloat(text));
    // Zero is compared by value, so a negative zero may come back as positive; every other single
    // must keep its bits.
    check(value == 0 ? back == 0
                     : std::bit_cast<std::uint32_t>(back) == std::bit_cast<std::uint32_t>(value),
          "FloatToStr did not read back to the same single", text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    checkWholeNumber(text);
    // The separator is global state; every input runs under both separators, and it is reset to
    // '.' at the end so that the next input starts from the same setting.
    for (const char separator : {'.', ','}) {
        setDecimalSeparator(std::string(1, separator));
        checkDecimalText(text, separator);
        // The first four bytes, taken as a single, reach bit patterns that no text would, NaNs
        // among them, which checkRoundTrip skips.
        if (size >= sizeof(float)) {
            std::uint32_t bits;
            std::memcpy(&bits, data, sizeof bits);
            checkRoundTrip(std::bit_cast<float>(bits), separator);
        }
        try {
            const long double parsed = StrToFloat(text);
            // Only values up to the largest finite single are narrowed, so the cast never gives an
            // infinity; refused texts were already checked above, so the catch has nothing left to
            // do.
            if (std::fabs(parsed) <= 3.4028234663852886e38L)
                checkRoundTrip(static_cast<float>(parsed), separator);
        } catch (const EConvertError&) {
        }
    }
    setDecimalSeparator(".");
    return 0;
}
