// The task maker: a seeded engine drawn through whole-number arithmetic of its own, so that one
// seed makes the same tasks from every standard library; the steps tried on the model through
// their commands; and the texts of the titles and prompts, in one table.
#include "task/TaskMaker.h"

#include "model/StepText.h"
#include "model/StepsFile.h"
#include "model/Zobraz.h"
#include "platform/Lines.h"
#include "platform/Translation.h"
#include "task/TaskFile.h"
#include "task/Verdicts.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <iterator>
#include <random>
#include <span>
#include <string>
#include <string_view>

namespace kv {

namespace {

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
    Rotate,
    RotateLine,
    Matrix,
};

struct TextRow {
    Text id;
    std::string_view text;
};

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
                              "Point %1 starts at (%2, %3, %4). The model goes through these "
                              "steps, in this order (angles in degrees, right-handed):")},
    TextRow{
        Text::PointAsk,
        KV_TRANSLATE_NOOP("TaskMaker", "Type the three coordinates at which point %1 ends up.")},
    TextRow{Text::StepLine, KV_TRANSLATE_NOOP("TaskMaker", "%1. %2")},
    TextRow{Text::Translate, KV_TRANSLATE_NOOP("TaskMaker", "Move by (%1, %2, %3).")},
    TextRow{Text::Scale, KV_TRANSLATE_NOOP("TaskMaker", "Scale by %1 about (%2, %3, %4).")},
    TextRow{Text::ScaleAlong,
            KV_TRANSLATE_NOOP("TaskMaker", "Scale by %1 along %2 about (%3, %4, %5).")},
    TextRow{Text::Rotate,
            KV_TRANSLATE_NOOP("TaskMaker", "Turn by %1° about the %2 axis through (%3, %4, %5).")},
    TextRow{Text::RotateLine,
            KV_TRANSLATE_NOOP("TaskMaker",
                              "Turn by %1° about the line from (%2, %3, %4) to (%5, %6, %7).")},
    TextRow{
        Text::Matrix,
        KV_TRANSLATE_NOOP("TaskMaker",
                          "Apply the matrix with the rows (%1, %2, %3, %4), (%5, %6, %7, %8) and "
                          "(%9).")},
};

// The text in the language of the run with %1, %2 ... replaced by values, in order.
std::string textOf(Text id, std::initializer_list<std::string> values = {}) {
    const auto row = std::ranges::find(texts, id, &TextRow::id);
    return filled(translate("TaskMaker", row->text.data()), values);
}

std::string numberText(double value) {
    char text[64];
    const auto end = std::to_chars(std::begin(text), std::end(text), value).ptr;
    return {text, end};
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
    template <typename Value, std::size_t N> Value any(const std::array<Value, N>& values) {
        return values[below(N)];
    }

private:
    std::mt19937_64 engine;
};

struct WeightedAngle {
    int degrees;
    int weight;
};
// Multiples of 15°, a quarter turn and its half most often.
constexpr std::array angles{
    WeightedAngle{90, 6},  WeightedAngle{-90, 4}, WeightedAngle{45, 3},  WeightedAngle{-45, 3},
    WeightedAngle{180, 3}, WeightedAngle{30, 1},  WeightedAngle{-30, 1}, WeightedAngle{60, 1},
    WeightedAngle{-60, 1}, WeightedAngle{15, 1},  WeightedAngle{120, 1}, WeightedAngle{135, 1},
};
constexpr std::array factors{0.5f, 2.0f, 3.0f, -1.0f, 1.5f};
constexpr std::array shears{0.5, 1.0, -1.0, 2.0};
constexpr std::array defaultKinds{StepKind::Translate, StepKind::Scale, StepKind::Rotate,
                                  StepKind::RotateLine};
// Offsets up to 200, and no point of a made pose farther than this from the origin.
constexpr int mostTens = 20;
constexpr float farthestCoordinate = 2000;
// Tries at one task before the model is taken to give no more.
constexpr int triesPerTask = 400;

