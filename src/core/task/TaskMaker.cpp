// The task maker: a seeded engine drawn through whole-number arithmetic of its own, so that one
// seed makes the same tasks from every standard library; each step drawn again until it moves the
// model, keeps it inside the picture and is no part of one step with the step before; the tasks
// compared by what a learner sees and answers; and the texts of the titles and prompts, in one
// table.
#include "task/TaskMaker.h"

#include "geometry/Transform.h"
#include "model/Picture.h"
#include "model/StepText.h"
#include "model/StepsFile.h"
#include "model/Zobraz.h"
#include "platform/Lines.h"
#include "platform/Translation.h"
#include "task/Route.h"
#include "task/TaskFile.h"
#include "task/Verdicts.h"

#include <Eigen/Dense>
#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <span>
#include <string>
#include <string_view>

namespace kv {

namespace {

using Eigen::Matrix4d;
using Eigen::Vector3d;
using Points = ModelHistory::Points;

// Every text the maker writes: a title or a prompt line, %1 to %9 the values put in.
enum class Text {
    PoseTitle,
    MatrixTitle,
    PointTitle,
    PoseGoal,
    PoseKinds,
    PoseSteps,
    MatrixIntro,
    MatrixAsk,
    PointIntro,
    PointAsk,
    StepLine,
    Translate,
    Scale,
    ScaleAlong,
    ScaleEach,
    Rotate,
    RotateEach,
    RotateLine,
    Matrix,
};

struct TextRow {
    Text id;
    std::string_view text;
};

// A list of numbers, "(10, 0, -20)", stands for one value, so that it takes the list separator
// of the user's decimal separator.
constexpr std::array texts{
    TextRow{Text::PoseTitle, KV_TRANSLATE_NOOP("TaskMaker", "Task %1: onto the ghost")},
    TextRow{Text::MatrixTitle, KV_TRANSLATE_NOOP("TaskMaker", "Task %1: the matrix of the steps")},
    TextRow{Text::PointTitle, KV_TRANSLATE_NOOP("TaskMaker", "Task %1: where point %2 ends up")},
    TextRow{Text::PoseGoal,
            KV_TRANSLATE_NOOP("TaskMaker",
                              "Move the model onto the ghost, which shows where it must end up.")},
    TextRow{Text::PoseKinds, KV_TRANSLATE_NOOP("TaskMaker", "Steps allowed: %1.")},
    TextRow{Text::PoseSteps,
            KV_TRANSLATE_NOOP("TaskMaker",
                              "The teacher's solution takes %1; any steps that land on the ghost "
                              "count.")},
    TextRow{Text::MatrixIntro,
            KV_TRANSLATE_NOOP("TaskMaker",
                              "The model goes through these steps, in this order (angles in "
                              "degrees, right-handed):")},
    TextRow{Text::MatrixAsk,
            KV_TRANSLATE_NOOP("TaskMaker", "Type the 4x4 matrix of all the steps together.")},
    TextRow{Text::PointIntro,
            KV_TRANSLATE_NOOP("TaskMaker",
                              "Point %1 starts at %2. The model goes through these steps, in this "
                              "order (angles in degrees, right-handed):")},
    TextRow{
        Text::PointAsk,
        KV_TRANSLATE_NOOP("TaskMaker", "Type the three coordinates at which point %1 ends up.")},
    TextRow{Text::StepLine, KV_TRANSLATE_NOOP("TaskMaker", "%1. %2")},
    TextRow{Text::Translate, KV_TRANSLATE_NOOP("TaskMaker", "Move by %1.")},
    TextRow{Text::Scale, KV_TRANSLATE_NOOP("TaskMaker", "Scale by %1 about %2.")},
    TextRow{Text::ScaleAlong, KV_TRANSLATE_NOOP("TaskMaker", "Scale by %1 along %2 about %3.")},
    TextRow{Text::ScaleEach,
            KV_TRANSLATE_NOOP("TaskMaker", "Scale by %1 along x, y and z about %2.")},
    TextRow{Text::Rotate,
            KV_TRANSLATE_NOOP("TaskMaker", "Turn by %1° about the %2 axis through %3.")},
    TextRow{Text::RotateEach,
            KV_TRANSLATE_NOOP("TaskMaker", "Turn by %1° about the x axis, then by %2° about the y "
                                           "axis, then by %3° about the z axis, through %4.")},
    TextRow{Text::RotateLine,
            KV_TRANSLATE_NOOP("TaskMaker", "Turn by %1° about the line from %2 to %3.")},
    TextRow{Text::Matrix,
            KV_TRANSLATE_NOOP("TaskMaker", "Apply the matrix with the rows %1, %2 and %3.")},
};

// The text in the language of the run with %1, %2 ... replaced by values, in order.
std::string textOf(Text id, std::initializer_list<std::string> values = {}) {
    const auto row = std::ranges::find(texts, id, &TextRow::id);
    return filled(translate("TaskMaker", row->text.data()), values);
}

// Whole numbers from the engine's own bits: the standard distributions differ between libraries.
class Draw {
public:
    explicit Draw(std::uint64_t seed) : engine(seed) {}

