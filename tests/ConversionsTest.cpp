// Tests of StrToInt, StrToFloat and FloatToStr: accepted forms, refused forms, the printed form.
#include "platform/Conversions.h"

#include "platform/Exceptions.h"
#include "platform/FloatRules.h"
#include "support/RowName.h"

#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <random>
#include <string>

using namespace kv;

namespace {

// Restores the full stop after a test that sets another separator.
class ConversionsTest : public testing::Test {
protected:
    // Runs after every test of this fixture, even a failing one, so a separator set to "," cannot
    // leak into later tests in the same process that expect the full stop.
    void TearDown() override { setDecimalSeparator("."); }
};

// The first braced value initialises the NamedRow base, which rowName turns into the instantiated
// test's name; the rest are the text given to StrToInt and the exact int it must yield.
struct IntRow : NamedRow<IntRow> {
    std::string text;
    int expected;
};

// Each IntRow becomes one test case, named by rowName.
class ConversionsTestStrToIntAccepts : public testing::TestWithParam<IntRow> {};

// StrToInt must return exactly the row's value; a row that throws fails as an unexpected
// exception.
TEST_P(ConversionsTestStrToIntAccepts, GivesTheValue) {
    EXPECT_EQ(StrToInt(GetParam().text), GetParam().expected);
}

// The rows show hexadecimal read as a 32-bit pattern, so "$FFFFFFFF" gives -1 and "$80000000"
// gives INT_MIN, while decimal text must fit the int range. Leading zeros do not count toward the
// limit: a 22-digit decimal still gives 2147483647, and ten hex digits give 1. The prefixes "$",
// "x", "X", "0x" and "0X" are accepted in either letter case, and leading spaces are allowed
// before any form.
INSTANTIATE_TEST_SUITE_P(
    Forms, ConversionsTestStrToIntAccepts,
    testing::Values(IntRow{"plain", "42", 42}, IntRow{"leading_spaces", "   42", 42},
                    IntRow{"plus_sign", "+7", 7}, IntRow{"minus_sign", "-15", -15},
                    IntRow{"int_max", "2147483647", 2147483647},
                    IntRow{"int_min", "-2147483648", std::numeric_limits<int>::min()},
                    IntRow{"leading_zeros", "0000000000002147483647", 2147483647},
                    IntRow{"dollar_hex", "$1F", 31}, IntRow{"x_hex", "x1f", 31},
                    IntRow{"capital_x_hex", "XfF", 255},
                    IntRow{"zero_x_hex", "0x7FFFFFFF", 2147483647},
                    IntRow{"zero_capital_x_hex", "0X10", 16},
                    IntRow{"spaces_then_hex", "  $10", 16},
                    IntRow{"hex_all_ones_is_minus_one", "$FFFFFFFF", -1},
                    IntRow{"hex_sign_bit", "$80000000", std::numeric_limits<int>::min()},
                    IntRow{"hex_leading_zeros_beyond_eight_digits", "$0000000001", 1}),
    rowName);

// Holds only a name and a text, so the refusal rows of both StrToInt and StrToFloat share it.
struct TextRow : NamedRow<TextRow> {
    std::string text;
};

// Each TextRow here is text that StrToInt must refuse.
class ConversionsTestStrToIntRefuses : public testing::TestWithParam<TextRow> {};

// EXPECT_THROW also fails when a different exception type is thrown, so every refusal must be
// EConvertError specifically.
TEST_P(ConversionsTestStrToIntRefuses, RaisesConvertError) {
    EXPECT_THROW(StrToInt(GetParam().text), EConvertError);
}

// Leading spaces are accepted but a trailing blank is not. A sign may not come before a hex
// prefix, and a prefix needs at least one digit. The overflow rows catch parsers that wrap:
// "$10000000000000001" is 2^64 + 1, which a 64-bit accumulator would read as 1.
INSTANTIATE_TEST_SUITE_P(
    Forms, ConversionsTestStrToIntRefuses,
    testing::Values(TextRow{"empty", ""}, TextRow{"only_spaces", "   "},
                    TextRow{"trailing_blank", "5 "}, TextRow{"fraction", "1.5"},
                    TextRow{"exponent", "1e3"}, TextRow{"above_int_max", "2147483648"},
                    TextRow{"below_int_min", "-2147483649"},
                    // A parser that wraps at 32 bits would read 1.
                    TextRow{"two_to_the_32_plus_one", "4294967297"},
                    TextRow{"beyond_64_bits", "99999999999999999999"},
                    TextRow{"hex_beyond_32_bits", "$100000000"},
                    TextRow{"hex_beyond_64_bits", "$10000000000000001"},
                    TextRow{"signed_hex", "-$10"}, TextRow{"plus_zero_x_hex", "+0x10"},
                    TextRow{"bare_dollar", "$"}, TextRow{"bare_zero_x", "0x"},
                    TextRow{"bad_hex_digit", "$1G"}, TextRow{"bare_sign", "-"},
                    TextRow{"space_after_sign", "- 5"}, TextRow{"letters_after_digits", "12x"}),
    rowName);

// The expected value is a long double, so each row demands the extended value nearest the text,
// not a double's.
struct FloatTextRow : NamedRow<FloatTextRow> {
    std::string text;
    long double expected;
};

// Each FloatTextRow is text that StrToFloat must accept.
class ConversionsTestStrToFloatAccepts : public testing::TestWithParam<FloatTextRow> {};

// The comparison is exact equality, so a result one unit in the last place off fails.
TEST_P(ConversionsTestStrToFloatAccepts, GivesTheCorrectlyRoundedExtended) {
    EXPECT_EQ(StrToFloat(GetParam().text), GetParam().expected);
}

// Unlike StrToInt, spaces are allowed on both sides. The separator may lead or trail the digits.
// The exponent takes "e" or "E" with an optional sign. 2^53 + 1 rounds to 2^53 in a double but is
// exact with 64 bits. At 2^64 the extended values lie 2 apart, so 2^64 + 1 is a tie that would
// round to the even 2^64; the tenth decimal pushes it to 2^64 + 2.
INSTANTIATE_TEST_SUITE_P(
    Forms, ConversionsTestStrToFloatAccepts,
    testing::Values(FloatTextRow{"whole", "12", 12}, FloatTextRow{"fraction", "1.5", 1.5L},
                    FloatTextRow{"leading_separator", ".5", 0.5L},
                    FloatTextRow{"trailing_separator", "5.", 5},
                    FloatTextRow{"spaces_both_sides", "  2.25  ", 2.25L},
                    FloatTextRow{"minus_sign", "-0.75", -0.75L}, FloatTextRow{"plus_sign", "+3", 3},
                    FloatTextRow{"capital_exponent", "1.5E3", 1500},
                    FloatTextRow{"negative_exponent", "25e-2", 0.25L},
                    FloatTextRow{"signed_exponent", "1e+2", 100},
                    // The extended nearest to 0.1, not the double's.
                    FloatTextRow{"one_tenth", "0.1", 0.1L},
                    // 2^53 + 1 needs the 64-bit significand.
                    FloatTextRow{"beyond_double_significand", "9007199254740993",
                                 9007199254740993.0L},
                    // Just above the midway point between 2^64 and 2^64 + 2: every digit counts.
                    FloatTextRow{"just_above_a_midpoint", "18446744073709551617.0000000001",
                                 18446744073709551618.0L},
                    FloatTextRow{"beyond_double_range", "1e4000", 1e4000L}),
    rowName);

// Each TextRow here is text that StrToFloat must refuse.
class ConversionsTestStrToFloatRefuses : public testing::TestWithParam<TextRow> {};

// As with StrToInt, only EConvertError is accepted.
TEST_P(ConversionsTestStrToFloatRefuses, RaisesConvertError) {
    EXPECT_THROW(StrToFloat(GetParam().text), EConvertError);
}

// By default only the full stop separates the fraction, so "1,5" is refused. No grouping, inner
// space, hexadecimal, infinity, NaN or type suffix is read. An exponent needs both digits and a
// mantissa. 1e5000 is past the largest extended value, about 1.19e4932, and is refused rather than
// turned into infinity.
INSTANTIATE_TEST_SUITE_P(
    Forms, ConversionsTestStrToFloatRefuses,
    testing::Values(TextRow{"empty", ""}, TextRow{"only_spaces", "   "},
                    TextRow{"only_separator", "."}, TextRow{"bare_sign", "-"},
                    TextRow{"two_separators", "1.2.3"}, TextRow{"comma_by_default", "1,5"},
                    TextRow{"thousands_separator", "1,000"}, TextRow{"inner_space", "1 000"},
                    TextRow{"space_after_sign", "- 1"}, TextRow{"hexadecimal", "0x10"},
                    TextRow{"dollar_hexadecimal", "$10"}, TextRow{"infinity", "inf"},
                    TextRow{"capital_infinity", "INF"}, TextRow{"not_a_number", "nan"},
                    TextRow{"exponent_without_digits", "1e"},
                    TextRow{"exponent_sign_without_digits", "1e+"},
                    TextRow{"exponent_without_mantissa", "e5"}, TextRow{"type_suffix", "1.5f"},
                    TextRow{"beyond_extended_range", "1e5000"}),
    rowName);

// A single and the exact text FloatToStr must print for it.
struct PrintRow : NamedRow<PrintRow> {
    float value;
    std::string text;
};

// Each PrintRow checks one printed form.
class ConversionsTestFloatToStr : public testing::TestWithParam<PrintRow> {};

// The whole string is compared, so separator, exponent letter and digit count must all match.
TEST_P(ConversionsTestFloatToStr, PrintsTheForm) {
    EXPECT_EQ(FloatToStr(GetParam().value), GetParam().text);
}

// The rows show the single widened exactly and cut to at most 15 significant digits, with trailing
// zeros dropped. Negative zero prints as "0". Fixed notation covers magnitudes from 1e-4 up to,
// but not including, 1e15; others use "E" with no plus sign or leading zeros. 0.1f is exactly
// 0.100000001490116119384765625; its sixteenth digit, 1, rounds down, leaving 0.100000001490116.
// 123456.789f widens exactly to 123456.7890625, whose 13 digits all survive.
INSTANTIATE_TEST_SUITE_P(
    Values, ConversionsTestFloatToStr,
    testing::Values(
        PrintRow{"zero", 0.0f, "0"}, PrintRow{"negative_zero", -0.0f, "0"},
        PrintRow{"one", 1.0f, "1"}, PrintRow{"minus_one", -1.0f, "-1"},
        PrintRow{"trailing_zeros_dropped", 20.0f, "20"}, PrintRow{"fraction", 1.5f, "1.5"},
        PrintRow{"exact_widening", 123456.789f, "123456.7890625"},
        PrintRow{"one_tenth_widened", 0.1f, "0.100000001490116"},
        // 2^-22 is 2.384185791015625E-7: the sixteenth digit is an exact half, rounded away.
        PrintRow{"half_away_from_zero", 0x1p-22f, "2.38418579101563E-7"},
        PrintRow{"negative_half_away_from_zero", -0x1p-22f, "-2.38418579101563E-7"},
        // 1 + 2^-15 is 1.000030517578125: an exact half among the fixed-notation magnitudes.
        PrintRow{"half_away_from_zero_in_fixed", 1 + 0x1p-15f, "1.00003051757813"},
        PrintRow{"smallest_fixed", std::nextafter(0.0001f, 1.0f), "0.000100000004749745"},
        PrintRow{"two_to_the_50", 0x1p50f, "1.12589990684262E15"},
        PrintRow{"minus_two_to_the_50", -0x1p50f, "-1.12589990684262E15"},
        // 1e15f is the single just below 1E15; the next single is above it.
        PrintRow{"largest_fixed", 1e15f, "999999986991104"},
        PrintRow{"smallest_scientific_above",
                 std::nextafter(1e15f, std::numeric_limits<float>::infinity()),
                 "1.00000005409997E15"},
        PrintRow{"fixed_above_a_ten_thousandth", 0x1p-13f, "0.0001220703125"},
        PrintRow{"scientific_below_a_ten_thousandth", 0x1p-14f, "6.103515625E-5"},
        PrintRow{"negative_scientific", -0x1p-14f, "-6.103515625E-5"},
        PrintRow{"a_ten_thousandth_is_below_it", 0.0001f, "9.99999974737875E-5"},
        PrintRow{"largest_single", std::numeric_limits<float>::max(), "3.40282346638529E38"},
        PrintRow{"smallest_subnormal", std::numeric_limits<float>::denorm_min(),
                 "1.40129846432482E-45"}),
    rowName);

// With "," set, the comma is read and written in both notations and the full stop is refused. The
// fixture's TearDown puts "." back.
TEST_F(ConversionsTest, CommaIsReadAndWrittenInBothNotations) {
    setDecimalSeparator(",");
    EXPECT_EQ(StrToFloat("1,5"), 1.5L);
    EXPECT_EQ(StrToFloat(" -2,5E1 "), -25);
    EXPECT_THROW(StrToFloat("1.5"), EConvertError);
    EXPECT_EQ(FloatToStr(0.5f), "0,5");
    EXPECT_EQ(FloatToStr(0x1p-22f), "2,38418579101563E-7");
    EXPECT_EQ(FloatToStr(0x1p50f), "1,12589990684262E15");
}

// Every finite single printed and read back is the same single.
TEST_F(ConversionsTest, PrintedSingleReadsBackToItself) {
    // The fixed seed makes the 500 draws the same on every run, so a failure reproduces. Each
    // 32-bit draw reinterpreted as a float reaches every exponent, subnormals included.
    std::mt19937 bits(20240611);
    for (int i = 0; i < 500; ++i) {
        const auto value = std::bit_cast<float>(static_cast<std::uint32_t>(bits()));
        // Patterns with an all-ones exponent are infinities or NaNs; they are not printed here,
        // and a NaN would never compare equal.
        if (!std::isfinite(value))
            continue;
        // A single needs at most 9 significant digits to be recovered, so the 15 that FloatToStr
        // prints are enough for the extended value to round back to it.
        const std::string text = FloatToStr(value);
        const float back = roundToSingle(StrToFloat(text));
        // Negative zero prints as "0" and reads back as +0, so zero is compared by value, where
        // 0.0f == -0.0f.
        if (value == 0)
            EXPECT_EQ(back, 0.0f) << text;
        else
            EXPECT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(value))
                << text;
    }
}

