// Number and matrix texts for the steps: locale-independent digits, the user's separator put in;
// and the reader of a pasted block of numbers.
#include "model/StepText.h"

#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "platform/Translation.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>
#include <span>
#include <vector>

namespace kv {

namespace {

template <typename Number, typename... Format>
std::string digitsOf(Number value, Format... format) {
    char text[64];
    const auto end = std::to_chars(std::begin(text), std::end(text), value, format...).ptr;
    return {text, end};
}

std::string withSeparator(std::string text, const std::string& separator) {
    if (const auto point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, separator);
    return text;
}

// Six significant digits; a zero of either sign reads 0.
std::string sixDigits(double value) {
    return value == 0 ? "0" : digitsOf(value, std::chars_format::general, 6);
}

std::string valueText(ValueForm form, double value) {
    switch (form) {
    case ValueForm::Whole:
        return wholeText(value);
    case ValueForm::Single:
        return singleText(static_cast<float>(value));
    case ValueForm::Double:
        return readableText(value);
    }
    return {};
}

// The parts in brackets after head, separated as a list: "T(1, 2, 3)".
std::string bracketed(const std::string& head, std::span<const std::string> parts) {
    std::string text = head + '(';
    for (std::size_t i = 0; i < parts.size(); ++i)
        text += (i > 0 ? listSeparator() : "") + parts[i];
    return text + ')';
}

// Each ", " of a pattern as the list's separator.
std::string withListSeparator(std::string pattern) {
    const std::string separator = listSeparator();
    for (auto mark = pattern.find(", "); mark != std::string::npos;
         mark = pattern.find(", ", mark + separator.size()))
        pattern.replace(mark, 2, separator);
    return pattern;
}

std::string baseName(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// An entry as read in a matrix: what is smaller than the matrix' largest entry by twelve orders
// of magnitude is rounding left by the arithmetic, and reads 0.
std::string entryText(const Eigen::Matrix4d& m, int row, int column) {
    const double value = m(row, column);
    const double largest = m.cwiseAbs().maxCoeff();
    return std::fabs(value) < largest * 1e-12 ? "0" : sixDigits(value);
}

// The length of the UTF-8 sequence text starts with, or 0 where it starts with no whole one
// (an overlong form or a surrogate is none).
std::size_t sequenceLength(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    const std::size_t length = lead < 0x80                   ? 1
                               : lead >= 0xC2 && lead < 0xE0 ? 2
                               : lead >= 0xE0 && lead < 0xF0 ? 3
                               : lead >= 0xF0 && lead < 0xF5 ? 4
                                                             : 0;
    if (length == 0 || length > text.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i)
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
    if (length > 2) {
        const unsigned char second = byte(1);
        if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second >= 0xA0) ||
            (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second >= 0x90))
            return 0;
    }
    return length;
}

// A control character (C0, DEL, C1) or one that takes no room (a soft hyphen, a zero-width
// space or joiner, a direction mark, a word joiner, a byte-order mark): nothing a person sees.
bool showsNothing(std::string_view character) {
    constexpr std::string_view invisible[] = {"\u00AD", "\u200B", "\u200C", "\u200D",
                                              "\u200E", "\u200F", "\u2060", "\uFEFF"};
    const auto lead = static_cast<unsigned char>(character[0]);
    if (character.size() == 1)
        return lead < 0x20 || lead == 0x7F;
    if (lead == 0xC2 && static_cast<unsigned char>(character[1]) < 0xA0)
        return true;
    return std::ranges::find(invisible, character) != std::end(invisible);
}

// A text of the form StrToFloat takes as from_chars reads it: no blanks at its ends, no plus
// sign, a full stop for the decimal separator.
std::string cFormOf(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    text.remove_suffix(text.size() - (text.find_last_not_of(' ') + 1));
    if (text.starts_with('+'))
        text.remove_prefix(1);
    std::string form(text);
    if (const auto mark = form.find(decimalSeparator()); mark != std::string::npos)
        form.replace(mark, decimalSeparator().size(), ".");
    return form;
}

// What separates pasted numbers; a comma only where it is no decimal mark.
bool separatesNumbers(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == ';' ||
           (c == ',' && decimalSeparator() != ",");
}

std::vector<std::string_view> piecesOf(std::string_view text) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        const auto start = std::ranges::find_if_not(text, separatesNumbers);
        const auto end = std::find_if(start, text.end(), separatesNumbers);
        if (start != end)
            pieces.emplace_back(start, end);
        text = {end, text.end()};
    }
    return pieces;
}

