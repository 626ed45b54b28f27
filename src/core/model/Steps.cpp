// The table of step kinds, and each step's matrix and factors computed in double from the values
// the command acted with.
#include "model/Steps.h"

#include "geometry/Transform.h"
#include "model/EigenNames.h"
#include "platform/Exceptions.h"
#include "platform/Translation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kv {

namespace {

using enum ValueForm;

// Converts the radians that lineAngles gives into the degrees shown in partTurn's labels.
constexpr double degreesPerRadian = 180 / std::numbers::pi;

Vector3d vectorOf(const WholePoint& p) {
    return {static_cast<double>(p.x), static_cast<double>(p.y), static_cast<double>(p.z)};
}

// Labels the offsets as whole numbers. The matrix carries the offset in its last column.
Factor translation(const char* symbol, const Vector3d& offset) {
    return {symbol,
            "T",
            LabelShape::List,
            {{Whole, offset.x()}, {Whole, offset.y()}, {Whole, offset.z()}},
            Affine3d(Translation3d(offset)).matrix()};
}

// A turn by theta radians about a coordinate axis, labelled by the axis and the angle shown.
Factor turn(const char* symbol, const char* axisName, const Vector3d& axis, double theta,
            LabelValue degrees) {
    return {
        symbol, axisName, LabelShape::Angle, {degrees}, Affine3d(AngleAxisd(theta, axis)).matrix()};
}

// The label shows the integer degrees as typed, and the matrix uses the same angle converted to
// radians.
Factor wholeTurn(const char* symbol, const char* axisName, const Vector3d& axis, int angle) {
    return turn(symbol, axisName, axis, degreesToRadians(angle),
                {Whole, static_cast<double>(angle)});
}

// Here the angle is only known in radians, so the label shows it converted to degrees in Double
// form. A heading of atan2(1, 1) shows as 45.
Factor partTurn(const char* symbol, const char* axisName, const Vector3d& axis, double theta) {
    return turn(symbol, axisName, axis, theta, {Double, theta * degreesPerRadian});
}

// The values were stored from ints, so the cast gets back exactly the coordinates the command was
// given.
WholePoint wholePointAt(const Step& step, int first) {
    return {static_cast<int>(step.values[first]), static_cast<int>(step.values[first + 1]),
            static_cast<int>(step.values[first + 2])};
}

std::vector<Factor> openFactors(const Step&) {
    return {};
}

std::vector<Factor> translateFactors(const Step& step) {
    return {translation("T(d)", vectorOf(wholePointAt(step, 0)))};
}

std::vector<Factor> scaleFactors(const Step& step) {
    const Vector3d c = vectorOf(wholePointAt(step, 3));
    const Affine3d s(Eigen::Scaling(step.values[0], step.values[1], step.values[2]));
    const Factor scaling{
        "S(sx, sy, sz)",
        "S",
        LabelShape::List,
        {{Single, step.values[0]}, {Single, step.values[1]}, {Single, step.values[2]}},
        s.matrix()};
    // Through stepMatrix this becomes T(c) S T(−c). A point meets T(−c) first, so the scaling
    // happens about c; this matches frameMatrix's aboutCentre at t = 1.
    return {translation("T(c)", c), scaling, translation("T(−c)", -c)};
}

std::vector<Factor> rotateFactors(const Step& step) {
    const Vector3d c = vectorOf(wholePointAt(step, 3));
    const auto angle = [&](int i) { return static_cast<int>(step.values[i]); };
    // Listed as R_z R_y R_x, so a point is turned about X first. This is the same order
    // scaledTurns builds for the frames.
    return {translation("T(c)", c), wholeTurn("R_z(γ)", "R_z", Vector3d::UnitZ(), angle(2)),
            wholeTurn("R_y(β)", "R_y", Vector3d::UnitY(), angle(1)),
            wholeTurn("R_x(α)", "R_x", Vector3d::UnitX(), angle(0)), translation("T(−c)", -c)};
}

// The chain the command runs: the heading and elevation lay the line along +X, the turn is about
// X, and the two are undone.
std::vector<Factor> rotateLineFactors(const Step& step) {
    const WholeLine line = lineOf(step);
    const Vector3d a = vectorOf(line.a);
    const LineAngles angles = lineAngles(line);
    const double h = angles.heading;
    const double e = angles.elevation;
    const Vector3d z = Vector3d::UnitZ();
    const Vector3d y = Vector3d::UnitY();
    // Trace for the line (0,0,0)→(1,1,0): h = 45°, e = 0. R_z(−h) turns the direction (1,1,0) onto
    // +X, and R_y(e) does nothing. In general, R_z(−h) brings the direction to (cos e, 0, sin e),
    // and R_y(e) then lays it on (1, 0, 0).
    return {translation("T(A)", a),
            partTurn("R_z(h)", "R_z", z, h),
            partTurn("R_y(−e)", "R_y", y, -e),
            wholeTurn("R_x(φ)", "R_x", Vector3d::UnitX(), static_cast<int>(step.values[0])),
            partTurn("R_y(e)", "R_y", y, e),
            partTurn("R_z(−h)", "R_z", z, -h),
            translation("T(−A)", -a)};
}

std::vector<Factor> matrixFactors(const Step& step) {
    AffineEntries entries;
    std::copy_n(step.values.begin(), entries.size(), entries.begin());
    // A typed matrix is its own single factor, with no values in its label.
    return {{"M", "M", LabelShape::Name, {}, matrixOf(entries)}};
}

// Each table lines up with step.values index by index. The scale factors are Single because
// scaleStep takes floats.
constexpr ValueForm translateForms[] = {Whole, Whole, Whole};
constexpr ValueForm scaleForms[] = {Single, Single, Single, Whole, Whole, Whole};
constexpr ValueForm rotateForms[] = {Whole, Whole, Whole, Whole, Whole, Whole};
constexpr ValueForm rotateLineForms[] = {Whole, Whole, Whole, Whole, Whole, Whole, Whole};
constexpr ValueForm matrixForms[] = {Double, Double, Double, Double, Double, Double,
                                     Double, Double, Double, Double, Double, Double};

// One row per kind: caption, keyword, value forms, name pattern and factor function. The caption
// and pattern are looked up in the "Steps" translations when StepText shows them.
const StepKindRow kinds[] = {
    {StepKind::Open,
     KV_TRANSLATE_NOOP("Steps", "Open"),
     "open",
     {},
     KV_TRANSLATE_NOOP("Steps", "Open %1"),
     openFactors},
    {StepKind::Translate, KV_TRANSLATE_NOOP("Steps", "Posúvanie"), "translate", translateForms,
     KV_TRANSLATE_NOOP("Steps", "Posúvanie (%1, %2, %3)"), translateFactors},
    {StepKind::Scale, KV_TRANSLATE_NOOP("Steps", "Škálovanie"), "scale", scaleForms,
     KV_TRANSLATE_NOOP("Steps", "Škálovanie (%1, %2, %3) about (%4, %5, %6)"), scaleFactors},
    {StepKind::Rotate, KV_TRANSLATE_NOOP("Steps", "Otočenie"), "rotate", rotateForms,
     KV_TRANSLATE_NOOP("Steps", "Otočenie (%1°, %2°, %3°) about (%4, %5, %6)"), rotateFactors},
    {StepKind::RotateLine, KV_TRANSLATE_NOOP("Steps", "Otočenie okolo priamky"), "rotate-line",
     rotateLineForms,
     KV_TRANSLATE_NOOP("Steps", "Otočenie okolo priamky %1° about (%2, %3, %4)→(%5, %6, %7)"),
     rotateLineFactors},
    {StepKind::Matrix, KV_TRANSLATE_NOOP("Steps", "Matica"), "matrix", matrixForms,
     KV_TRANSLATE_NOOP("Steps", "Matica"), matrixFactors},
};

// The fold expression fills values[0], values[1] and so on in argument order. Each value becomes a
// double, which holds an int or a float exactly.
template <typename... Values> Step stepOf(StepKind kind, Values... values) {
    Step step;
    step.kind = kind;
    int i = 0;
    ((step.values[i++] = static_cast<double>(values)), ...);
    return step;
}

} // namespace

