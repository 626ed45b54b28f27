// The hint: the affine map between two sets of 24 points fitted by least squares, that map read
// as one of the program's own steps where it is one, and the hint in words.
#include "task/Hint.h"

#include "model/EigenNames.h"
#include "model/StepText.h"
#include "model/Zobraz.h"
#include "platform/Translation.h"
#include "task/Verdicts.h"

#include <Eigen/Dense>
#include <Eigen/Geometry>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace kv {

using Eigen::Matrix3d;

namespace {

using Points = ModelHistory::Points;

constexpr int pointCount = Zobraz::POINTS_PER_MODEL;
constexpr double degreesPerRadian = 180 / std::numbers::pi;
// How far below one unit a value may lie from a whole number and still be taken as it.
constexpr double wholeness = 1e-9;

using Columns = Eigen::Matrix<double, 3, pointCount>;

Columns columnsOf(const Points& points) {
    Columns columns;
    for (int i = 0; i < pointCount; ++i)
        columns.col(i) = Vector3d(points[i].x, points[i].y, points[i].z);
    return columns;
}

// The map m moves every current point within eps of where fitted moves it.
bool sameMotion(const Matrix4d& m, const Matrix4d& fitted, const Columns& current, double eps) {
    const Columns a = (m.topLeftCorner<3, 3>() * current).colwise() + m.topRightCorner<3, 1>();
    const Columns b =
        (fitted.topLeftCorner<3, 3>() * current).colwise() + fitted.topRightCorner<3, 1>();
    return (a - b).colwise().norm().maxCoeff() <= eps;
}

double nearWhole(double value) {
    const double whole = std::round(value);
    return std::fabs(value - whole) <= wholeness ? whole : value;
}

Step stepOfValues(StepKind kind, std::initializer_list<double> values) {
    Step step;
    step.kind = kind;
    std::copy(values.begin(), values.end(), step.values.begin());
    return step;
}

Matrix4d translationMatrix(const Vector3d& d) {
    return Affine3d(Translation3d(d)).matrix();
}

std::optional<Step> asTranslation(const Matrix4d& map, const Columns& current, double eps) {
    const Vector3d d = map.topRightCorner<3, 1>().unaryExpr(&nearWhole);
    if (!sameMotion(translationMatrix(d), map, current, eps))
        return std::nullopt;
    return stepOfValues(StepKind::Translate, {d.x(), d.y(), d.z()});
}

// A direction whose small whole multiple is whole, as that whole vector; else none.
std::optional<Vector3d> wholeDirection(const Vector3d& u) {
    const Vector3d unit = u / u.cwiseAbs().maxCoeff();
    for (int k = 1; k <= 12; ++k) {
        const Vector3d v = unit * k;
        if ((v - v.array().round().matrix()).cwiseAbs().maxCoeff() <= 1e-9)
            return v.array().round().matrix();
    }
    return std::nullopt;
}

// A rigid motion without slide along its axis: the axis point nearest the centre and a second
// point about 100 units along the axis, each whole where the axis passes through one.
std::optional<Step> asRotation(const Matrix4d& map, const Columns& current, double eps) {
    const Matrix3d linear = map.topLeftCorner<3, 3>();
    const Eigen::JacobiSVD<Matrix3d> svd(linear, Eigen::ComputeFullU | Eigen::ComputeFullV);
    const Matrix3d r = svd.matrixU() * svd.matrixV().transpose();
    if (r.determinant() < 0)
        return std::nullopt;
    const AngleAxisd turn(r);
    if (turn.angle() == 0)
        return std::nullopt;
    const Vector3d u = turn.axis();
    const Vector3d t = map.topRightCorner<3, 1>();
    const Vector3d across = t - u * u.dot(t);
    const Vector3d onAxis =
        (Matrix3d::Identity() - r).completeOrthogonalDecomposition().solve(across);
    const Vector3d centre = current.rowwise().mean();
    Vector3d a = onAxis + u * u.dot(centre - onAxis);
    const Vector3d rounded = a.array().round().matrix();
    if ((rounded - a - u * u.dot(rounded - a)).norm() <= 1e-9 * std::max(1.0, a.norm()))
        a = rounded;
    Vector3d b = a + 100 * u;
    if (const auto whole = wholeDirection(u))
        b = a + *whole * std::ceil(100 / whole->norm());
    const double angle = turn.angle() * degreesPerRadian;
    const Matrix4d m = translationMatrix(a) *
                       Affine3d(AngleAxisd(turn.angle(), (b - a).normalized())).matrix() *
                       translationMatrix(-a);
    if (!sameMotion(m, map, current, eps))
        return std::nullopt;
    return stepOfValues(StepKind::RotateLine,
                        {nearWhole(angle), a.x(), a.y(), a.z(), b.x(), b.y(), b.z()});
}

// A diagonal linear part with a fixed point: the centre where each scale other than 1 fixes it;
// along an axis whose scale is 1, the centre's whole part there.
std::optional<Step> asScaling(const Matrix4d& map, const Columns& current, double eps) {
    const Vector3d t = map.topRightCorner<3, 1>();
    const Vector3d middle = current.rowwise().mean();
    Vector3d s;
    Vector3d c;
    for (int i = 0; i < 3; ++i) {
        s[i] = std::fabs(map(i, i) - 1) <= wholeness ? 1 : map(i, i);
        c[i] = nearWhole(s[i] == 1 ? std::trunc(middle[i]) : t[i] / (1 - s[i]));
    }
    const Matrix4d m =
        translationMatrix(c) * Affine3d(Eigen::Scaling(s)).matrix() * translationMatrix(-c);
    if (!sameMotion(m, map, current, eps))
        return std::nullopt;
    return stepOfValues(StepKind::Scale, {s.x(), s.y(), s.z(), c.x(), c.y(), c.z()});
}

Step asMatrix(const Matrix4d& map) {
    Step step;
    step.kind = StepKind::Matrix;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column)
            step.values[4 * row + column] = map(row, column);
    return step;
}

