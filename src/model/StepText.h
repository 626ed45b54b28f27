// Steps and matrices as text: the names of steps, numbers for reading and numbers that read
// back exactly, and matrices as tab-separated lines and as LaTeX.
#pragma once

#include "model/Steps.h"

#include <string>

// A whole number.
std::string wholeText(double value);
// The shortest text that reads back as the same single, in the user's decimal separator.
std::string singleText(float value);
// About six significant digits for reading, in the user's decimal separator; -0 reads 0.
std::string readableText(double value);
// The shortest text that reads back as the same double, with a full stop.
std::string exactText(double value);
// What separates the values of a list: a comma, or a semicolon where the decimal separator is
// a comma.
std::string listSeparator();

// The step's name: its panel's caption with the values it acted with, e.g. "Posúvanie (10, 0,
// 0)" or "Open cube.asc".
std::string stepName(const Step& step);

// The heading and elevation of a rotation about a line in degrees, e.g. "h = 144.462°, e =
// 57.4644°".
std::string lineAnglesText(const Step& step);

// Four lines of four tab-separated entries, each read back exactly.
std::string matrixPlainText(const Eigen::Matrix4d& m);
// A bmatrix with the entries as shown for reading.
std::string matrixLatex(const Eigen::Matrix4d& m);
// An entry of m as shown for reading: six significant digits, and what is negligibly small
// beside the largest entry reads 0.
std::string readableEntry(const Eigen::Matrix4d& m, int row, int column);