std::span<const StepKindRow> stepKinds() {
    return kinds;
}

const StepKindRow& kindRow(StepKind kind) {
    // Dereferences the search result unchecked, so kind must have a row in kinds; each kind
    // handled in this file has one.
    return *std::find_if(std::begin(kinds), std::end(kinds),
                         [kind](const StepKindRow& row) { return row.kind == kind; });
}

// Open is skipped, so the keyword "open" yields nullptr. A match returns a pointer into the static
// table.
const StepKindRow* kindOfKeyword(std::string_view keyword) {
    for (const StepKindRow& row : stepKinds())
        if (row.kind != StepKind::Open && row.keyword == keyword)
            return &row;
    return nullptr;
}

std::vector<Factor> stepFactors(const Step& step) {
    return kindRow(step.kind).factors(step);
}

Matrix4d stepMatrix(const Step& step) {
    Matrix4d product = Matrix4d::Identity();
    for (const Factor& factor : stepFactors(step))
        product = product * factor.matrix;
    return product;
}

// The same rotation about a line, written as one turn about the unit direction u: T(A) R(u, φ)
// T(−A). Other kinds get no factors.
std::vector<Factor> axisAngleFactors(const Step& step) {
    if (step.kind != StepKind::RotateLine)
        return {};
    const WholeLine line = lineOf(step);
    const Vector3d a = vectorOf(line.a);
    const Vector3d u = (vectorOf(line.b) - a).normalized();
    const int angle = static_cast<int>(step.values[0]);
    const Factor rotation{
        "R(u, φ)",
        "R",
        LabelShape::AxisAngle,
        {{Double, u.x()}, {Double, u.y()}, {Double, u.z()}, {Whole, static_cast<double>(angle)}},
        Affine3d(AngleAxisd(degreesToRadians(angle), u)).matrix()};
    return {translation("T(A)", a), rotation, translation("T(−A)", -a)};
}