// The least-squares map from current to target; where current spans fewer than three
// dimensions, the one whose linear part lies nearest the identity.
Matrix4d fittedMap(const Columns& current, const Columns& target) {
    const Vector3d p = current.rowwise().mean();
    const Vector3d q = target.rowwise().mean();
    const Columns from = current.colwise() - p;
    const Columns to = target.colwise() - q;
    const Matrix3d change =
        from.transpose().completeOrthogonalDecomposition().solve((to - from).transpose());
    const Matrix3d linear = Matrix3d::Identity() + change.transpose();
    Matrix4d map = Matrix4d::Identity();
    map.topLeftCorner<3, 3>() = linear;
    map.topRightCorner<3, 1>() = q - linear * p;
    return map;
}

// The step's values in its name's pattern, each for reading.
std::string valuedName(const Step& step) {
    std::vector<std::string> values;
    for (std::size_t i = 0; i < kindRow(step.kind).forms.size(); ++i)
        values.push_back(readableText(step.values[i]));
    return filledName(namePattern(step.kind), values);
}

std::string matrixRowsText(const Step& step) {
    std::string text;
    for (int row = 0; row < 3; ++row) {
        text += row == 0 ? "(" : "; ";
        for (int column = 0; column < 4; ++column)
            text +=
                (column == 0 ? "" : listSeparator()) + readableText(step.values[4 * row + column]);
    }
    return text + ")";
}

// A matrix as lines of four entries, each the shortest text that reads back as the same double,
// as the Typed Matrix takes a pasted block.
std::string matrixLines(const Eigen::Matrix4d& m) {
    std::string text = matrixPlainText(m);
    std::string lines;
    for (const char c : text)
        lines += c == '\t' ? std::string("   ") : std::string(1, c);
    const auto last = lines.find_last_not_of(" \t\r\n");
    return lines.substr(0, last == std::string::npos ? 0 : last + 1);
}

} // namespace

Hint hintToward(const Points& current, const Points& target, double tolerance) {
    const Columns from = columnsOf(current);
    const Columns to = columnsOf(target);
    Hint hint;
    hint.map = fittedMap(from, to);
    hint.none = matchSegments(current, target, tolerance).onTarget == Zobraz::SEGMENTS_PER_MODEL;
    const Columns moved =
        (hint.map.topLeftCorner<3, 3>() * from).colwise() + hint.map.topRightCorner<3, 1>();
    hint.reaches = (moved - to).colwise().norm().maxCoeff() <= tolerance;
    // Far below the tolerance, and far above the single rounding the points carry.
    const double eps = std::max(tolerance / 20, 1e-4);
    if (auto step = asTranslation(hint.map, from, eps))
        hint.step = *step;
    else if (auto turn = asRotation(hint.map, from, eps))
        hint.step = *turn;
    else if (auto scaling = asScaling(hint.map, from, eps))
        hint.step = *scaling;
    else
        hint.step = asMatrix(hint.map);
    return hint;
}

Hint taskHint(const Task& task, const ModelHistory::Points& current) {
    if (task.goal == TaskGoal::Pose)
        return hintToward(current, targetPoints(task), task.tolerance);
    Hint hint;
    hint.firstStep = true;
    hint.map = stepMatrix(task.steps.front().step);
    AffineEntries entries{};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column)
            entries[static_cast<std::size_t>(4 * row + column)] = hint.map(row, column);
    hint.step = matrixStep(entries);
    return hint;
}

std::string hintText(const Hint& hint) {
    if (hint.firstStep)
        return filled(translate("Task", "The first step's matrix:\n%1"), {matrixLines(hint.map)});
    if (hint.none)
        return translate("Task", "Nothing is missing: the model lies on the target.");
    if (!hint.reaches)
        return translate("Task", "No step reaches the target from here: the model has lost a "
                                 "dimension the target has. Undo the step that flattened it.");
    if (hint.step.kind == StepKind::Matrix)
        return filled(translate("Task", "Missing: Matica %1"), {matrixRowsText(hint.step)});
    return filled(translate("Task", "Missing: %1"), {valuedName(hint.step)});
}

std::string numberedHintText(const Hint& hint, int number) {
    return filled(translate("Task", "Hint %1. %2"), {std::to_string(number), hintText(hint)});
}

} // namespace kv
