// Number and matrix texts for the steps: locale-independent digits, the user's separator put in.
#include "model/StepText.h"

#include "platform/Conversions.h"

#include <charconv>
#include <cmath>
#include <numbers>

namespace {

// Writes value with std::to_chars, whose digits and full stop do not depend on any locale. With no
// format arguments it gives the shortest text that reads back as the same value, and with
// (general, 6) it gives six significant digits.
template <typename Number, typename... Format>
std::string digitsOf(Number value, Format... format) {
    char text[64];
    const auto end = std::to_chars(std::begin(text), std::end(text), value, format...).ptr;
    return {text, end};
}

// Only the first full stop is replaced, the one to_chars wrote: "2.5" with "," gives "2,5". A text
// with no point, such as "3" or "1e+06", comes back unchanged.
std::string withSeparator(std::string text, const std::string& separator) {
    if (const auto point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, separator);
    return text;
}

// Six significant digits; a zero of either sign reads 0.
std::string sixDigits(double value) {
    // As with printf's %g, trailing zeros are dropped and large values go to exponent form:
    // 1234567.0 gives "1.23457e+06".
    return value == 0 ? "0" : digitsOf(value, std::chars_format::general, 6);
}

// Whole truncates through long long. Single rounds to float first, so a value kept as single reads
// as that single's shortest text. Double gives six significant digits.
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

// The name's pattern filled in: each # takes the next value, each ", " the list's separator.
std::string filledPattern(const StepKindRow& row, const Step& step) {
    std::string text;
    std::size_t next = 0;
    const std::string_view pattern = row.namePattern;
    // next advances once per #, so the pattern must hold no more #s than row.forms and step.values
    // have entries. With a comma decimal separator, "(#, #, #)" with Double values 10, 2.5 and 0
    // gives "(10; 2,5; 0)".
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '#') {
            text += valueText(row.forms[next], step.values[next]);
            ++next;
        } else if (pattern.substr(i, 2) == ", ") {
            text += listSeparator();
            // Skips the space of ", " as well, since listSeparator supplies its own.
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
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
    // In an all-zero matrix the largest entry is 0, so nothing is below the bound and each entry
    // reads "0" through sixDigits. Beside a largest entry of 2, the 6.1e-17 that cos(pi/2) gives
    // is below 2e-12 and reads 0.
    return std::fabs(value) < largest * 1e-12 ? "0" : sixDigits(value);
}

} // namespace

std::string wholeText(double value) {
    // The cast truncates toward zero: 2.7 gives "2" and -2.7 gives "-2".
    return digitsOf(static_cast<long long>(value));
}

std::string singleText(float value) {
    return withSeparator(value == 0 ? "0" : digitsOf(value), decimalSeparator());
}

std::string readableText(double value) {
    return withSeparator(sixDigits(value), decimalSeparator());
}

std::string exactText(double value) {
    return value == 0 ? "0" : digitsOf(value);
}

std::string listSeparator() {
    return decimalSeparator() == "," ? "; " : ", ";
}

std::string stepName(const Step& step) {
    const StepKindRow& row = kindRow(step.kind);
    std::string name(row.caption);
    // An Open step is named by the part of its path after the last slash instead of by filling the
    // pattern.
    if (step.kind == StepKind::Open)
        return name + " " + baseName(step.fileName);
    const std::string values = filledPattern(row, step);
    return values.empty() ? name : name + " " + values;
}

std::string matrixPlainText(const Eigen::Matrix4d& m) {
    std::string text;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            text += exactText(m(row, column)) + (column < 3 ? "\t" : "\n");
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
    // The angles are multiplied by 180/pi, so a heading of pi/2 reads "h = 90°".
    constexpr double degrees = 180 / std::numbers::pi;
    return "h = " + readableText(angles.heading * degrees) + "°" + listSeparator() +
           "e = " + readableText(angles.elevation * degrees) + "°";
}