// A pasted number as a typed field reads it.
double pastedNumber(std::string_view piece) {
    if (const std::optional<double> number = typedDouble(piece))
        return *number;
    try {
        StrToFloat(std::string(piece));
    } catch (const EConvertError&) {
        const bool otherMark = std::ranges::any_of(std::string_view(".,"), [&](char mark) {
            return piece.find(mark) != std::string_view::npos &&
                   decimalSeparator() != std::string(1, mark);
        });
        if (otherMark)
            throw EConvertError(filled(
                translate("PastedMatrix", "%1 is not a number: the decimal separator is \"%2\"."),
                {quotedPiece(piece), decimalSeparator()}));
        throw EConvertError(
            filled(translate("PastedMatrix", "%1 is not a number."), {quotedPiece(piece)}));
    }
    throw EConvertError(
        filled(translate("PastedMatrix", "%1 is beyond the double range."), {quotedPiece(piece)}));
}

std::string countFault(std::size_t count) {
    if (count == 0)
        return translate("PastedMatrix",
                         "The pasted text holds no numbers; the matrix takes 12 or 16.");
    if (count == 1)
        return translate("PastedMatrix",
                         "The pasted text holds 1 number; the matrix takes 12 or 16.");
    const int n = static_cast<int>(count);
    return translate("PastedMatrix", "The pasted text holds %n numbers; the matrix takes 12 or 16.",
                     nullptr, n);
}

// A whole matrix' last row as an affine map has it, but for the rounding a spreadsheet's
// arithmetic leaves.
bool isAffineLastRow(std::span<const double> row) {
    constexpr double rounding = 1e-9;
    return std::fabs(row[0]) <= rounding && std::fabs(row[1]) <= rounding &&
           std::fabs(row[2]) <= rounding && std::fabs(row[3] - 1) <= rounding;
}

} // namespace

std::string wholeText(double value) {
    return digitsOf(static_cast<long long>(value));
}

std::string singleText(float value) {
    return withSeparator(value == 0 ? "0" : digitsOf(value), decimalSeparator());
}

std::string readableText(double value) {
    return withSeparator(sixDigits(value), decimalSeparator());
}

std::array<std::string, 3> readableCoordinates(double x, double y, double z) {
    const double largest = std::max({std::fabs(x), std::fabs(y), std::fabs(z)});
    const auto coordinate = [&](double value) {
        return readableText(
            std::fabs(value) < largest * std::numeric_limits<float>::epsilon() ? 0 : value);
    };
    return {coordinate(x), coordinate(y), coordinate(z)};
}

std::string exactText(double value) {
    return value == 0 ? "0" : digitsOf(value);
}

std::string listSeparator() {
    return decimalSeparator() == "," ? "; " : ", ";
}

std::string kindCaptionText(StepKind kind) {
    return translate("Steps", kindRow(kind).caption.data());
}

std::string namePattern(StepKind kind) {
    return translate("Steps", kindRow(kind).namePattern.data());
}

std::string filledName(const std::string& pattern, std::span<const std::string> values) {
    std::array<std::string, 9> places;
    std::copy_n(values.begin(), std::min(values.size(), places.size()), places.begin());
    return filled(pattern, {places[0], places[1], places[2], places[3], places[4], places[5],
                            places[6], places[7], places[8]});
}

