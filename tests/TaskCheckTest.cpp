// Tests of the task verdicts: poses reached by other routes and up to the cube's symmetry count,
// near misses and breached limits do not, and the matrix and point answers are judged entry by
// entry and by distance.
#include "model/Zobraz.h"
#include "platform/Lines.h"
#include "support/CubeTasks.h"
#include "support/ExamplePath.h"
#include "support/RowName.h"
#include "task/Hint.h"
#include "task/Task.h"
#include "task/TaskFile.h"
#include "task/Verdicts.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

using namespace kv;

namespace {

using Points = ModelHistory::Points;

// Reads the cube task from its example file once and hands every caller the same task; callers
// that change it take a copy first, as cubeTurnByTarget does.
const Task& cubeTurn() {
    static const Task task = readTaskFile(examplePath("cube-turn.ktask"));
    return task;
}

// Builds the pose that the teacher's solution reaches by replaying each teacher step from the
// task's start model, with no trace kept.
Points pointsAfterTeacher(const Task& task) {
    Zobraz model = startModel(task);
    NoTrace trace;
    for (const FileStep& step : task.steps)
        replayStep(model, step.step, trace);
    return model.points;
}

// The cube's task as a learner gets it: its target in place of the teacher's two steps.
Task cubeTurnByTarget(std::optional<int> teacherSteps = 2) {
    Task task = cubeTurn();
    // The target must be computed before the steps are cleared below, because it is obtained by
    // replaying those very steps.
    const Points target = pointsAfterTeacher(task);
    task.target.emplace();
    // Only the model's POINTS_PER_MODEL points are copied into the freshly emplaced target.
    std::copy_n(target.begin(), Zobraz::POINTS_PER_MODEL, task.target->begin());
    task.steps.clear();
    // The default of 2 matches the teacher's two steps; the answer test passes nullopt to get a
    // task that states no step count.
    task.teacherSteps = teacherSteps;
    // Writing the task out and reading it back means the learner's version is the one a task file
    // would give, not just the edited object.
    return readTaskText(taskFileText(task));
}

// One learner attempt on the cube task and the verdict it must get.
struct PoseRow : NamedRow<PoseRow> {
    // Step lines separated by newlines, parsed by stepsOf; an empty string means no step at all.
    std::string learner;
    PoseVerdict::Kind kind;
    bool solved;
    // 12 in every solved row, 4 when only the translation is done, 0 for the near miss.
    int segmentsOnTarget;
    // The farthest point's distance, when the row knows it exactly.
    double farthest;
    // One-based numbers of the steps whose kind the task forbids, e.g. {2} when the second step is
    // a matrix.
    std::vector<std::size_t> notAllowed;
    bool tooManySteps;
};

class TaskCheckPose : public testing::TestWithParam<PoseRow> {};

TEST_P(TaskCheckPose, JudgesThePoseAsSegments) {
    const PoseRow& row = GetParam();
    const std::vector<Step> steps = stepsOf(row.learner);
    const PoseVerdict verdict = checkPose(cubeTurn(), pointsAfter(cubeTurn(), steps), steps);
    EXPECT_EQ(verdict.kind, row.kind);
    EXPECT_EQ(isSolved(verdict), row.solved);
    EXPECT_EQ(verdict.segmentsOnTarget, row.segmentsOnTarget);
    // Rows give -1 where the exact farthest distance is not pinned down, so only the other fields
    // are compared.
    if (row.farthest >= 0) {
        EXPECT_NEAR(verdict.farthest, row.farthest, 1e-4);
    }
    // Here every learner step counts, since none of them opens a file.
    EXPECT_EQ(verdict.steps, steps.size());
    EXPECT_EQ(verdict.teacherSteps, 2u);
    std::vector<std::size_t> numbers;
    for (const StepBreach& breach : verdict.notAllowed)
        numbers.push_back(breach.number);
    EXPECT_EQ(numbers, row.notAllowed);
    EXPECT_EQ(verdict.tooManySteps, row.tooManySteps);
    // The same steps are judged again against the task that gives only a target; kind, segment
    // count, distance, teacher count and text must all match the step-defined task.
    const Task byTarget = cubeTurnByTarget();
    const PoseVerdict fromTarget = checkPose(byTarget, pointsAfter(byTarget, steps), steps);
    EXPECT_EQ(fromTarget.kind, verdict.kind);
    EXPECT_EQ(fromTarget.segmentsOnTarget, verdict.segmentsOnTarget);
    EXPECT_EQ(fromTarget.farthest, verdict.farthest);
    EXPECT_EQ(fromTarget.teacherSteps, 2u);
    EXPECT_EQ(poseVerdictText(fromTarget), poseVerdictText(verdict));
}

using Kind = PoseVerdict::Kind;

// The second row translates first, so its rotation line is shifted by the same (0, -50, 100):
// (-150, 250, 320) becomes (-150, 200, 420). The symmetry rows add a quarter turn about a line
// parallel to z, or a half turn, after solving, and still count as solved. Moving x by 1 leaves no
// segment on target with the farthest point 1 away. Translation alone puts 4 segments on target
// with the farthest point 100 away. A forbidden kind or too many steps keeps the pose Solved but
// not solved.
INSTANTIATE_TEST_SUITE_P(
    Rows, TaskCheckPose,
    testing::Values(PoseRow{"TheTeachersSolutionSolves",
                            "rotate-line 90 -150 250 320 -50 250 320\ntranslate 0 -50 100\n",
                            Kind::Solved,
                            true,
                            12,
                            0,
                            {},
                            false},
                    PoseRow{"AnotherOrderReachingTheSamePoseSolves",
                            "translate 0 -50 100\nrotate-line 90 -150 200 420 -50 200 420\n",
                            Kind::Solved,
                            true,
                            12,
                            0,
                            {},
                            false},
                    PoseRow{"TheCubeTurnedOntoItselfSolves",
                            "rotate-line 90 -150 250 320 -50 250 320\ntranslate 0 -50 100\n"
                            "rotate-line 90 -100 150 470 -100 150 570\n",
                            Kind::Solved,
                            true,
                            12,
                            -1,
                            {},
                            false},
                    PoseRow{"TheCubeHalfTurnedOntoItselfSolves",
                            "rotate-line 90 -150 250 320 -50 250 320\ntranslate 0 -50 100\n"
                            "rotate 180 0 0 -100 150 470\n",
                            Kind::Solved,
                            true,
                            12,
                            -1,
                            {},
                            false},
                    PoseRow{"ANearMissBeyondTheToleranceMisses",
                            "rotate-line 90 -150 250 320 -50 250 320\ntranslate 1 -50 100\n",
                            Kind::Missed,
                            false,
                            0,
                            1,
                            {},
                            false},
                    PoseRow{"HalfWayCountsTheSegmentsOnTarget",
                            "translate 0 -50 100\n",
                            Kind::Missed,
                            false,
                            4,
                            100,
                            {},
                            false},
                    PoseRow{"NoStepIsNotTriedYet", "", Kind::NotTried, false, 0, -1, {}, false},
                    PoseRow{"AStepThatLeavesTheStartIsNotTriedYet",
                            "translate 10 0 0\ntranslate -10 0 0\n",
                            Kind::NotTried,
                            false,
                            0,
                            -1,
                            {},
                            false},
                    PoseRow{"AKindNotAllowedIsNamedByItsNumber",
                            "rotate-line 90 -150 250 320 -50 250 320\n"
                            "matrix 1 0 0 0 0 1 0 -50 0 0 1 100\n",
                            Kind::Solved,
                            false,
                            12,
                            0,
                            {2},
                            false},
                    PoseRow{"MoreStepsThanAllowedAreNamed",
                            "translate 5 0 0\ntranslate -5 0 0\ntranslate 0 -50 100\n"
                            "translate 0 0 0\nrotate-line 90 -150 200 420 -50 200 420\n",
                            Kind::Solved,
                            false,
                            12,
                            0,
                            {},
                            true}),
    rowName);

// Five steps, where the second is a matrix and the limit is four, so the text must report both
// breaches at once.
TEST(TaskCheckPoseText, NamesTheBreachedKindAndTheLimit) {
    const std::vector<Step> steps =
        stepsOf("rotate-line 90 -150 250 320 -50 250 320\nmatrix 1 0 0 0 0 1 0 -50 0 0 1 100\n"
                "translate 0 0 0\ntranslate 0 0 0\ntranslate 0 0 0\n");
    const PoseVerdict verdict = checkPose(cubeTurn(), pointsAfter(cubeTurn(), steps), steps);
    const std::string text = poseVerdictText(verdict);
    EXPECT_NE(text.find("Step 2 is Matica"), std::string::npos) << text;
    EXPECT_NE(text.find("at most 4 steps"), std::string::npos) << text;
}

TEST(TaskCheckTarget, AnAnswerToATargetTaskIsCheckedAndHintedAsAgainstItsSteps) {
    // An answer as a learner saves it: a header line followed by the step lines.
    const std::string answer =
        "kvadrilon-steps 1\nrotate-line 90 -150 250 320 -50 250 320\ntranslate 0 -50 100\n";
    const AnswerVerdict verdict = checkAnswerText(cubeTurnByTarget(), answer);
    EXPECT_TRUE(verdict.solved);
    EXPECT_EQ(verdict.result, "Solved in 2 steps; the teacher's solution takes 2.");
    // Without a teacher step count, the comparison with the teacher's solution is left out of the
    // result.
    EXPECT_EQ(checkAnswerText(cubeTurnByTarget(std::nullopt), answer).result, "Solved in 2 steps.");
    const Task byTarget = cubeTurnByTarget();
    // With no steps taken, the hint from start to target must read the same whether the task
    // defines its target by steps or gives it directly.
    const Hint hint = poseHint(byTarget, startPoints(byTarget), targetPoints(byTarget), {});
    EXPECT_EQ(hintText(hint), hintText(poseHint(cubeTurn(), startPoints(cubeTurn()),
                                                targetPoints(cubeTurn()), {})));
    EXPECT_EQ(hint.kind, Hint::Kind::Route);
}

// The entry rows below show a zero allowing 0.001 and a ten allowing 0.01. So 0.0011 for a zero
// and -20.03 (0.03 off) are wrong, while 10.009 and 2.0019 are right, giving 14 of 16.
TEST(TaskCheckMatrix, MarksEachWrongEntryWithinItsRelativeTolerance) {
    const Task task = readTaskFile(examplePath("prism-matrix.ktask"));
    std::array<double, 16> typed{2, 0, 0, 0, 0, 1, 0, 10, 0, 0, 1, -20, 0, 0, 0, 1};
    EXPECT_EQ(checkMatrix(task, typed).rightCount, 16);
    typed[3] = 0.0011;
    typed[7] = 10.009;
    typed[11] = -20.03;
    typed[0] = 2.0019;
    const MatrixVerdict verdict = checkMatrix(task, typed);
    EXPECT_EQ(verdict.rightCount, 14);
    EXPECT_FALSE(verdict.right[3]);
    EXPECT_TRUE(verdict.right[7]);
    EXPECT_FALSE(verdict.right[11]);
    EXPECT_TRUE(verdict.right[0]);
    EXPECT_EQ(matrixVerdictText(verdict), "14 of 16 entries are right.");
}

// The miss is off by (0, 3, 4) from (-350, 50, 320), which is 5 units away; an offset of 0.4 in x
// lies within the tolerance of the task file.
TEST(TaskCheckPoint, RightWithinTheToleranceOrHowFar) {
    const Task task = readTaskFile(examplePath("pyramid-point.ktask"));
    EXPECT_TRUE(checkPoint(task, {-350, 50, 320}).right);
    EXPECT_TRUE(checkPoint(task, {-350.4f, 50, 320}).right);
    const PointVerdict miss = checkPoint(task, {-350, 53, 324});
    EXPECT_FALSE(miss.right);
    EXPECT_NEAR(miss.distance, 5, 1e-4);
}

// The point after the pyramid's steps is (-350, 50, 320); one float step off -350.5 is a hair
// beyond half a unit.
const float hairBeyondHalf = std::nextafter(-350.5f, -INFINITY);

// The tolerance replaces the one in the task file, so each row can test the boundary exactly.
struct PointEdgeRow : NamedRow<PointEdgeRow> {
    double tolerance;
    Point3D typed;
    bool right;
};

class TaskCheckPointEdge : public testing::TestWithParam<PointEdgeRow> {};

// Because -350.5f can be represented exactly, the first row lands at exactly 0.5, and being at the
// tolerance itself counts as right.
TEST_P(TaskCheckPointEdge, TheToleranceItselfIsWithin) {
    const PointEdgeRow& row = GetParam();
    Task task = readTaskFile(examplePath("pyramid-point.ktask"));
    task.tolerance = row.tolerance;
    const PointVerdict verdict = checkPoint(task, row.typed);
    EXPECT_EQ(verdict.right, row.right) << verdict.distance;
    // Only a right point gets the solved sentence; any miss must produce different text.
    EXPECT_EQ(pointVerdictText(verdict) == "Solved: the point is right.", row.right);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, TaskCheckPointEdge,
    testing::Values(
        PointEdgeRow{"ExactlyTheToleranceAwayIsRight", 0.5, {-350.5f, 50, 320}, true},
        PointEdgeRow{"AHairBeyondTheToleranceIsNot", 0.5, {hairBeyondHalf, 50, 320}, false},
        PointEdgeRow{"ToleranceZeroTheExactPointIsRight", 0, {-350, 50, 320}, true},
        PointEdgeRow{
            "ToleranceZeroAHairOffIsNot", 0, {std::nextafter(-350.0f, -INFINITY), 50, 320}, false}),
    rowName);

// The points are taken before the open step is inserted. The open step counts neither toward steps
// nor toward numbering, so the matrix is still named step 2.
TEST(TaskCheckPoseEdge, AFileOpenAmongTheStepsIsNoStep) {
    std::vector<Step> steps = stepsOf("rotate-line 90 -150 250 320 -50 250 320\n"
                                      "matrix 1 0 0 0 0 1 0 -50 0 0 1 100\n");
    const Points reached = pointsAfter(cubeTurn(), steps);
    steps.insert(steps.begin(), openStep("cube.asc", cubeTurn().model));
    const PoseVerdict verdict = checkPose(cubeTurn(), reached, steps);
    EXPECT_EQ(verdict.steps, 2u);
    ASSERT_EQ(verdict.notAllowed.size(), 1u);
    EXPECT_EQ(verdict.notAllowed.front().number, 2u);
}

// Even though the start already matches the target, no steps means the task is not tried, and that
// is not solved.
TEST(TaskCheckPoseEdge, NoStepOntoATargetThatIsTheStartIsNotTriedYet) {
    Task task = cubeTurnByTarget();
    const Points start = startPoints(task);
    std::copy_n(start.begin(), Zobraz::POINTS_PER_MODEL, task.target->begin());
    const PoseVerdict verdict = checkPose(task, start, {});
    EXPECT_EQ(verdict.kind, Kind::NotTried);
    EXPECT_FALSE(isSolved(verdict));
}

// entry indexes the 16 values in row order, so 1 is a zero in the first row and 7 is the 10 in the
// second row.
struct EntryRow : NamedRow<EntryRow> {
    int entry;
    double typed;
    bool right;
};

class TaskCheckMatrixEntry : public testing::TestWithParam<EntryRow> {};

// The prism's matrix is 2 0 0 0 / 0 1 0 10 / 0 0 1 -20 / 0 0 0 1.
TEST_P(TaskCheckMatrixEntry, IsRightUpToItsToleranceItself) {
    const Task task = readTaskFile(examplePath("prism-matrix.ktask"));
    std::array<double, 16> typed{2, 0, 0, 0, 0, 1, 0, 10, 0, 0, 1, -20, 0, 0, 0, 1};
    // Only the entry under test differs from the exact matrix, so any other entry cannot change
    // the outcome.
    typed[GetParam().entry] = GetParam().typed;
    EXPECT_EQ(checkMatrix(task, typed).right[GetParam().entry], GetParam().right);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, TaskCheckMatrixEntry,
    testing::Values(EntryRow{"AZeroExactlyAThousandthOffIsRight", 1, 0.001, true},
                    EntryRow{"AZeroAHairBeyondAThousandthIsWrong", 1, std::nextafter(0.001, 1.0),
                             false},
                    EntryRow{"ATenAHundredthOffIsRight", 7, 10.01, true},
                    EntryRow{"ATenBeyondAHundredthIsWrong", 7, 10.0101, false}),
    rowName);

// Text that is not a number is marked wrong even where the exact entry is 0, so it is not read as
// zero; the other 15 entries are right.
TEST(TaskCheckMatrixTyped, AnEntryThatIsNoNumberIsWrongWhereTheExactIsZero) {
    const Task task = readTaskFile(examplePath("prism-matrix.ktask"));
    std::vector<std::string> typed{"2", "x", "0", "0",   "0", "1", "0", "10",
                                   "0", "0", "1", "-20", "0", "0", "0", "1"};
    const MatrixVerdict verdict = checkTypedMatrix(task, typed);
    EXPECT_FALSE(verdict.right[1]);
    EXPECT_EQ(verdict.rightCount, 15);
}

// A count of right entries, a count of hints used, and the full sentence expected for them.
struct VerdictTextRow : NamedRow<VerdictTextRow> {
    int rightCount;
    int hints;
    std::string text;
};

class TaskCheckVerdictText : public testing::TestWithParam<VerdictTextRow> {};

TEST_P(TaskCheckVerdictText, SaysTheMarksAndTheHintsUsed) {
    MatrixVerdict matrix;
    matrix.rightCount = GetParam().rightCount;
    // The answer counts as solved exactly when all 16 entries are right; the text then depends
    // only on that count and the hints.
    EXPECT_EQ(verdictText({matrix.rightCount == 16, matrix, GetParam().hints}), GetParam().text);
}

// A single hint gets the singular word, and a count below 16 adds the sentence about marked
// entries.
INSTANTIATE_TEST_SUITE_P(
    Rows, TaskCheckVerdictText,
    testing::Values(VerdictTextRow{"SolvedMarksNothingAndNoHintIsZero", 16, 0,
                                   "Solved: all 16 entries are right. 0 hints used."},
                    VerdictTextRow{"OneHintInWordsOfItsOwn", 16, 1,
                                   "Solved: all 16 entries are right. 1 hint used."},
                    VerdictTextRow{
                        "WrongEntriesAreMarked", 15, 2,
                        "15 of 16 entries are right. The wrong ones are marked. 2 hints used."}),
    rowName);

} // namespace
