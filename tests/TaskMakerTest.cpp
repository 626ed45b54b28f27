// Tests of the task maker: one seed makes the same tasks every time and another seed others; every
// task made, over goals, kinds, step counts and seeds, reads back, is solved by its own solution
// through the learner's copy, differs from the others and keeps to values a learner works by hand.
#include "task/TaskMaker.h"

#include "model/StepText.h"
#include "model/Zobraz.h"
#include "platform/Lines.h"
#include "support/CubeDigits.h"
#include "support/SolutionAnswer.h"
#include "task/AnswerFile.h"
#include "task/TaskFile.h"
#include "task/Verdicts.h"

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
    return {cubeDigits(), seed, count, goal, std::move(kinds), steps};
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
    EXPECT_EQ(stepsFileText(steps), "kvadrilon-steps 1\ntranslate 70 100 0\ntranslate 50 0 40\n"
                                    "scale 3 3 3 0 300 500\ntranslate 0 -90 0\n");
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
            !std::all_of(v.begin(), v.begin() + 3, [](double a) { return isWhole(a / 15); }))
            return "not one angle of a multiple of 15";
        return isHandyPoint(step, 3, points) ? "" : "centre";
    case StepKind::RotateLine: {
        if (!isWhole(v[0] / 15) || v[0] == 0)
            return "angle";
        const bool alongAnAxis =
            std::fabs(v[1] - v[4]) + std::fabs(v[2] - v[5]) + std::fabs(v[3] - v[6]) == 100;
        return isHandyPoint(step, 1, points) && (alongAnAxis || isHandyPoint(step, 4, points))
                   ? ""
                   : "line ends";
    }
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

TEST_P(TaskMakerEvery, TaskIsSolvableDifferentAndHandy) {
    const auto& [goal, kinds, steps, seed] = GetParam();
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

} // namespace
