// Text <-> number conversions; parsing is done by hand so that no C locale setting can change it.
#include "platform/Conversions.h"

#include "platform/Exceptions.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <locale.h>
#include <string_view>

namespace {

// The separator is shared by the whole process and starts as ".". Parsing in toCForm and
// formatting in fixedNotation and scientificNotation both follow it.
std::string separatorSetting = ".";

bool isDigit(char c) { return c >= '0' && c <= '9'; }

int hexValue(char c) {
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

[[noreturn]] void notAnInteger(const std::string& text) {
    throw EConvertError("'" + text + "' is not a valid integer value");
}

[[noreturn]] void notAFloat(const std::string& text) {
    throw EConvertError("'" + text + "' is not a valid floating point value");
}

// Up to eight significant hex digits fit, and the result is the 32-bit pattern read as signed:
// "FFFFFFFF" gives -1, and "80000000" gives -2147483648. The bound is checked after each digit, so
// leading zeros pass and value never grows past 36 bits.
int parseHex(std::string_view digits, const std::string& text) {
    if (digits.empty())
        notAnInteger(text);
    std::uint64_t value = 0;
    for (char c : digits) {
        const int digit = hexValue(c);
        if (digit < 0)
            notAnInteger(text);
        value = value * 16 + static_cast<std::uint64_t>(digit);
        if (value > 0xFFFFFFFFu)
            notAnInteger(text);
    }
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

int parseDecimal(std::string_view number, const std::string& text) {
    const bool negative = !number.empty() && number.front() == '-';
    if (!number.empty() && (number.front() == '-' || number.front() == '+'))
        number.remove_prefix(1);
    if (number.empty())
        notAnInteger(text);
    // The negative limit is one larger so "-2147483648" fits. A lone sign, "+-5" or a trailing
    // space is rejected, since only leading spaces are stripped by the caller.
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

locale_t cLocale() {
    // Made once on first use and kept for the process, so strtold_l reads a full stop whatever the
    // global locale says.
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", nullptr);
    return locale;
}

// Rewrites the accepted form as the C form that strtold reads, or returns false.
bool toCForm(std::string_view s, std::string& out) {
    // out is appended to. Digits may sit on either side of one separator: with ",", "-1,5e3"
    // becomes "-1.5e3" and ",5" becomes ".5", but "1.5" fails because the full stop is left
    // unread. "inf", "nan" and an exponent with no digits are refused.
    const std::string& separator = separatorSetting;
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        out += s[i++];
    int digits = 0;
    bool seenSeparator = false;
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
    return i == s.size();
}

// Adds one unit in the last place of a digit string; false when it carried out of the top.
bool incrementDigits(std::string& digits) {
    // Works from the last digit, turning 9s into 0s: "1299" becomes "1300", while "999" becomes
    // "000" and returns false.
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return true;
        }
        *it = '0';
    }
    return false;
}

std::string fixedNotation(const std::string& digits, int exponent) {
    const std::string& separator = separatorSetting;
    // digits are the significant digits with no point, and exponent is the power of ten of the
    // first one. ("125", -3) gives "0.00125", ("125", 4) gives "12500" and ("125", 1) gives
    // "12.5".
    if (exponent < 0)
        return "0" + separator + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    const auto wholeDigits = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= wholeDigits)
        return digits + std::string(wholeDigits - digits.size(), '0');
    return digits.substr(0, wholeDigits) + separator + digits.substr(wholeDigits);
}

std::string scientificNotation(const std::string& digits, int exponent) {
    // ("125", 20) gives "1.25E20", a single digit gives "1E20", and a negative exponent is written
    // as "E-5".
    std::string text(1, digits.front());
    if (digits.size() > 1)
        text += separatorSetting + digits.substr(1);
    return text + "E" + std::to_string(exponent);
}

} // namespace

int StrToInt(const std::string& text) {
    std::string_view s = text;
    const std::size_t start = s.find_first_not_of(' ');
    if (start == std::string_view::npos)
        notAnInteger(text);
    s.remove_prefix(start);
    // '$', 'x' and "0x" mark hex. A sign before them is not allowed, so "-$1" falls to decimal and
    // fails.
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
    // The first non-space was found, so the last one exists and both ends are trimmed.
    s = s.substr(first, s.find_last_not_of(' ') - first + 1);
    std::string cForm;
    if (!toCForm(s, cForm))
        notAFloat(text);
    const long double value = strtold_l(cForm.c_str(), nullptr, cLocale());
    // A text beyond the long double range, such as "1e5000", reads as infinity and is refused. A
    // tiny value is returned as strtold_l gives it.
    if (std::isinf(value))
        notAFloat(text);
    return value;
}

std::string FloatToStr(float value) {
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    if (value == 0)
        return "0";
    // 120 digits after the point hold every single exactly (at most 112 significant digits).
    char buffer[160];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer,
                                      std::fabs(static_cast<double>(value)),
                                      std::chars_format::scientific, 120);
    const std::string_view exact(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t ePos = exact.find('e');
    int exponent = 0;
    // The '+' after the 'e' is skipped because from_chars reads no leading plus.
    std::from_chars(exact.data() + ePos + 1 + (exact[ePos + 1] == '+'), exact.data() + exact.size(),
                    exponent);

    // Keeps 15 significant digits, the first plus exact[2..15], and rounds half up on exact[16].
    // For 0.1f, whose exact value is 0.100000001490116119..., this gives "100000001490116" with
    // exponent -1, and so "0.100000001490116". A carry out of "999999999999999" becomes "1" and
    // raises the exponent.
    std::string digits = std::string(1, exact[0]) + std::string(exact.substr(2, 14));
    if (exact[16] >= '5' && !incrementDigits(digits)) {
        digits = "1" + digits.substr(1);
        ++exponent;
    }
    // The leading digit of a nonzero value is not 0, so the stripping always leaves a digit.
    digits.erase(digits.find_last_not_of('0') + 1);

    // Exponents -4 through 14 are written in fixed form and others in E form, so 1e-5f reads with
    // "E-5".
    const std::string magnitude = exponent >= -4 && exponent < 15
                                      ? fixedNotation(digits, exponent)
                                      : scientificNotation(digits, exponent);
    return value < 0 ? "-" + magnitude : magnitude;
}

const std::string& decimalSeparator() { return separatorSetting; }

void setDecimalSeparator(const std::string& separator) {
    // An empty separator falls back to ".".
    separatorSetting = separator.empty() ? "." : separator;
}