LineAngles lineAngles(const WholeLine& line) {
    const Vector3d d = vectorOf(line.b) - vectorOf(line.a);
    // Heading is the direction's angle in the XY plane; elevation is its angle above that plane.
    // For d = (3, 4, 0): h = atan2(4, 3) ≈ 53.13° and e = 0. For d = (0, 0, 5): h = atan2(0, 0) =
    // 0 and e = 90°.
    return {std::atan2(d.y(), d.x()), std::atan2(d.z(), std::hypot(d.x(), d.y()))};
}

Step translateStep(int dx, int dy, int dz) {
    return stepOf(StepKind::Translate, dx, dy, dz);
}

Step scaleStep(float sx, float sy, float sz, WholePoint c) {
    return stepOf(StepKind::Scale, sx, sy, sz, c.x, c.y, c.z);
}

Step rotateStep(int alpha, int beta, int gamma, WholePoint c) {
    return stepOf(StepKind::Rotate, alpha, beta, gamma, c.x, c.y, c.z);
}

Step rotateLineStep(int angle, const WholeLine& l) {
    return stepOf(StepKind::RotateLine, angle, l.a.x, l.a.y, l.a.z, l.b.x, l.b.y, l.b.z);
}

Step matrixStep(const AffineEntries& entries) {
    Step step;
    step.kind = StepKind::Matrix;
    // The entries are stored in their own order, which matrixFactors copies back out.
    std::copy(entries.begin(), entries.end(), step.values.begin());
    return step;
}

Step openStep(const std::string& fileName, std::optional<ModelDigits> digits) {
    Step step;
    step.kind = StepKind::Open;
    step.fileName = fileName;
    step.digits = digits;
    return step;
}

// values[0] is the angle, values[1..3] are A and values[4..6] are B, matching rotateLineStep's
// order.
WholeLine lineOf(const Step& step) {
    return {wholePointAt(step, 1), wholePointAt(step, 4)};
}

Matrix4d matrixOf(const AffineEntries& entries) {
    Matrix4d m = Matrix4d::Identity();
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column)
            m(row, column) = entries[4 * row + column];
    return m;
}

Vector3d applied(const Matrix4d& m, const Point3D& p) {
    // The point is taken with w = 1, and w is dropped without dividing, which assumes an affine
    // last row.
    const Eigen::Vector4d moved = m * Eigen::Vector4d(p.x, p.y, p.z, 1);
    return moved.head<3>();
}

} // namespace kv
