// Steps and matrices as text: the names of steps, numbers for reading and numbers that read
// back exactly, matrices as tab-separated lines and as LaTeX, and a pasted block of numbers read
// as a typed matrix.
#pragma once

#include "model/Steps.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kv {

// A whole number.
std::string wholeText(double value);
// The shortest text that reads back as the same single, in the user's decimal separator.
std::string singleText(float value);
// About six significant digits for reading, in the user's decimal separator; -0 reads 0.
std::string readableText(double value);
// A point's coordinates as readableText reads them, but that one below a float's resolution at
// the point's largest reads 0: it is what rounding left of a 0 (a turn by 45 degrees leaves
// some 1e-15).
std::array<std::string, 3> readableCoordinates(double x, double y, double z);
// The shortest text that reads back as the same double, with a full stop.
std::string exactText(double value);
// What separates the values of a list: a comma, or a semicolon where the decimal separator is
// a comma.
std::string listSeparator();

// The kind's caption in the language of the run, e.g. "Posúvanie".
std::string kindCaptionText(StepKind kind);
// The kind's name pattern in the language of the run, %1 ... its values.
std::string namePattern(StepKind kind);
// pattern with %1 ... %9 filled by values in order, as many as there are.
std::string filledName(const std::string& pattern, std::span<const std::string> values);

// The step's name: its panel's caption with the values it acted with, e.g. "Posúvanie (10, 0,
// 0)" or "Open cube.asc", in the language of the run.
std::string stepName(const Step& step);

// A factor's label: its name with its values, e.g. "T(-150, 250, 350)", "R_z(30°)" or
// "R((0.6, 0.8, 0), 45°)", numbers in the user's decimal separator, the list's separator between
// them.
std::string factorLabel(const Factor& factor);

// The heading and elevation of a rotation about a line in degrees, e.g. "h = 144.462°, e =
// 57.4644°".
std::string lineAnglesText(const Step& step);

// Four lines of four tab-separated entries, each the shortest text that reads back as the same
// double, in the user's decimal separator: what a spreadsheet in the user's locale reads as
// numbers, and what readPastedMatrix reads back.
std::string matrixPlainText(const Eigen::Matrix4d& m);
// A typed matrix entry: the form StrToFloat takes, in the user's decimal separator, as the double
// nearest it (StrToFloat's extended value rounded again to a double is an ulp off for a few
// texts in a hundred thousand); none for any other text or beyond the double range.
std::optional<double> typedDouble(std::string_view text);
// The entries of a block of numbers pasted for the typed matrix, row by row: 12 numbers (the top
// three rows) or 16 (a whole 4x4, whose last row must be 0 0 0 1 to within 1e-9 an entry, the
// rounding a spreadsheet's arithmetic leaves). Each number is read as a typed field reads it, in
// the user's decimal separator. Tabs, spaces, line ends (LF or CRLF) and semicolons separate the
// numbers, in runs of any length; so does a comma, unless the decimal separator is a comma, where
// a comma is always a decimal mark. Anything else raises EConvertError with a one-line reason
// for the person who pasted.
AffineEntries readPastedMatrix(std::string_view text);
// A bmatrix with the entries as shown for reading.
std::string matrixLatex(const Eigen::Matrix4d& m);
// An entry of m as shown for reading: six significant digits, and what is negligibly small
// beside the largest entry reads 0.
std::string readableEntry(const Eigen::Matrix4d& m, int row, int column);

// A piece of a person's text for a one-line message, in double quotes: its characters as an
// editor shows them, a tab as a blank, a byte that is no UTF-8 and a character that shows as
// nothing (a control character, a zero-width one) as U+FFFD, cut after 40 characters.
std::string quotedPiece(std::string_view text);

} // namespace kv