std::string stepName(const Step& step) {
    const StepKindRow& row = kindRow(step.kind);
    if (step.kind == StepKind::Open)
        return filled(namePattern(step.kind), {baseName(step.fileName)});
    if (step.kind == StepKind::Matrix)
        return namePattern(step.kind);
    std::vector<std::string> values;
    for (std::size_t i = 0; i < row.forms.size(); ++i)
        values.push_back(valueText(row.forms[i], step.values[i]));
    return filledName(withListSeparator(namePattern(step.kind)), values);
}

std::string factorLabel(const Factor& factor) {
    std::vector<std::string> values;
    for (const LabelValue& value : factor.values)
        values.push_back(valueText(value.form, value.value));
    switch (factor.shape) {
    case LabelShape::Name:
        return factor.name;
    case LabelShape::List:
        return bracketed(factor.name, values);
    case LabelShape::Angle:
        return factor.name + "(" + values[0] + "°)";
    case LabelShape::AxisAngle: {
        const std::string direction = bracketed("", std::span(values).first(3));
        return bracketed(factor.name, std::array{direction, values[3] + "°"});
    }
    }
    return {};
}

std::string matrixPlainText(const Eigen::Matrix4d& m) {
    std::string text;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            text += withSeparator(exactText(m(row, column)), decimalSeparator()) +
                    (column < 3 ? "\t" : "\n");
    return text;
}

std::string matrixLatex(const Eigen::Matrix4d& m) {
    std::string text = "\\begin{bmatrix}\n";
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column)
            text += (column ? " & " : "") + entryText(m, row, column);
        text += row < 3 ? " \\\\\n" : "\n";
    }
    return text + "\\end{bmatrix}\n";
}

std::string readableEntry(const Eigen::Matrix4d& m, int row, int column) {
    return withSeparator(entryText(m, row, column), decimalSeparator());
}

std::string lineAnglesText(const Step& step) {
    const LineAngles angles = lineAngles(lineOf(step));
    constexpr double degrees = 180 / std::numbers::pi;
    return "h = " + readableText(angles.heading * degrees) + "°" + listSeparator() +
           "e = " + readableText(angles.elevation * degrees) + "°";
}

std::optional<double> typedDouble(std::string_view text) {
    long double extended = 0;
    try {
        extended = StrToFloat(std::string(text));
    } catch (const EConvertError&) {
        return std::nullopt;
    }
    const std::string cForm = cFormOf(text);
    double value = 0;
    const auto [end, error] = std::from_chars(cForm.data(), cForm.data() + cForm.size(), value);
    // Out of the double's range: beyond its largest, or below its smallest, where the extended
    // value rounded to a double is the zero (or the subnormal) a field reads.
    if (error != std::errc())
        value = static_cast<double>(extended);
    return std::isfinite(value) ? std::optional(value) : std::nullopt;
}

AffineEntries readPastedMatrix(std::string_view text) {
    std::vector<double> numbers;
    for (const std::string_view piece : piecesOf(text))
        numbers.push_back(pastedNumber(piece));
    if (numbers.size() != 12 && numbers.size() != 16)
        throw EConvertError(countFault(numbers.size()));
    if (numbers.size() == 16 && !isAffineLastRow({numbers.data() + 12, 4}))
        throw EConvertError(translate("PastedMatrix", "The last row is not 0 0 0 1."));
    AffineEntries entries;
    std::copy_n(numbers.begin(), entries.size(), entries.begin());
    return entries;
}

std::string quotedPiece(std::string_view text) {
    constexpr int longest = 40;
    std::string shown;
    for (int characters = 0; !text.empty() && characters < longest; ++characters) {
        const std::size_t length = sequenceLength(text);
        const std::string_view character = text.substr(0, std::max<std::size_t>(length, 1));
        if (character == "\t")
            shown += ' ';
        else if (length == 0 || showsNothing(character))
            shown += "\uFFFD";
        else
            shown += character;
        text.remove_prefix(character.size());
    }
    if (text.empty())
        return filled(translate("Files", "\"%1\""), {shown});
    return filled(translate("Files", "\"%1...\""), {shown});
}

} // namespace kv