int angleOf(Draw& draw) {
    int total = 0;
    for (const WeightedAngle& angle : angles)
        total += angle.weight;
    int pick = static_cast<int>(draw.below(static_cast<std::size_t>(total)));
    for (const WeightedAngle& angle : angles) {
        if (pick < angle.weight)
            return angle.degrees;
        pick -= angle.weight;
    }
    return angles.front().degrees;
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

// The model's points now that lie on whole units, each once, in the model's order.
std::vector<WholePoint> ownPoints(const Points& points) {
    std::vector<WholePoint> own;
    for (int i = 0; i < Zobraz::POINTS_PER_MODEL; ++i) {
        const Point3D& p = points[i];
        if (!isWhole(p.x) || !isWhole(p.y) || !isWhole(p.z))
            continue;
        const WholePoint whole{static_cast<int>(p.x), static_cast<int>(p.y), static_cast<int>(p.z)};
        const auto same = [&](const WholePoint& q) {
            return q.x == whole.x && q.y == whole.y && q.z == whole.z;
        };
        if (std::ranges::none_of(own, same))
            own.push_back(whole);
    }
    return own;
}

// A whole hundred within the box the model's points span, widened to the hundreds around it.
int hundredWithin(Draw& draw, float lowest, float highest) {
    return 100 * draw.between(static_cast<int>(std::floor(lowest / 100)),
                              static_cast<int>(std::ceil(highest / 100)));
}

WholePoint hundredNear(Draw& draw, const Points& points) {
    const auto span = [&](float Point3D::*axis) {
        const auto [low, high] =
            std::ranges::minmax_element(points.begin(), points.begin() + Zobraz::POINTS_PER_MODEL,
                                        {}, [&](const Point3D& p) { return p.*axis; });
        return hundredWithin(draw, (*low).*axis, (*high).*axis);
    };
    const int x = span(&Point3D::x);
    const int y = span(&Point3D::y);
    return {x, y, span(&Point3D::z)};
}

// A centre or a line's end: one of the model's own points or a whole hundred near it.
WholePoint centreOf(Draw& draw, const Points& points) {
    const std::vector<WholePoint> own = ownPoints(points);
    if (!own.empty() && draw.coin())
        return own[draw.below(own.size())];
    return hundredNear(draw, points);
}

WholeLine lineFrom(Draw& draw, const Points& points) {
    const WholePoint a = centreOf(draw, points);
    std::vector<WholePoint> others = ownPoints(points);
    std::erase_if(others,
                  [&](const WholePoint& p) { return p.x == a.x && p.y == a.y && p.z == a.z; });
    if (!others.empty() && draw.coin())
        return {a, others[draw.below(others.size())]};
    WholePoint b = a;
    const int along = draw.coin() ? 100 : -100;
    std::array<int*, 3> axes{&b.x, &b.y, &b.z};
    *axes[draw.below(3)] += along;
    return {a, b};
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

Step stepOfDraw(Draw& draw, StepKind kind, const Points& points) {
    switch (kind) {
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
        return scaleStep(by[0], by[1], by[2], centreOf(draw, points));
    }
    case StepKind::Rotate: {
        std::array<int, 3> by{};
        by[draw.below(3)] = angleOf(draw);
        return rotateStep(by[0], by[1], by[2], centreOf(draw, points));
    }
    case StepKind::RotateLine: {
        const int angle = angleOf(draw);
        return rotateLineStep(angle, lineFrom(draw, points));
    }
    case StepKind::Matrix:
    case StepKind::Open:
        break;
    }
    return matrixOfDraw(draw);
}

bool samePose(const Points& a, const Points& b) {
    return matchSegments(a, b, defaultTolerance).onTarget == Zobraz::SEGMENTS_PER_MODEL;
}

bool withinReach(const Points& points) {
    return std::all_of(
        points.begin(), points.begin() + Zobraz::POINTS_PER_MODEL, [](const Point3D& p) {
            return std::fabs(p.x) <= farthestCoordinate && std::fabs(p.y) <= farthestCoordinate &&
                   std::fabs(p.z) <= farthestCoordinate;
        });
}

// The steps of one task, each moving the model's segments and keeping it within reach, or none
// when a step cannot be found so.
std::optional<std::vector<Step>> stepsOfDraw(Draw& draw, const TaskMaking& making,
                                             const Zobraz& start) {
    const std::span<const StepKind> kinds =
        making.kinds.empty() ? std::span<const StepKind>(defaultKinds) : making.kinds;
    Zobraz model = start;
    NoTrace trace;
    std::vector<Step> steps;
    for (int k = 0; k < making.steps; ++k) {
        Zobraz next = model;
        const Step step = stepOfDraw(draw, kinds[draw.below(kinds.size())], model.points);
        try {
            replayStep(next, step, trace);
        } catch (const Exception&) {
            return std::nullopt;
        }
        if (samePose(next.points, model.points) || !withinReach(next.points))
            return std::nullopt;
        steps.push_back(step);
        model = next;
    }
    if (samePose(model.points, start.points))
        return std::nullopt;
    return steps;
}

bool sameSteps(const std::vector<FileStep>& a, const std::vector<Step>& b) {
    return std::ranges::equal(a, b, [](const FileStep& x, const Step& y) {
        return x.step.kind == y.kind && x.step.values == y.values;
    });
}

std::string wholeText(float value) {
    return std::to_string(static_cast<int>(value));
}

std::string axisName(int axis) {
    return std::string(1, static_cast<char>('x' + axis));
}

// The step in words; a scaling made draws one factor for all axes or for one.
std::string stepText(const Step& step) {
    const auto value = [&](int i) { return numberText(step.values[i]); };
    switch (step.kind) {
    case StepKind::Translate:
        return textOf(Text::Translate, {value(0), value(1), value(2)});
    case StepKind::Scale: {
        if (step.values[0] == step.values[1] && step.values[1] == step.values[2])
            return textOf(Text::Scale, {value(0), value(3), value(4), value(5)});
        const int axis = step.values[0] != 1 ? 0 : step.values[1] != 1 ? 1 : 2;
        return textOf(Text::ScaleAlong,
                      {value(axis), axisName(axis), value(3), value(4), value(5)});
    }
    case StepKind::Rotate: {
        const int axis = step.values[0] != 0 ? 0 : step.values[1] != 0 ? 1 : 2;
        return textOf(Text::Rotate, {value(axis), axisName(axis), value(3), value(4), value(5)});
    }
    case StepKind::RotateLine:
        return textOf(Text::RotateLine,
                      {value(0), value(1), value(2), value(3), value(4), value(5), value(6)});
    case StepKind::Matrix:
    case StepKind::Open:
        break;
    }
    return textOf(Text::Matrix,
                  {value(0), value(1), value(2), value(3), value(4), value(5), value(6), value(7),
                   value(8) + ", " + value(9) + ", " + value(10) + ", " + value(11)});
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
        task.prompt.push_back(textOf(
            Text::PointIntro, {point, wholeText(start.x), wholeText(start.y), wholeText(start.z)}));
        addStepLines(task);
        task.prompt.push_back(textOf(Text::PointAsk, {point}));
        return;
    }
    }
}

