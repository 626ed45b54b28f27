// The steps a model goes through: one table of step kinds, the description of a step (its kind
// and the values it acted with), its 4x4 homogeneous matrix and its factors. Points are columns
// (x, y, z, 1), p' = M p; angles are degrees, right-handed, as the commands turn them.
#pragma once

#include "geometry/Points.h"
#include "model/ModelFile.h"

#include <Eigen/Core>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

enum class StepKind { Open, Translate, Scale, Rotate, RotateLine, Matrix };

// How a step's value is held and written: a whole number, a single or a double.
enum class ValueForm { Whole, Single, Double };

// A step as the command did it. values holds as many entries as its kind's row lists, in the
// row's order; each is exactly the value acted with (a whole number, a single or a double).
struct Step {
    StepKind kind = StepKind::Open;
    std::array<double, 12> values{};
    // The model file a File > Open read, and the digits it read there.
    std::string fileName;
    std::optional<ModelDigits> digits;
};

// How a factor's label writes its values after its name.
enum class LabelShape {
    // The name alone: a typed matrix, "M".
    Name,
    // The values as a list in brackets: "T(-150, 250, 350)", "S(2, 0.5, 1)".
    List,
    // One angle in degrees: "R_z(30°)".
    Angle,
    // A direction of three values, then an angle in degrees: "R((0.6, 0.8, 0), 45°)".
    AxisAngle,
};

// A value of a factor's label in the form it is written in.
struct LabelValue {
    ValueForm form;
    double value;
};

// One matrix of a product, named in letters (symbol, "T(c)") and labelled with its values: its
// name and the values in its label's shape, which StepText's factorLabel writes
// ("T(-150, 250, 350)").
struct Factor {
    std::string symbol;
    std::string name;
    LabelShape shape;
    std::vector<LabelValue> values;
    Eigen::Matrix4d matrix;
};

// The affine maps of a typed matrix: the first three rows of a 4x4 whose last row is 0 0 0 1.
using AffineEntries = std::array<double, 12>;

struct StepKindRow {
    StepKind kind;
    // The panel's caption, which names the step: the source of the catalogs' "Steps" text,
    // shown through kindCaption.
    std::string_view caption;
    // The word the steps file uses.
    std::string_view keyword;
    // One form a value, in the order the command takes them.
    std::span<const ValueForm> forms;
    // The step's name, the caption with %1, %2 ... the values in order (File > Open: %1 the
    // file's name); a "Steps" text, translated where shown.
    std::string_view namePattern;
    // The factors in the order they multiply, the first to act rightmost.
    std::vector<Factor> (*factors)(const Step& step);
};

// Every kind of step, one row each.
std::span<const StepKindRow> stepKinds();
const StepKindRow& kindRow(StepKind kind);
// The kind a steps file names by keyword, or none: File > Open has no keyword.
const StepKindRow* kindOfKeyword(std::string_view keyword);

// The step's matrix: the product of its factors (the identity for File > Open).
Eigen::Matrix4d stepMatrix(const Step& step);
std::vector<Factor> stepFactors(const Step& step);
// A rotation about a line as T(A) R(u, phi) T(-A), u the unit direction from A to B; empty for
// the other kinds.
std::vector<Factor> axisAngleFactors(const Step& step);

// The heading and elevation, in radians, that lay the line a->b along +X: turning by -heading
// about Z, then by elevation about Y.
struct LineAngles {
    double heading;
    double elevation;
};
LineAngles lineAngles(const WholeLine& line);

// The steps as the commands describe them.
Step translateStep(int dx, int dy, int dz);
Step scaleStep(float sx, float sy, float sz, WholePoint centre);
Step rotateStep(int alpha, int beta, int gamma, WholePoint centre);
Step rotateLineStep(int angle, const WholeLine& line);
Step matrixStep(const AffineEntries& entries);
// digits: what the open read, where it is known.
Step openStep(const std::string& fileName, std::optional<ModelDigits> digits = std::nullopt);

// A rotation about a line's line, in whole units.
WholeLine lineOf(const Step& step);
// A typed matrix's entries as the 4x4 it stands for.
Eigen::Matrix4d matrixOf(const AffineEntries& entries);
// The point p moved by m, in double.
Eigen::Vector3d applied(const Eigen::Matrix4d& m, const Point3D& p);

} // namespace kv
