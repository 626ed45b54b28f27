// Tests of the task open in a lesson: Undo stops at the task's start, a verdict belongs to the
// work it was given for, every answer saves in the form the batch check reads, the limits hold
// at their edges, and hints count only what they tell anew.
#include "model/Commands.h"
#include "model/StepText.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "session/Lesson.h"
#include "support/CubeTasks.h"
#include "support/ExamplePath.h"
#include "support/RowName.h"
#include "support/TraceLines.h"
#include "task/AnswerFile.h"
#include "task/Verdicts.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace kv;

namespace {

using Points = ModelHistory::Points;

// Points are compared exactly, with no tolerance, and only the first Zobraz::POINTS_PER_MODEL of
// each are read, so whatever lies after them in either array never affects the result.
bool samePoints(const Points& a, const Points& b) {
    return std::equal(
        a.begin(), a.begin() + Zobraz::POINTS_PER_MODEL, b.begin(),
        [](const Point3D& p, const Point3D& q) { return p.x == q.x && p.y == q.y && p.z == q.z; });
}

// The offsets are captured by value, so the command can still be run after this call has returned.
Lesson::Command moveBy(int dx, int dy, int dz) {
    return [=](Zobraz& m) { return translateModel(m, dx, dy, dz); };
}

// trace is declared before lesson, so it already exists when lesson is built from it.
class TaskSessionTest : public testing::Test {
protected:
    TraceLines trace;
    Lesson lesson{trace};
};

TEST_F(TaskSessionTest, UndoStopsAtTheTasksStartAndNeverReturnsToTheModelBefore) {
    // The prism and its move come before the task opens, so they are the state that Undo must
    // never bring back.
    lesson.openModel(examplePath("prism.asc"));
    lesson.run(moveBy(10, 0, 0));
    const Task task = cubeTask("translate 0 0 50\n");
    lesson.openTask(task, "/tasks/move.ktask");
    lesson.run(moveBy(0, 0, 50));
    // One undo takes back the only step made since the task opened, which leaves the task's start
    // points.
    lesson.undo();
    EXPECT_TRUE(samePoints(lesson.store().points, startPoints(task)));
    EXPECT_FALSE(lesson.history().canUndo());
    // A second undo, with nothing left to undo, must leave the model exactly at the task's start.
    lesson.undo();
    EXPECT_TRUE(samePoints(lesson.store().points, startPoints(task)));
    // Only the task's Open entry remains as done, so the earlier model and its move are no longer
    // in the history.
    ASSERT_EQ(lesson.history().doneCount(), 1u);
    EXPECT_EQ(lesson.history().entries()[0].step.kind, StepKind::Open);
}

// A pose task carries target points in the scene, and they must equal the task's own target.
TEST_F(TaskSessionTest, TheSceneHoldsTheTargetOfAnOpenPoseTask) {
    const Task task = cubeTask("translate 0 0 50\n");
    lesson.openTask(task, "/tasks/move.ktask");
    const Scene scene = lesson.currentScene();
    ASSERT_TRUE(scene.target.has_value());
    EXPECT_TRUE(samePoints(*scene.target, targetPoints(task)));
}

// change is applied to a lesson whose verdict is already solved; forgets says whether that verdict
// must then be gone.
struct ChangeRow : NamedRow<ChangeRow> {
    std::function<void(Lesson&)> change;
    bool forgets;
};

class TaskSessionVerdict : public testing::TestWithParam<ChangeRow> {};

TEST_P(TaskSessionVerdict, BelongsToTheWorkItWasGivenFor) {
    TraceLines trace;
    Lesson lesson{trace};
    lesson.openTask(cubeTask("translate 0 0 50\n"), "/tasks/move.ktask");
    lesson.run(moveBy(0, 0, 50));
    // Each row starts from a solved verdict, so a missing verdict afterwards can come only from
    // the row's change.
    ASSERT_TRUE(lesson.checkTask().solved);
    GetParam().change(lesson);
    EXPECT_EQ(lesson.task()->verdict().has_value(), !GetParam().forgets);
}

// A step, an undo and a redo each alter the work, so each one drops the verdict; a move by (0, 0,
// 0) alters nothing, so the verdict stays.
INSTANTIATE_TEST_SUITE_P(
    EachChange, TaskSessionVerdict,
    testing::Values(ChangeRow{"a_step", [](Lesson& l) { l.run(moveBy(1, 0, 0)); }, true},
                    ChangeRow{"an_undo", [](Lesson& l) { l.undo(); }, true},
                    ChangeRow{"a_redo_after_an_undo",
                              [](Lesson& l) {
                                  // The check after the undo gives a verdict for the undone work;
                                  // the redo then changes the work again, so even that newer
                                  // verdict is dropped.
                                  l.undo();
                                  l.checkTask();
                                  l.redo();
                              },
                              true},
                    ChangeRow{"a_command_that_moves_nothing",
                              [](Lesson& l) { l.run(moveBy(0, 0, 0)); }, false}),
    rowName);

TEST(TaskSessionTyped, AChangedEntryForgetsTheVerdictAndTheSameTextDoesNot) {
    TaskSession session(readTaskFile(examplePath("prism-matrix.ktask")), "prism-matrix.ktask");
    session.check({}, {});
    // Typing "" into an entry that is still empty leaves the text the same, so the verdict from
    // the check is kept.
    session.type(0, "");
    EXPECT_TRUE(session.verdict().has_value());
    session.type(0, "2");
    EXPECT_FALSE(session.verdict().has_value());
}

// The exact answer of a matrix or point task, entry by entry as a learner types it.
std::vector<std::string> exactEntries(const Task& task) {
    std::vector<std::string> typed;
    if (task.goal == TaskGoal::Matrix) {
        const Eigen::Matrix4d m = taskMatrix(task);
        for (int i = 0; i < 16; ++i)
            typed.push_back(readableText(m(i / 4, i % 4)));
        return typed;
    }
    // Any goal other than Matrix is read as a point, giving three entries: x, y and z.
    const Point3D p = taskPoint(task);
    return {readableText(p.x), readableText(p.y), readableText(p.z)};
}

class TaskSessionAnswer : public testing::TestWithParam<std::string> {};

// Each separator is tried in turn: the entries are typed, one hint is taken and the answer text is
// saved, then the text is checked under ".".
TEST_P(TaskSessionAnswer, SavesWhatWasTypedAsTheCheckReadsIt) {
    const Task task = readTaskFile(examplePath(GetParam()));
    for (const std::string separator : {".", ","}) {
        setDecimalSeparator(separator);
        TaskSession session(task, "/home/learner/" + GetParam());
        const std::vector<std::string> typed = exactEntries(task);
        for (std::size_t i = 0; i < typed.size(); ++i)
            session.type(i, typed[i]);
        // One hint before saving, so the saved header must count exactly 1.
        session.hint({}, {});
        const std::string text = session.answerText({});
        // The separator is set back before the check, so the saved text is read the same way
        // whichever separator was used for typing.
        setDecimalSeparator(".");
        const AnswerVerdict verdict = checkAnswerText(task, text);
        EXPECT_TRUE(verdict.solved) << separator << ": " << verdict.result << "\n" << text;
        EXPECT_EQ(verdict.hints, 1);
        EXPECT_EQ(readAnswerHeader(text)->taskFileName, GetParam());
    }
}

INSTANTIATE_TEST_SUITE_P(EachTypedGoal, TaskSessionAnswer,
                         testing::Values("prism-matrix.ktask", "pyramid-point.ktask"));

// All 16 entries read "1" except index 6 = "x"; 6 / 4 = 1 and 6 % 4 = 2, so the error names row 2,
// column 3, and answerText must throw rather than return text.
TEST(TaskSessionAnswerEdge, AnEntryThatIsNoNumberIsNamedAndNothingIsWritten) {
    TaskSession session(readTaskFile(examplePath("prism-matrix.ktask")), "prism-matrix.ktask");
    for (std::size_t i = 0; i < 16; ++i)
        session.type(i, "1");
    session.type(6, "x");
    try {
        session.answerText({});
        FAIL() << "an answer with a word saved";
    } catch (const EInvalidOp& error) {
        EXPECT_STREQ(error.what(), "The answer's row 2, column 3 is not a number.");
    }
}

// A pose answer is built from the steps made since the task opened, and the batch check must
// accept it as solved.
TEST(TaskSessionAnswerEdge, APoseAnswerHoldsTheStepsSinceTheTaskOpened) {
    TraceLines trace;
    Lesson lesson{trace};
    const Task task = cubeTask("translate 0 0 50\n");
    lesson.openTask(task, "/tasks/move.ktask");
    lesson.run(moveBy(0, 0, 50));
    EXPECT_TRUE(checkAnswerText(task, lesson.answerText()).solved) << lesson.answerText();
}

// The answer is the very step text the task is made from, and with tolerance 0 it passes only if a
// distance equal to the tolerance counts as solved.
TEST(TaskSessionLimits, AnAnswerExactlyAtTheToleranceIsSolved) {
    Task task = cubeTask("rotate-line 45 -150 250 320 -50 250 320\n");
    task.tolerance = 0;
    const std::vector<Step> steps = stepsOf("rotate-line 45 -150 250 320 -50 250 320\n");
    EXPECT_TRUE(isSolved(checkPose(task, pointsAfter(task, steps), steps)));
}

// Two steps of 20 and 30 reach the target with exactly atMost = 2, and that count must not be
// flagged as too many.
TEST(TaskSessionLimits, ExactlyAtMostStepsIsWithinTheLimit) {
    Task task = cubeTask("translate 0 0 50\n");
    task.atMost = 2;
    const std::vector<Step> steps = stepsOf("translate 0 0 20\ntranslate 0 0 30\n");
    const PoseVerdict verdict = checkPose(task, pointsAfter(task, steps), steps);
    EXPECT_FALSE(verdict.tooManySteps);
    EXPECT_TRUE(isSolved(verdict));
}

// A route hint before the target is reached counts; once the model is on the target the hint is
// Nothing and does not count, which leaves 1.
TEST(TaskSessionHints, APoseHintOnTheTargetAndAMatrixHintAfterSolvingDoNotCount) {
    TraceLines trace;
    Lesson lesson{trace};
    lesson.openTask(cubeTask("translate 0 0 50\n"), "/tasks/move.ktask");
    EXPECT_EQ(lesson.hint().kind, Hint::Kind::Route);
    lesson.run(moveBy(0, 0, 50));
    EXPECT_EQ(lesson.hint().kind, Hint::Kind::Nothing);
    EXPECT_EQ(lesson.task()->hintsUsed(), 1);

    const Task matrix = readTaskFile(examplePath("prism-matrix.ktask"));
    TaskSession session(matrix, "prism-matrix.ktask");
    const std::vector<std::string> typed = exactEntries(matrix);
    for (std::size_t i = 0; i < typed.size(); ++i)
        session.type(i, typed[i]);
    ASSERT_TRUE(session.check({}, {}).solved);
    // After a solved matrix check, the hint only reports Solved and hintsUsed stays 0.
    EXPECT_EQ(session.hint({}, {}).kind, Hint::Kind::Solved);
    EXPECT_EQ(session.hintsUsed(), 0);
}

// Hints go through the task's steps in order, numbered from 1 and each counted; one more gives
// NoMore without counting, so the total equals the number of steps.
TEST(TaskSessionHints, AMatrixTasksHintsGoThroughItsSteps) {
    const Task task = readTaskFile(examplePath("prism-matrix.ktask"));
    TaskSession session(task, "prism-matrix.ktask");
    for (std::size_t step = 1; step <= task.steps.size(); ++step) {
        const Hint hint = session.hint({}, {});
        EXPECT_EQ(hint.kind, Hint::Kind::SequenceStep);
        EXPECT_EQ(hint.step, static_cast<int>(step));
    }
    EXPECT_EQ(session.hint({}, {}).kind, Hint::Kind::NoMore);
    EXPECT_EQ(session.hintsUsed(), static_cast<int>(task.steps.size()));
}

// A check with every entry empty is wrong, and the next hint starts at step 1.
TEST(TaskSessionHints, AMatrixHintAfterAWrongAnswerShowsTheFirstStep) {
    const Task task = readTaskFile(examplePath("prism-matrix.ktask"));
    TaskSession session(task, "prism-matrix.ktask");
    ASSERT_FALSE(session.check({}, {}).solved);
    const Hint hint = session.hint({}, {});
    EXPECT_EQ(hint.kind, Hint::Kind::SequenceStep);
    EXPECT_EQ(hint.step, 1);
    EXPECT_EQ(session.hintsUsed(), 1);
}

// The hint taken before the step is counted in the verdict and appears in its text.
TEST(TaskSessionHints, ACheckCountsTheHintsUsedBeforeIt) {
    TraceLines trace;
    Lesson lesson{trace};
    lesson.openTask(cubeTask("translate 0 0 50\n"), "/tasks/move.ktask");
    lesson.hint();
    lesson.run(moveBy(0, 0, 50));
    const TaskVerdict& verdict = lesson.checkTask();
    EXPECT_EQ(verdict.hintsUsed, 1);
    EXPECT_EQ(verdictText(verdict),
              "Solved in 1 step; the teacher's solution takes 1. 1 hint used.");
}

} // namespace