// The task drawn, or none when its steps are not fit or it reads back otherwise than made.
std::optional<Task> taskOfDraw(Draw& draw, const TaskMaking& making, int index,
                               const std::vector<Task>& made) {
    Task task;
    task.model = making.model;
    task.goal = goalOf(making, index);
    const Zobraz start = startModel(task);
    const std::optional<std::vector<Step>> steps = stepsOfDraw(draw, making, start);
    if (!steps || std::ranges::any_of(
                      made, [&](const Task& other) { return sameSteps(other.steps, *steps); }))
        return std::nullopt;
    for (const Step& step : *steps)
        task.steps.push_back({0, step});
    if (task.goal == TaskGoal::Pose && !making.kinds.empty())
        task.allowed = making.kinds;
    if (task.goal == TaskGoal::Point)
        task.point = pointOf(draw, start.points, targetPoints(task));
    word(task, making, index + 1);
    try {
        Task read = readTaskText(taskFileText(task));
        readTaskText(taskFileText(learnerTask(read)));
        return read;
    } catch (const ETaskFileError&) {
        return std::nullopt;
    }
}

} // namespace

std::vector<Task> makeTasks(const TaskMaking& making) {
    Draw draw(making.seed);
    std::vector<Task> made;
    for (int index = 0; index < making.count; ++index) {
        std::optional<Task> task;
        for (int tries = 0; !task && tries < triesPerTask; ++tries)
            task = taskOfDraw(draw, making, index, made);
        if (!task)
            throw ETaskMakeError(filled(
                translate("TaskMaker", "the model gives no %1 different tasks of %2 with these "
                                       "kinds"),
                {std::to_string(making.count), stepsCountText(making.steps)}));
        made.push_back(*task);
    }
    return made;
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