// Switches the C library to a locale with a decimal comma for one test, and back.
class ConversionsTestLocale : public testing::Test {
protected:
    // A null name only queries the locale. The name is copied into a string because the pointer
    // setlocale returns may be overwritten by the next call.
    void SetUp() override {
        saved = std::setlocale(LC_ALL, nullptr);
        // setlocale returns null for a locale that is not installed, so the first candidate that
        // exists and uses a decimal comma is kept.
        for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "sk_SK.UTF-8"}) {
            if (std::setlocale(LC_ALL, name) &&
                std::localeconv()->decimal_point == std::string(","))
                return;
        }
        // A candidate may have been set even though its decimal point is not a comma, so the saved
        // locale is restored before the skip. GTEST_SKIP in SetUp keeps the test body from
        // running.
        std::setlocale(LC_ALL, saved.c_str());
        GTEST_SKIP() << "no locale with a decimal comma is installed (localedef -i de_DE -f UTF-8 "
                        "de_DE.UTF-8 makes one)";
    }
    // Restores the saved locale after the test so later tests see the original C library locale.
    void TearDown() override { std::setlocale(LC_ALL, saved.c_str()); }

    // The locale name captured in SetUp, used to restore it on both the skip path and in TearDown.
    std::string saved;
};

// Even under a comma locale, every expectation uses the full stop, so the conversions must not
// take their separator from localeconv.
TEST_F(ConversionsTestLocale, CommaLocaleChangesNothing) {
    EXPECT_EQ(StrToFloat("1.5"), 1.5L);
    EXPECT_EQ(StrToFloat("2.5e-1"), 0.25L);
    EXPECT_THROW(StrToFloat("1,5"), EConvertError);
    EXPECT_EQ(StrToInt(" -1234"), -1234);
    EXPECT_EQ(FloatToStr(0.1f), "0.100000001490116");
    EXPECT_EQ(FloatToStr(0x1p-22f), "2.38418579101563E-7");
    EXPECT_EQ(FloatToStr(0x1p50f), "1.12589990684262E15");
}

} // namespace