    // From 0 to n - 1, each as likely: draws at or above the last whole multiple of n are drawn
    // again.
    std::size_t below(std::size_t n) {
        const std::uint64_t count = n;
        const std::uint64_t limit = UINT64_MAX - UINT64_MAX % count;
        std::uint64_t value = engine();
        while (value >= limit)
            value = engine();
        return static_cast<std::size_t>(value % count);
    }
    int between(int lowest, int highest) {
        return lowest + static_cast<int>(below(static_cast<std::size_t>(highest - lowest + 1)));
    }
    bool coin() { return below(2) == 0; }
    template <typename Values> auto any(const Values& values) {
        return values[below(std::size(values))];
    }

private:
    std::mt19937_64 engine;
};

constexpr std::array quarterAndHalfTurns{90, 180};
constexpr std::array factors{0.5f, 2.0f, 3.0f, -1.0f, 1.5f};
constexpr std::array shears{0.5, 1.0, -1.0, 2.0};
constexpr std::array defaultKinds{StepKind::Translate, StepKind::Scale, StepKind::Rotate,
                                  StepKind::RotateLine};
// Moves up to 90 either way: a Smer field takes three characters, so nothing below -99.
constexpr int mostTens = 9;
// How far every point of a pose stays from the picture's edges, in pixels.
constexpr float pictureMargin = 10;
// Draws of one step before the task is drawn again, and tries at one task before the model is
// taken to give no more.
constexpr int triesPerStep = 60;
constexpr int triesPerTask = 400;
// What tells whole values from the rounding of double arithmetic.
constexpr double rounding = 1e-6;

// What a step is drawn from: the kinds, the sizes of turn and how free its points are.
struct Choices {
    std::span<const StepKind> kinds;
    std::span<const int> turns;
    bool hard;
};

Choices choicesOf(const TaskMaking& making) {
    return {making.kinds.empty() ? std::span<const StepKind>(defaultKinds) : making.kinds,
            making.angles.empty() ? std::span<const int>(quarterAndHalfTurns) : making.angles,
            making.hard};
}

// A size of turn either way; a half turn one way only, the other being the same turn.
int turnOf(Draw& draw, std::span<const int> turns) {
    const int size = draw.any(turns);
    return size == mostAngle || draw.coin() ? size : -size;
}

int tensOf(Draw& draw) {
    return (draw.coin() ? 10 : -10) * draw.between(1, mostTens);
}

// Which of x, y and z a step changes: any of the seven non-empty choices.
std::array<bool, 3> axesOf(Draw& draw) {
    const std::size_t mask = draw.below(7) + 1;
    return {(mask & 1) != 0, (mask & 2) != 0, (mask & 4) != 0};
}

bool isWhole(float value) {
    return std::fabs(value) <= 1e6f && value == std::floor(value);
}

bool same(const WholePoint& a, const WholePoint& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

// The point on whole units, or none.
std::optional<WholePoint> wholeOf(const Point3D& p) {
    if (!isWhole(p.x) || !isWhole(p.y) || !isWhole(p.z))
        return std::nullopt;
    return WholePoint{static_cast<int>(p.x), static_cast<int>(p.y), static_cast<int>(p.z)};
}

// The model's points now that lie on whole units, each once, in the model's order.
std::vector<WholePoint> ownPoints(const Points& points) {
    std::vector<WholePoint> own;
    for (int i = 0; i < Zobraz::POINTS_PER_MODEL; ++i) {
        const std::optional<WholePoint> whole = wholeOf(points[i]);
        if (whole &&
            std::ranges::none_of(own, [&](const WholePoint& q) { return same(q, *whole); }))
            own.push_back(*whole);
    }
    return own;
}

// The model's segments now whose ends lie on whole units and apart.
std::vector<WholeLine> ownEdges(const Points& points) {
    std::vector<WholeLine> edges;
    for (int k = 0; k < Zobraz::SEGMENTS_PER_MODEL; ++k) {
        const std::optional<WholePoint> a = wholeOf(points[2 * k]);
        const std::optional<WholePoint> b = wholeOf(points[2 * k + 1]);
        if (a && b && !same(*a, *b))
            edges.push_back({*a, *b});
    }
    return edges;
}

// A multiple of step within the box the model's points span along axis, widened by widen and to
// the multiples around it.
int multipleNear(Draw& draw, const Points& points, float Point3D::*axis, int step, float widen) {
    const auto [low, high] =
        std::ranges::minmax_element(points.begin(), points.begin() + Zobraz::POINTS_PER_MODEL, {},
                                    [&](const Point3D& p) { return p.*axis; });
    return step * draw.between(static_cast<int>(std::floor(((*low).*axis - widen) / step)),
                               static_cast<int>(std::ceil(((*high).*axis + widen) / step)));
}

// A point of whole hundreds near the model, or on a calculator's tasks of whole tens anywhere
// within a hundred of it.
WholePoint roundPointNear(Draw& draw, const Points& points, bool hard) {
    const int step = hard ? 10 : 100;
    const float widen = hard ? 100 : 0;
    const int x = multipleNear(draw, points, &Point3D::x, step, widen);
    const int y = multipleNear(draw, points, &Point3D::y, step, widen);
    return {x, y, multipleNear(draw, points, &Point3D::z, step, widen)};
}

// A centre or a line's end: one of the model's own points or a round point near it.
WholePoint centreOf(Draw& draw, const Points& points, bool hard) {
    const std::vector<WholePoint> own = ownPoints(points);
    if (!own.empty() && draw.coin())
        return own[draw.below(own.size())];
    return roundPointNear(draw, points, hard);
}

WholeLine axisLineFrom(Draw& draw, WholePoint a) {
    WholePoint b = a;
    const int along = draw.coin() ? 100 : -100;
    const std::array<int*, 3> axes{&b.x, &b.y, &b.z};
    *axes[draw.below(3)] += along;
    return {a, b};
}

// By hand: a line along an axis or along one of the model's segments, either way. On a
// calculator's tasks: through any two of the points a centre may be on.
WholeLine lineOf(Draw& draw, const Points& points, bool hard) {
    if (hard) {
        const WholePoint a = centreOf(draw, points, true);
        const WholePoint b = centreOf(draw, points, true);
        return same(a, b) ? axisLineFrom(draw, a) : WholeLine{a, b};
    }
    const std::vector<WholeLine> edges = ownEdges(points);
    if (edges.empty() || draw.coin())
        return axisLineFrom(draw, centreOf(draw, points, false));
    const WholeLine edge = edges[draw.below(edges.size())];
    return draw.coin() ? edge : WholeLine{edge.b, edge.a};
}

Step matrixOfDraw(Draw& draw) {
    AffineEntries entries{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0};
    if (draw.coin()) {
        const std::size_t row = draw.below(3);
        std::size_t column = draw.below(2);
        column += column >= row ? 1 : 0;
        entries[4 * row + column] = draw.any(shears);
    } else {
        const std::array<bool, 3> axes = axesOf(draw);
        for (std::size_t i = 0; i < 3; ++i)
            if (axes[i])
                entries[5 * i] = draw.any(factors);
    }
    if (draw.coin()) {
        const std::array<bool, 3> axes = axesOf(draw);
        for (std::size_t i = 0; i < 3; ++i)
            if (axes[i])
                entries[4 * i + 3] = tensOf(draw);
    }
    return matrixStep(entries);
}

Step stepOfDraw(Draw& draw, const Choices& choices, const Points& points) {
    switch (draw.any(choices.kinds)) {
    case StepKind::Translate: {
        const std::array<bool, 3> axes = axesOf(draw);
        std::array<int, 3> offset{};
        for (std::size_t i = 0; i < 3; ++i)
            offset[i] = axes[i] ? tensOf(draw) : 0;
        return translateStep(offset[0], offset[1], offset[2]);
    }
    case StepKind::Scale: {
        const float factor = draw.any(factors);
        const std::size_t pattern = draw.below(4);
        std::array<float, 3> by{factor, factor, factor};
        if (pattern > 0)
            for (std::size_t i = 0; i < 3; ++i)
                by[i] = i + 1 == pattern ? factor : 1;
        return scaleStep(by[0], by[1], by[2], centreOf(draw, points, choices.hard));
    }
    case StepKind::Rotate: {
        std::array<int, 3> by{};
        by[draw.below(3)] = turnOf(draw, choices.turns);
        return rotateStep(by[0], by[1], by[2], centreOf(draw, points, choices.hard));
    }
    case StepKind::RotateLine: {
        const int angle = turnOf(draw, choices.turns);
        return rotateLineStep(angle, lineOf(draw, points, choices.hard));
    }
    case StepKind::Matrix:
    case StepKind::Open:
        break;
    }
    return matrixOfDraw(draw);
}

// Two poses within twice the tolerance of each other: a pose within it of both lies on both.
bool samePose(const Points& a, const Points& b, double tolerance = defaultTolerance) {
    return matchSegments(a, b, tolerance).onTarget == Zobraz::SEGMENTS_PER_MODEL;
}

bool insidePicture(const Points& points) {
    Transform projection;
    return std::all_of(points.begin(), points.begin() + Zobraz::POINTS_PER_MODEL,
                       [&](const Point3D& p) {
                           const Point2D at = projection.project(p.x, p.y, p.z);
                           return at.u >= pictureMargin && at.u <= pictureWidth - pictureMargin &&
                                  at.v >= pictureMargin && at.v <= pictureHeight - pictureMargin;
                       });
}

bool nearWhole(double value) {
    return std::fabs(value - std::round(value)) <= rounding;
}

bool isTurn(const Step& step) {
    return step.kind == StepKind::Rotate || step.kind == StepKind::RotateLine;
}

// A turn's line: a point on it and its direction.
struct TurnLine {
    Vector3d point;
    Vector3d direction;
};

TurnLine turnLineOf(const Step& step) {
    if (step.kind == StepKind::RotateLine) {
        const Vector3d a(step.values[1], step.values[2], step.values[3]);
        const Vector3d b(step.values[4], step.values[5], step.values[6]);
        return {a, (b - a).normalized()};
    }
    Vector3d direction = Vector3d::Zero();
    for (int i = 0; i < 3; ++i)
        direction[i] = step.values[i] != 0 ? 1 : 0;
    return {Vector3d(step.values[3], step.values[4], step.values[5]), direction.normalized()};
}

// Two scalings together: per axis, the product of the factors about one whole centre, or a
// factor of 1 that moves nothing.
bool oneScaling(const Matrix4d& both) {
    for (int i = 0; i < 3; ++i) {
        const double factor = both(i, i);
        const double move = both(i, 3);
        if (std::fabs(factor - 1) <= rounding ? std::fabs(move) > rounding
                                              : !nearWhole(move / (1 - factor)))
            return false;
    }
    return true;
}

// Two turns about parallel lines together: one turn about a parallel line through a whole
// point, which along an axis is where the plane across it meets the line.
bool oneTurn(const Step& first, const Step& second, const Matrix4d& both) {
    const TurnLine a = turnLineOf(first);
    const TurnLine b = turnLineOf(second);
    if (a.direction.cross(b.direction).norm() > rounding)
        return false;
    int along = -1;
    for (int i = 0; i < 3; ++i)
        along = std::fabs(std::fabs(a.direction[i]) - 1) <= rounding ? i : along;
    if (along < 0)
        return (b.point - a.point).cross(a.direction).norm() <= rounding;
    const int i = (along + 1) % 3;
    const int j = (along + 2) % 3;
    Eigen::Matrix2d across;
    across << 1 - both(i, i), -both(i, j), -both(j, i), 1 - both(j, j);
    const Eigen::Vector2d centre = across.inverse() * Eigen::Vector2d(both(i, 3), both(j, 3));
    return nearWhole(centre[0]) && nearWhole(centre[1]);
}

// Whether two steps in a row are together one step of their kind, or one move: moves, scalings
// about one centre, turns about one line. Two typed matrices are always one, but their product is
// the question a matrix or point task asks.
bool asOne(const Step& first, const Step& second, TaskGoal goal) {
    const Matrix4d both = stepMatrix(second) * stepMatrix(first);
    if (first.kind == StepKind::Matrix || second.kind == StepKind::Matrix)
        return first.kind == second.kind && goal == TaskGoal::Pose;
    if (both.topLeftCorner<3, 3>().isApprox(Eigen::Matrix3d::Identity(), rounding))
        return true;
    if (first.kind == StepKind::Scale && second.kind == StepKind::Scale)
        return oneScaling(both);
    return isTurn(first) && isTurn(second) && oneTurn(first, second, both);
}

// The model after step, or none where a value does not fit its panel's field, the step fails,
// leaves the model's segments where they were or takes a point out of the picture.
std::optional<Zobraz> stepped(const Zobraz& model, const Step& step) {
    if (!fitsPanels(step))
        return std::nullopt;
    Zobraz next = model;
    NoTrace trace;
    try {
        replayStep(next, step, trace);
        if (samePose(next.points, model.points) || !insidePicture(next.points))
            return std::nullopt;
    } catch (const Exception&) {
        return std::nullopt;
    }
    return next;
}

// The steps of one task, or none when a step cannot be found that fits after the ones before.
std::optional<std::vector<Step>> stepsOfDraw(Draw& draw, const TaskMaking& making, TaskGoal goal,
                                             const Zobraz& start) {
    const Choices choices = choicesOf(making);
    Zobraz model = start;
    std::vector<Step> steps;
    for (int k = 0; k < making.steps; ++k) {
        std::optional<Zobraz> next;
        for (int tries = 0; !next && tries < triesPerStep; ++tries) {
            const Step step = stepOfDraw(draw, choices, model.points);
            if (!steps.empty() && asOne(steps.back(), step, goal))
                continue;
            next = stepped(model, step);
            if (next)
                steps.push_back(step);
        }
        if (!next)
            return std::nullopt;
        model = *next;
    }
    if (samePose(model.points, start.points))
        return std::nullopt;
    return steps;
}

std::string numberText(double value) {
    return readableText(value);
}

std::string listText(std::initializer_list<double> values) {
    std::string text;
    for (const double value : values)
        text += (text.empty() ? "" : listSeparator()) + numberText(value);
    return "(" + text + ")";
}

std::string axisName(int axis) {
    return std::string(1, static_cast<char>('x' + axis));
}

// How many of the first three values differ from what leaves an axis alone.
int axesChanged(const std::array<double, 12>& v, double alone) {
    return (v[0] != alone) + (v[1] != alone) + (v[2] != alone);
}

// The step in words: a made one scales by one factor along all axes or one, and turns about one
// axis; a teacher's own step may do more, said whole.
std::string stepText(const Step& step) {
    const auto& v = step.values;
    const auto point = [&](std::size_t first) {
        return listText({v[first], v[first + 1], v[first + 2]});
    };
    switch (step.kind) {
    case StepKind::Translate:
        return textOf(Text::Translate, {point(0)});
    case StepKind::Scale: {
        if (v[0] == v[1] && v[1] == v[2])
            return textOf(Text::Scale, {numberText(v[0]), point(3)});
        if (axesChanged(v, 1) > 1)
            return textOf(Text::ScaleEach, {point(0), point(3)});
        const int axis = v[0] != 1 ? 0 : v[1] != 1 ? 1 : 2;
        return textOf(Text::ScaleAlong, {numberText(v[axis]), axisName(axis), point(3)});
    }
    case StepKind::Rotate: {
        if (axesChanged(v, 0) > 1)
            return textOf(Text::RotateEach,
                          {numberText(v[0]), numberText(v[1]), numberText(v[2]), point(3)});
        const int axis = v[0] != 0 ? 0 : v[1] != 0 ? 1 : 2;
        return textOf(Text::Rotate, {numberText(v[axis]), axisName(axis), point(3)});
    }
    case StepKind::RotateLine:
        return textOf(Text::RotateLine, {numberText(v[0]), point(1), point(4)});
    case StepKind::Matrix:
    case StepKind::Open:
        break;
    }
    const auto row = [&](std::size_t r) {
        return listText({v[4 * r], v[4 * r + 1], v[4 * r + 2], v[4 * r + 3]});
    };
    return textOf(Text::Matrix, {row(0), row(1), row(2)});
}

std::string kindsText(std::span<const StepKind> kinds) {
    std::string text;
    for (StepKind kind : kinds)
        text += (text.empty() ? "" : ", ") + kindCaptionText(kind);
    return text;
}

std::string stepsCountText(std::size_t count) {
    const int n = static_cast<int>(count);
    return n == 1 ? translate("TaskMaker", "1 step")
                  : translate("TaskMaker", "%n steps", nullptr, n);
}

TaskGoal goalOf(const TaskMaking& making, int index) {
    if (making.goal)
        return *making.goal;
    constexpr std::array mix{TaskGoal::Pose, TaskGoal::Matrix, TaskGoal::Pose, TaskGoal::Point};
    return mix[static_cast<std::size_t>(index) % mix.size()];
}

// The point a point task asks about: one the steps move.
int pointOf(Draw& draw, const Points& start, const Points& target) {
    std::vector<int> moved;
    for (int i = 0; i < Zobraz::POINTS_PER_MODEL; ++i)
        if (std::hypot(double(start[i].x) - target[i].x, double(start[i].y) - target[i].y,
                       double(start[i].z) - target[i].z) > 1)
            moved.push_back(i + 1);
    return moved.empty() ? 1 : moved[draw.below(moved.size())];
}

void addStepLines(Task& task) {
    for (std::size_t i = 0; i < task.steps.size(); ++i)
        task.prompt.push_back(
            textOf(Text::StepLine, {std::to_string(i + 1), stepText(task.steps[i].step)}));
}

// The title and the prompt for the task's goal and steps.
void word(Task& task, const TaskMaking& making, int number) {
    const std::string n = std::to_string(number);
    switch (task.goal) {
    case TaskGoal::Pose:
        task.title = textOf(Text::PoseTitle, {n});
        task.prompt.push_back(textOf(Text::PoseGoal));
        if (!making.kinds.empty())
            task.prompt.push_back(textOf(Text::PoseKinds, {kindsText(making.kinds)}));
        task.prompt.push_back(textOf(Text::PoseSteps, {stepsCountText(task.steps.size())}));
        return;
    case TaskGoal::Matrix:
        task.title = textOf(Text::MatrixTitle, {n});
        task.prompt.push_back(textOf(Text::MatrixIntro));
        addStepLines(task);
        task.prompt.push_back(textOf(Text::MatrixAsk));
        return;
    case TaskGoal::Point: {
        const Point3D start = startPoints(task)[task.point - 1];
        const std::string point = std::to_string(task.point);
        task.title = textOf(Text::PointTitle, {n, point});
        task.prompt.push_back(
            textOf(Text::PointIntro, {point, listText({start.x, start.y, start.z})}));
        addStepLines(task);
        task.prompt.push_back(textOf(Text::PointAsk, {point}));
        return;
    }
    }
}

// What a learner sees and answers of a task: its target, its matrix, and of a point task the
// point's end, exact.
struct Answers {
    Points target;
    Matrix4d matrix;
    std::optional<Vector3d> point;
};

Answers answersOf(const Task& task) {
    Answers answers{targetPoints(task), taskMatrix(task), std::nullopt};
    if (task.goal == TaskGoal::Point)
        answers.point = applied(answers.matrix, startPoints(task)[task.point - 1]);
    return answers;
}

// Entries within twice what the matrix check takes: no typed matrix is right for both.
bool sameMatrix(const Matrix4d& a, const Matrix4d& b) {
    for (int i = 0; i < 16; ++i)
        if (std::fabs(a(i / 4, i % 4) - b(i / 4, i % 4)) >
            2 * 0.001 * std::max(1.0, std::fabs(b(i / 4, i % 4))))
            return false;
    return true;
}

bool alike(const Answers& a, const Answers& b) {
    return samePose(a.target, b.target, 2 * defaultTolerance) || sameMatrix(a.matrix, b.matrix) ||
           (a.point && b.point && (*a.point - *b.point).norm() <= 2 * defaultTolerance);
}

// A task made: the task as it reads back and what tells it from the others.
struct Made {
    Task task;
    Answers answers;
};

// The task drawn, or none when its steps are not fit, it is like one made, or it reads back
// otherwise than made.
std::optional<Made> taskOfDraw(Draw& draw, const TaskMaking& making, int index,
                               const std::vector<Made>& made) {
    Task task;
    task.model = making.model;
    task.goal = goalOf(making, index);
    const Zobraz start = startModel(task);
    const std::optional<std::vector<Step>> steps = stepsOfDraw(draw, making, task.goal, start);
    if (!steps)
        return std::nullopt;
    for (const Step& step : *steps)
        task.steps.push_back({0, step});
    if (task.goal == TaskGoal::Pose && !making.kinds.empty())
        task.allowed = making.kinds;
    if (task.goal == TaskGoal::Point)
        task.point = pointOf(draw, start.points, targetPoints(task));
    const Answers answers = answersOf(task);
    if (std::ranges::any_of(made, [&](const Made& other) { return alike(other.answers, answers); }))
        return std::nullopt;
    word(task, making, index + 1);
    try {
        Task read = readTaskText(taskFileText(task));
        readTaskText(taskFileText(learnerTask(read)));
        return Made{read, answers};
    } catch (const ETaskFileError&) {
        return std::nullopt;
    }
}

// Refuses what no draw can give: a model partly outside the picture, moves alone in more than one
// step, which are one move, or poses of typed matrices alone in more than one step, which are one
// matrix.
void checkMaking(const TaskMaking& making) {
    Task task;
    task.model = making.model;
    if (!insidePicture(startPoints(task)))
        throw ETaskMakeError(translate(
            "TaskMaker", "the model does not lie inside the picture, so neither would its tasks"));
    if (making.steps > 1 && making.kinds == std::vector{StepKind::Translate})
        throw ETaskMakeError(translate(
            "TaskMaker", "with moves alone a task takes one step: two moves in a row are one"));
    const bool poses = !making.goal || *making.goal == TaskGoal::Pose;
    if (poses && making.steps > 1 && making.kinds == std::vector{StepKind::Matrix})
        throw ETaskMakeError(translate("TaskMaker", "with matrix steps alone a pose takes one "
                                                    "step: two typed matrices in a row are one"));
}

} // namespace

std::vector<Task> makeTasks(const TaskMaking& making) {
    checkMaking(making);
    Draw draw(making.seed);
    std::vector<Made> made;
    for (int index = 0; index < making.count; ++index) {
        std::optional<Made> task;
        for (int tries = 0; !task && tries < triesPerTask; ++tries)
            task = taskOfDraw(draw, making, index, made);
        if (!task)
            throw ETaskMakeError(filled(
                translate("TaskMaker", "the model gives no %1 different tasks of %2 with these "
                                       "kinds"),
                {std::to_string(making.count), stepsCountText(making.steps)}));
        made.push_back(*task);
    }
    std::vector<Task> tasks;
    for (Made& one : made)
        tasks.push_back(std::move(one.task));
    return tasks;
}

std::vector<std::string> stepsPrompt(const Task& task) {
    if (task.goal == TaskGoal::Pose)
        return {};
    Task worded = task;
    worded.prompt.clear();
    word(worded, TaskMaking{}, 1);
    return worded.prompt;
}

Task learnerTask(const Task& task) {
    if (task.goal != TaskGoal::Pose || task.target)
        return task;
    Task learner = task;
    const Points target = targetPoints(task);
    learner.target.emplace();
    std::copy_n(target.begin(), Zobraz::POINTS_PER_MODEL, learner.target->begin());
    learner.teacherSteps = static_cast<int>(task.steps.size());
    learner.steps.clear();
    return learner;
}

} // namespace kv
