// Text <-> number conversions; parsing is done by hand so that no C locale setting can change it.
#include "platform/Conversions.h"

#include "platform/Exceptions.h"
#include "platform/Translation.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <locale.h> // NOLINT(modernize-deprecated-headers): newlocale is POSIX
#include <string_view>

namespace kv {

namespace {

// The one separator both directions share: toCForm accepts it in place of the point when parsing,
// and appendFixed and appendScientific write it, so changing it affects both reading and writing.
// decimalSeparator returns a reference to it, so a held reference sees later changes.
std::string separatorSetting = ".";

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

int hexValue(char c) {
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The message quotes the caller's whole original text, leading spaces included, not just the part
// that failed.
[[noreturn]] void notAnInteger(const std::string& text) {
    throw EConvertError(filled(translate("Numbers", "'%1' is not a valid integer value"), {text}));
}

[[noreturn]] void notAFloat(const std::string& text) {
    throw EConvertError(
        filled(translate("Numbers", "'%1' is not a valid floating point value"), {text}));
}

// Leading zeros are accepted, since only the running value is checked: "$000000001" gives 1. An
// empty digit string, such as "$" alone, is rejected.
int parseHex(std::string_view digits, const std::string& text) {
    if (digits.empty())
        notAnInteger(text);
    std::uint64_t value = 0;
    for (char c : digits) {
        const int digit = hexValue(c);
        if (digit < 0)
            notAnInteger(text);
        value = value * 16 + static_cast<std::uint64_t>(digit);
        // The check runs after every digit, so the value never exceeds 0xFFFFFFFF * 16 + 15 and
        // cannot wrap the 64-bit accumulator.
        if (value > 0xFFFFFFFFu)
            notAnInteger(text);
    }
    // Reinterprets the 32 bits as signed: "$FFFFFFFF" gives -1 and "$80000000" gives -2147483648.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

int parseDecimal(std::string_view number, const std::string& text) {
    const bool negative = !number.empty() && number.front() == '-';
    if (!number.empty() && (number.front() == '-' || number.front() == '+'))
        number.remove_prefix(1);
    if (number.empty())
        notAnInteger(text);
    // A negative number may reach one more than a positive one: "-2147483648" is accepted but
    // "2147483648" is rejected.
    const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
    std::int64_t magnitude = 0;
    for (char c : number) {
        if (!isDigit(c))
            notAnInteger(text);
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > limit)
            notAnInteger(text);
    }
    return static_cast<int>(negative ? -magnitude : magnitude);
}

// Created once, on first use, and kept for the program's life. It makes strtold_l read '.'
// whatever the global C locale says.
locale_t cLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", nullptr);
    return locale;
}

// Rewrites the accepted form as the C form that strtold reads, or returns false.
bool toCForm(std::string_view s, std::string& out) {
    const std::string& separator = separatorSetting;
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        out += s[i++];
    int digits = 0;
    bool seenSeparator = false;
    // Digits before and after the separator are counted together, so ".5" and "5." are both
    // accepted but a lone separator is not. A multi-character separator is matched whole and
    // written as a single '.'.
    while (i < s.size()) {
        if (isDigit(s[i])) {
            out += s[i++];
            ++digits;
        } else if (!seenSeparator && s.substr(i).starts_with(separator)) {
            out += '.';
            i += separator.size();
            seenSeparator = true;
        } else {
            break;
        }
    }
    if (digits == 0)
        return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        out += 'e';
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            out += s[i++];
        const std::size_t exponentStart = i;
        while (i < s.size() && isDigit(s[i]))
            out += s[i++];
        if (i == exponentStart)
            return false;
    }
    // Anything left over fails the parse. With separator ",", the text "1.5" stops at '.' and is
    // rejected, while "1,5E3" becomes "1.5e3".
    return i == s.size();
}

// Adds one unit in the last place of a digit string; false when it carried out of the top.
// (No reversed view here: clang 14, which builds the fuzzers, cannot compile libstdc++'s.)
bool incrementDigits(std::string& digits) {
    // "1299" finds '2', zeroes the tail and bumps the '2', giving "1300". "999" becomes "000" and
    // returns false.
    const std::size_t last = digits.find_last_not_of('9');
    const std::size_t carried = last == std::string::npos ? 0 : last + 1;
    std::fill(digits.begin() + static_cast<std::ptrdiff_t>(carried), digits.end(), '0');
    if (last == std::string::npos)
        return false;
    ++digits[last];
    return true;
}

// Digits with exponent as the decimal exponent of the first, in fixed notation.
void appendFixed(std::string& text, std::string_view digits, int exponent) {
    const std::string& separator = separatorSetting;
    // Exponent -3 with digits "125" gives "0.00125". Exponent 2 with "15" pads to "150". Exponent
    // 0 with "15" gives "1.5".
    if (exponent < 0) {
        text += '0';
        text += separator;
        text.append(static_cast<std::size_t>(-exponent - 1), '0');
        text += digits;
        return;
    }
    const auto wholeDigits = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= wholeDigits) {
        text += digits;
        text.append(wholeDigits - digits.size(), '0');
        return;
    }
    text += digits.substr(0, wholeDigits);
    text += separator;
    text += digits.substr(wholeDigits);
}

