// Tests of the verdict on depth: a model the designed picture shows on the target but space does
// not is told how far along the line of sight it lies and which view shows it; a plain miss and a
// solved pose are told nothing of depth.
#include "task/Depth.h"

#include "support/CubeTasks.h"
#include "support/ExamplePath.h"
#include "support/RowName.h"
#include "task/TaskFile.h"
#include "task/Verdicts.h"

#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <string>

using namespace kv;

namespace {

// The cube's task with the untouched cube as its target: a learner's moves are judged against the
// pose the cube opens in.
Task stayingCube() {
    Task task = readTaskFile(examplePath("cube-turn.ktask"));
    const ModelHistory::Points start = startModel(task).points;
    task.steps.clear();
    task.target.emplace();
    std::copy_n(start.begin(), Zobraz::POINTS_PER_MODEL, task.target->begin());
    return readTaskText(taskFileText(task));
}

struct DepthRow : NamedRow<DepthRow> {
    std::string learner;
    // How far behind the target, or none where the verdict says nothing of depth.
    std::optional<double> behind;
    std::string text;
};

class DepthVerdict : public testing::TestWithParam<DepthRow> {};

TEST_P(DepthVerdict, NamesTheGapThePictureHides) {
    const DepthRow& row = GetParam();
    const Task task = stayingCube();
    const std::vector<Step> steps = stepsOf(row.learner);
    const PoseVerdict verdict = checkPose(task, pointsAfter(task, steps), steps);
    ASSERT_EQ(verdict.depth.has_value(), row.behind.has_value());
    if (row.behind) {
        EXPECT_NEAR(verdict.depth->behind, *row.behind, 0.5);
        EXPECT_EQ(verdict.depth->view, ViewKind::Top);
    }
    EXPECT_NE(poseVerdictText(verdict).find(row.text), std::string::npos)
        << poseVerdictText(verdict);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, DepthVerdict,
    testing::Values(
        DepthRow{
            "BehindAlongTheLineOfSight", "translate 174 160 167\n", 289.422,
            "In the picture the model lies on the target, but 289.422 behind it along the line "
            "of sight; the Top view shows it."},
        DepthRow{"InFrontAlongTheLineOfSight", "translate -174 -160 -167\n", -289.422,
                 "but 289.422 in front of it along the line of sight"},
        DepthRow{"AMoveThePictureShowsSaysNothingOfDepth", "translate 0 0 100\n", std::nullopt,
                 "4 of 12 segments lie on the target"},
        DepthRow{"ThereAndBackIsSolved", "translate 174 160 167\ntranslate -174 -160 -167\n",
                 std::nullopt, "Solved in 2 steps."}),
    rowName);

TEST(LineOfSight, IsWhatThePictureCannotSee) {
    const Point3D sight = lineOfSight();
    EXPECT_NEAR(-0.8 * sight.x + 0.87 * sight.y, 0, 1e-7);
    EXPECT_NEAR(-0.5 * sight.x - 0.5 * sight.y + sight.z, 0, 1e-7);
    EXPECT_NEAR(std::hypot(sight.x, sight.y, sight.z), 1, 1e-7);
    EXPECT_GT(sight.x, 0);
}

} // namespace
