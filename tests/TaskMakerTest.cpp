// Tests of the task maker: one seed makes the same tasks every time and another seed others; every
// task made, over goals, kinds, step counts and seeds, reads back, is solved by its own solution
// through the learner's copy, differs from the others and keeps to values a learner works by hand.
#include "task/TaskMaker.h"

#include "geometry/Transform.h"
#include "model/Picture.h"
#include "model/StepText.h"
#include "model/Steps.h"
#include "model/Zobraz.h"
#include "platform/Lines.h"
#include "support/CubeDigits.h"
#include "support/CubeTasks.h"
#include "support/SolutionAnswer.h"
#include "task/AnswerFile.h"
#include "task/Route.h"
#include "task/TaskFile.h"
#include "task/Verdicts.h"

#include <Eigen/Dense>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

using namespace kv;

namespace {

using Points = ModelHistory::Points;

TaskMaking making(std::uint64_t seed, std::optional<TaskGoal> goal = std::nullopt,
                  std::vector<StepKind> kinds = {}, int steps = 2, int count = 12) {
    return {cubeDigits(), seed, count, goal, std::move(kinds), steps, {}, false};
}

std::vector<std::string> textsOf(const std::vector<Task>& tasks) {
    std::vector<std::string> texts;
    for (const Task& task : tasks)
        texts.push_back(taskFileText(task) + taskFileText(learnerTask(task)));
    return texts;
}

TEST(TaskMakerSeed, OneSeedMakesTheSameTasksAndAnotherOthers) {
    const std::vector<std::string> first = textsOf(makeTasks(making(7)));
    EXPECT_EQ(textsOf(makeTasks(making(7))), first);
    const std::vector<std::string> other = textsOf(makeTasks(making(8)));
    ASSERT_EQ(other.size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i)
        EXPECT_NE(other[i], first[i]) << i;
}

// The engine's draws go through whole-number arithmetic of the maker's own, so that a seed
// makes these steps from any standard library.
TEST(TaskMakerSeed, TheDrawsAreTheSameOnEveryMachine) {
    const std::vector<Task> tasks = makeTasks(making(1, TaskGoal::Matrix, {}, 4, 1));
    std::vector<Step> steps;
    for (const FileStep& step : tasks.front().steps)
        steps.push_back(step.step);
    EXPECT_EQ(stepsFileText(steps),
              "kvadrilon-steps 1\ntranslate 10 70 0\nscale 1 -1 1 -40 420 320\n"
              "rotate-line -90 -40 420 320 -140 420 320\n"
              "scale 1 1 1.5 -40 420 320\n");
}

TEST(TaskMakerSeed, TheMixIsHalfPosesThenMatricesAndPoints) {
    std::vector<TaskGoal> goals;
    for (const Task& task : makeTasks(making(3, std::nullopt, {}, 1, 5)))
        goals.push_back(task.goal);
    EXPECT_EQ(goals, (std::vector{TaskGoal::Pose, TaskGoal::Matrix, TaskGoal::Pose, TaskGoal::Point,
                                  TaskGoal::Pose}));
}

bool isWhole(double value) {
    return value == std::floor(value);
}

bool isTens(double value) {
    return isWhole(value / 10) && std::fabs(value) <= 200;
}

bool isFactor(double value) {
    return value == 0.5 || value == 1 || value == 1.5 || value == 2 || value == 3 || value == -1;
}

// A centre or line end: on whole hundreds, or one of the model's points where the step acts.
bool isHandyPoint(const Step& step, int first, const Points& points) {
    const double x = step.values[first];
    const double y = step.values[first + 1];
    const double z = step.values[first + 2];
    if (!isWhole(x) || !isWhole(y) || !isWhole(z))
        return false;
    if (isWhole(x / 100) && isWhole(y / 100) && isWhole(z / 100))
        return true;
    return std::any_of(points.begin(), points.begin() + Zobraz::POINTS_PER_MODEL,
                       [&](const Point3D& p) { return p.x == x && p.y == y && p.z == z; });
}

bool isByHandTurn(double angle) {
    return angle == 90 || angle == -90 || angle == 180 || angle == -180;
}

// A line from values 1 to 3 to values 4 to 6 that runs along x, y or z.
bool isAlongAnAxis(const Step& step) {
    const auto& v = step.values;
    return (v[1] != v[4]) + (v[2] != v[5]) + (v[3] != v[6]) == 1;
}

// A line whose ends are the ends of one of the model's segments, in either order.
bool isAlongASegment(const Step& step, const Points& points) {
    const auto at = [&](const Point3D& p, int first) {
        return p.x == step.values[first] && p.y == step.values[first + 1] &&
               p.z == step.values[first + 2];
    };
    for (int k = 0; k < Zobraz::SEGMENTS_PER_MODEL; ++k) {
        const Point3D& a = points[2 * k];
        const Point3D& b = points[2 * k + 1];
        if ((at(a, 1) && at(b, 4)) || (at(b, 1) && at(a, 4)))
            return true;
    }
    return false;
}

// Why the step's values are not from the sets a learner works by hand, or empty.
std::string unhandy(const Step& step, const Points& points) {
    const auto& v = step.values;
    switch (step.kind) {
    case StepKind::Translate:
        return isTens(v[0]) && isTens(v[1]) && isTens(v[2]) ? "" : "offset not in whole tens";
    case StepKind::Scale:
        if (!isFactor(v[0]) || !isFactor(v[1]) || !isFactor(v[2]))
            return "factor not from the list";
        return isHandyPoint(step, 3, points) ? "" : "centre";
    case StepKind::Rotate:
        if (std::count(v.begin(), v.begin() + 3, 0.0) != 2 ||
            !std::all_of(v.begin(), v.begin() + 3,
                         [](double a) { return a == 0 || isByHandTurn(a); }))
            return "not one quarter or half turn";
        return isHandyPoint(step, 3, points) ? "" : "centre";
    case StepKind::RotateLine:
        if (!isByHandTurn(v[0]))
            return "angle";
        return isHandyPoint(step, 1, points) &&
                       (isAlongAnAxis(step) || isAlongASegment(step, points))
                   ? ""
                   : "line neither along an axis nor along a segment";
    case StepKind::Matrix:
        for (int i = 0; i < 12; ++i) {
            const bool handy = i % 4 == 3 ? isTens(v[i]) : v[i] == 0 || isFactor(v[i]) || v[i] == 1;
            if (!handy)
                return "entry " + std::to_string(i);
        }
        return "";
    case StepKind::Open:
        break;
    }
    return "File > Open";
}

using Goal = std::optional<TaskGoal>;
using Kinds = std::vector<StepKind>;

class TaskMakerEvery : public testing::TestWithParam<std::tuple<Goal, Kinds, int, std::uint64_t>> {
};

// Two moves in a row are one move, and so are two typed matrices of a pose: the maker refuses
// such tasks.
bool takesOneStep(const Goal& goal, const Kinds& kinds, int steps) {
    const bool poses = !goal || *goal == TaskGoal::Pose;
    return steps > 1 &&
           (kinds == Kinds{StepKind::Translate} || (poses && kinds == Kinds{StepKind::Matrix}));
}

TEST_P(TaskMakerEvery, TaskIsSolvableDifferentAndHandy) {
    const auto& [goal, kinds, steps, seed] = GetParam();
    if (takesOneStep(goal, kinds, steps)) {
        EXPECT_THROW(makeTasks(making(seed, goal, kinds, steps)), ETaskMakeError);
        return;
    }
    const std::vector<Task> tasks = makeTasks(making(seed, goal, kinds, steps));
    ASSERT_EQ(tasks.size(), 12u);
    std::set<std::string> stepTexts;
    std::set<std::string> titles;
    for (const Task& task : tasks) {
        const std::string text = taskFileText(task);
        SCOPED_TRACE(text);
        ASSERT_EQ(task.steps.size(), static_cast<std::size_t>(steps));
        if (goal) {
            EXPECT_EQ(task.goal, *goal);
        }
        const Task learner = readTaskText(taskFileText(learnerTask(task)));
        EXPECT_EQ(learner.goal, task.goal);
        if (task.goal == TaskGoal::Pose) {
            EXPECT_TRUE(learner.steps.empty());
            EXPECT_TRUE(learner.target);
            EXPECT_EQ(learner.teacherSteps, steps);
            EXPECT_EQ(learner.allowed, kinds);
        }
        const AnswerVerdict verdict = checkAnswerText(learner, solutionAnswer("task.ktask", task));
        EXPECT_TRUE(verdict.solved) << verdict.result;
        Zobraz model = startModel(task);
        NoTrace trace;
        std::vector<Step> done;
        for (const FileStep& step : task.steps) {
            const Kinds allowed = kinds.empty() ? Kinds{StepKind::Translate, StepKind::Scale,
                                                        StepKind::Rotate, StepKind::RotateLine}
                                                : kinds;
            EXPECT_NE(std::ranges::find(allowed, step.step.kind), allowed.end());
            EXPECT_EQ(unhandy(step.step, model.points), "") << step.line;
            const Points before = model.points;
            replayStep(model, step.step, trace);
            EXPECT_LT(matchSegments(model.points, before, defaultTolerance).onTarget, 12)
                << "step on line " << step.line << " leaves the model where it was";
            done.push_back(step.step);
        }
        EXPECT_TRUE(stepTexts.insert(stepsFileText(done)).second) << "a second task alike";
        EXPECT_TRUE(titles.insert(task.title).second);
        EXPECT_FALSE(task.prompt.empty());
        EXPECT_EQ(task.tolerance, defaultTolerance);
    }
}

// A number the key prints as a rounding's residue, such as 6.12323e-17 for the zero cos 90°
// makes, where a learner works with whole numbers and short decimals.
bool isResidue(const std::string& text) {
    return text.find('e') != std::string::npos;
}

// The numbers of the key's matrices: each step's factors as done, and the composite.
std::vector<std::string> keyMatrixNumbers(const Task& task) {
    std::vector<std::string> texts;
    const auto matrix = [&](const Eigen::Matrix4d& m) {
        for (int i = 0; i < 16; ++i)
            texts.push_back(readableEntry(m, i / 4, i % 4));
    };
    Zobraz model = startModel(task);
    NoTrace trace;
    for (const FileStep& step : task.steps)
        for (const Factor& factor : stepFactors(replayStep(model, step.step, trace))) {
            matrix(factor.matrix);
            texts.push_back(factorLabel(factor));
        }
    matrix(taskMatrix(task));
    return texts;
}

TEST_P(TaskMakerEvery, TheKeysMatricesPrintNoResidueOfRounding) {
    const auto& [goal, kinds, steps, seed] = GetParam();
    if (takesOneStep(goal, kinds, steps))
        return;
    for (const Task& task : makeTasks(making(seed, goal, kinds, steps)))
        for (const std::string& text : keyMatrixNumbers(task))
            EXPECT_FALSE(isResidue(text)) << text << "\n" << taskFileText(task);
}

INSTANTIATE_TEST_SUITE_P(
    GoalsKindsStepsSeeds, TaskMakerEvery,
    testing::Combine(testing::Values(Goal{}, Goal{TaskGoal::Pose}, Goal{TaskGoal::Matrix},
                                     Goal{TaskGoal::Point}),
                     testing::Values(Kinds{}, Kinds{StepKind::Translate},
                                     Kinds{StepKind::Rotate, StepKind::Scale},
                                     Kinds{StepKind::RotateLine}, Kinds{StepKind::Matrix}),
                     testing::Values(1, 2, 4), testing::Values(1u, 20240917u)));

TEST(TaskMakerLearner, APoseTaskGivesItsTargetAndCountInPlaceOfTheSteps) {
    const Task task = makeTasks(making(5, TaskGoal::Pose, {}, 3, 1)).front();
    const std::string text = taskFileText(learnerTask(task));
    EXPECT_NE(text.find("\nteacher-steps 3\ntarget "), std::string::npos) << text;
    EXPECT_EQ(text.find("\nsteps"), std::string::npos) << text;
    const Task matrix = makeTasks(making(5, TaskGoal::Matrix, {}, 3, 1)).front();
    EXPECT_EQ(taskFileText(learnerTask(matrix)), taskFileText(matrix));
}

// Every point of the pose at least this many pixels inside the picture's edges.
constexpr float margin = 5;

bool insidePicture(const Points& points) {
    Transform projection;
    return std::all_of(points.begin(), points.begin() + Zobraz::POINTS_PER_MODEL,
                       [&](const Point3D& p) {
                           const Point2D at = projection.project(p.x, p.y, p.z);
                           return at.u >= margin && at.u <= pictureWidth - margin &&
                                  at.v >= margin && at.v <= pictureHeight - margin;
                       });
}

// A turn's axis as a point on it and a unit direction.
std::pair<Eigen::Vector3d, Eigen::Vector3d> turnAxis(const Step& step) {
    const auto& v = step.values;
    if (step.kind == StepKind::RotateLine) {
        const Eigen::Vector3d a(v[1], v[2], v[3]);
        return {a, (Eigen::Vector3d(v[4], v[5], v[6]) - a).normalized()};
    }
    return {Eigen::Vector3d(v[3], v[4], v[5]),
            Eigen::Vector3d(v[0] != 0, v[1] != 0, v[2] != 0).normalized()};
}

bool isTurn(const Step& step) {
    return step.kind == StepKind::Rotate || step.kind == StepKind::RotateLine;
}

// Why second right after first is one step of their kind, or empty.
std::string merging(const Step& first, const Step& second) {
    if (first.kind == StepKind::Matrix || second.kind == StepKind::Matrix)
        return "";
    if (first.kind == StepKind::Translate && second.kind == StepKind::Translate)
        return "two moves";
    const Eigen::Matrix4d both = stepMatrix(second) * stepMatrix(first);
    if (both.topLeftCorner<3, 3>().isApprox(Eigen::Matrix3d::Identity(), 1e-9))
        return "together a move";
    if (first.kind == StepKind::Scale && second.kind == StepKind::Scale &&
        std::equal(first.values.begin() + 3, first.values.begin() + 6, second.values.begin() + 3))
        return "two scalings about one centre";
    if (isTurn(first) && isTurn(second)) {
        const auto [a, along] = turnAxis(first);
        const auto [b, otherAlong] = turnAxis(second);
        if (along.cross(otherAlong).norm() < 1e-9 && (b - a).cross(along).norm() < 1e-9)
            return "two turns about one line";
    }
    return "";
}

bool sameMatrix(const Eigen::Matrix4d& a, const Eigen::Matrix4d& b) {
    return ((a - b).array().abs() <= 1e-3 * b.array().abs().max(1.0)).all();
}

// Why two tasks are alike to a learner, or empty.
std::string alike(const Task& a, const Task& b) {
    if (matchSegments(targetPoints(a), targetPoints(b), defaultTolerance).onTarget ==
        Zobraz::SEGMENTS_PER_MODEL)
        return "one target";
    if (sameMatrix(taskMatrix(a), taskMatrix(b)))
        return "one matrix";
    if (a.goal == TaskGoal::Point && b.goal == TaskGoal::Point &&
        (applied(taskMatrix(a), startPoints(a)[a.point - 1]) -
         applied(taskMatrix(b), startPoints(b)[b.point - 1]))
                .norm() <= defaultTolerance)
        return "one point's end";
    return "";
}

// Many seeds, step counts and goals: every pose on the way inside the picture, every step typeable
// into its panel and none one step with the step before, and no two tasks of a seed alike.
TEST(TaskMakerProperty, EveryTaskFitsThePictureAndThePanelsAndIsUnlikeTheOthers) {
    const std::array<Goal, 4> goals{Goal{}, Goal{TaskGoal::Pose}, Goal{TaskGoal::Matrix},
                                    Goal{TaskGoal::Point}};
    for (std::uint64_t seed = 0; seed < 200; ++seed) {
        const int steps = 1 + static_cast<int>(seed % 4);
        const std::vector<Task> tasks = makeTasks(making(seed, goals[seed % 4], {}, steps));
        for (std::size_t i = 0; i < tasks.size(); ++i) {
            const Task& task = tasks[i];
            SCOPED_TRACE("seed " + std::to_string(seed) + "\n" + taskFileText(task));
            Zobraz model = startModel(task);
            NoTrace trace;
            EXPECT_TRUE(insidePicture(model.points)) << "the start";
            for (std::size_t k = 0; k < task.steps.size(); ++k) {
                const Step& step = task.steps[k].step;
                EXPECT_TRUE(fitsPanels(step)) << "step " << k + 1;
                EXPECT_EQ(unhandy(step, model.points), "") << "step " << k + 1;
                if (k > 0) {
                    EXPECT_EQ(merging(task.steps[k - 1].step, step), "") << "step " << k + 1;
                }
                replayStep(model, step, trace);
                EXPECT_TRUE(insidePicture(model.points)) << "after step " << k + 1;
            }
            for (std::size_t j = 0; j < i; ++j) {
                EXPECT_EQ(alike(tasks[j], task), "") << "task " << j + 1;
            }
        }
    }
}

// Asked for, the turns are of the sizes given, and lines and centres may be oblique and free.
TEST(TaskMakerProperty, AskedForTheTurnsAreOfTheSizesGivenAndTheLinesMayBeOblique) {
    TaskMaking asked = making(3, TaskGoal::Matrix, {StepKind::Rotate, StepKind::RotateLine}, 3, 30);
    asked.angles = {30, 45};
    asked.hard = true;
    bool oblique = false;
    for (const Task& task : makeTasks(asked))
        for (const FileStep& step : task.steps) {
            const auto& v = step.step.values;
            const double angle = step.step.kind == StepKind::RotateLine ? v[0] : v[0] + v[1] + v[2];
            EXPECT_TRUE(std::fabs(angle) == 30 || std::fabs(angle) == 45) << angle;
            oblique = oblique || (step.step.kind == StepKind::RotateLine &&
                                  (v[1] != v[4]) + (v[2] != v[5]) + (v[3] != v[6]) > 1);
        }
    EXPECT_TRUE(oblique);
}

} // namespace

// A teacher's own steps, saved as a matrix task, are worded whole: a scaling along more than one
// axis and a turn about more than one, not as the maker's one factor or one axis.
TEST(TaskMakerWords, ATeachersStepIsSaidWhole) {
    Task task = cubeTask("scale 2 3 1 0 0 0\nrotate 90 0 30 0 0 0\n");
    task.goal = TaskGoal::Matrix;
    const std::vector<std::string> lines = stepsPrompt(task);
    std::string all;
    for (const std::string& line : lines)
        all += line + "\n";
    EXPECT_NE(all.find("Scale by (2, 3, 1) along x, y and z about (0, 0, 0)."), std::string::npos)
        << all;
    EXPECT_NE(all.find("Turn by 90° about the x axis, then by 0° about the y axis, then by 30° "
                       "about the z axis, through (0, 0, 0)."),
              std::string::npos)
        << all;
}