void appendScientific(std::string& text, std::string_view digits, int exponent) {
    text += digits.front();
    if (digits.size() > 1) {
        text += separatorSetting;
        text += digits.substr(1);
    }
    std::array<char, 16> written{};
    // to_chars writes no plus sign, so exponent 20 becomes "E20" and -5 becomes "E-5".
    const auto end = std::to_chars(written.data(), written.data() + written.size(), exponent).ptr;
    text += 'E';
    text.append(written.data(), end);
}

// A magnitude's 15 significant digits and the decimal exponent of the first.
struct Rounded {
    std::string digits;
    int exponent;
};

// From the exact decimal text of the widened single: 120 digits after the point hold every
// single exactly (at most 112 significant digits).
Rounded roundedFromExactText(float magnitude) {
    std::array<char, 160> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), static_cast<double>(magnitude),
                      std::chars_format::scientific, 120);
    const std::string_view exact(buffer.data(),
                                 static_cast<std::size_t>(result.ptr - buffer.data()));
    const std::size_t ePos = exact.find('e');
    int exponent = 0;
    // from_chars does not accept a leading '+', so it is skipped.
    std::from_chars(exact.data() + ePos + 1 + (exact[ePos + 1] == '+'), exact.data() + exact.size(),
                    exponent);

    std::string digits(1, exact[0]);
    digits += exact.substr(2, 14);
    // exact[0] is the first digit and exact[1] is the point, so exact[16] is the 16th significant
    // digit, and a value of 5 or more rounds up. For 0.1f the exact text is
    // 1.00000001490116119...e-01, digit 16 is '1', and the result is "100000001490116" with
    // exponent -1. A carry out of all nines, as in "999...", becomes "100..." with the exponent
    // raised by one.
    if (exact[16] >= '5' && !incrementDigits(digits)) {
        digits.front() = '1';
        ++exponent;
    }
    return {digits, exponent};
}

} // namespace

int StrToInt(const std::string& text) {
    std::string_view s = text;
    const std::size_t start = s.find_first_not_of(' ');
    if (start == std::string_view::npos)
        notAnInteger(text);
    s.remove_prefix(start);
    // The one-character prefixes are tested first; "0x" begins with '0', so it falls through to
    // the next test. Trailing spaces and a signed hex number both end up rejected.
    if (s.front() == '$' || s.front() == 'x' || s.front() == 'X')
        return parseHex(s.substr(1), text);
    if (s.starts_with("0x") || s.starts_with("0X"))
        return parseHex(s.substr(2), text);
    return parseDecimal(s, text);
}

long double StrToFloat(const std::string& text) {
    std::string_view s = text;
    const std::size_t first = s.find_first_not_of(' ');
    if (first == std::string_view::npos)
        notAFloat(text);
    // Trims spaces at both ends; the all-space case has already been rejected, so the trimmed view
    // is not empty.
    s = s.substr(first, s.find_last_not_of(' ') - first + 1);
    std::string cForm;
    if (!toCForm(s, cForm))
        notAFloat(text);
    const long double value = strtold_l(cForm.c_str(), nullptr, cLocale());
    // Only a result beyond the extended range is rejected. Hexadecimal floats, "inf" and "nan"
    // never reach strtold_l, because toCForm rejects them.
    if (std::isinf(value))
        notAFloat(text);
    return value;
}

std::string FloatToStr(float value) {
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    // Negative zero also gives "0".
    if (value == 0)
        return "0";
    const float magnitude = std::fabs(value);
    auto [digits, exponent] = roundedFromExactText(magnitude);
    // The first digit is never '0', so trimming always keeps at least one digit: 1.0f gives "1"
    // with exponent 0, written as "1".
    digits.erase(digits.find_last_not_of('0') + 1);

    std::string text;
    if (value < 0)
        text += '-';
    if (exponent >= -4 && exponent < 15)
        appendFixed(text, digits, exponent);
    else
        appendScientific(text, digits, exponent);
    return text;
}

const std::string& decimalSeparator() {
    return separatorSetting;
}

void setDecimalSeparator(const std::string& separator) {
    // An empty setting falls back to a full stop, so both directions always have a non-empty
    // separator to match and write.
    separatorSetting = separator.empty() ? "." : separator;
}

} // namespace kv
