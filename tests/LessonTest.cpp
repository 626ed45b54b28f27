// Tests of the Lesson: each operation changes the store, the history and the shown line together
// and tells every watcher once; a replay is all or nothing and undoes step by step; the scenes are
// the pictures of the history's states.
#include "session/Lesson.h"

#include "model/Commands.h"
#include "model/OrderComparison.h"
#include "platform/Exceptions.h"
#include "support/ExamplePath.h"
#include "support/MessageRecorder.h"
#include "support/PointBits.h"
#include "support/RowName.h"
#include "support/TestFiles.h"
#include "support/TraceLines.h"
#include "task/Task.h"
#include "task/TaskFile.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <ranges>
#include <string>
#include <vector>

using namespace kv;

namespace {

using Points = ModelHistory::Points;

// Counts each kind of LessonChange it is told. The told map holds the count per kind, and total()
// adds them up, so a test can check both how many times a watcher was told and of which kind.
class ChangeCounter : public LessonWatcher {
public:
    // operator[] adds a zero count for a kind told for the first time, so only kinds told at least
    // once appear as keys.
    void lessonChanged(LessonChange change) override { ++told[change]; }
    // Sums the counts of every kind. An empty map gives 0, which is what the tests expect when a
    // refused operation must tell no watcher.
    int total() const {
        int sum = 0;
        for (const auto& [change, count] : told)
            sum += count;
        return sum;
    }

    std::map<LessonChange, int> told;
};

// Pairs a step with the line of a steps file it is said to come from. A refused replay reports
// that number back as EStepsFileError::line.
FileStep fileStep(int line, const Step& step) {
    return {line, step};
}

// The cube opened and moved once, so that undo has a step to take back.
class LessonTest : public testing::Test {
protected:
    // Leaves every test with two history entries, the cube's opening and one translation of 100
    // along x. Several tests below count on exactly two. opened and moved hold the points before
    // and after that step.
    void SetUp() override {
        lesson.openModel(examplePath("cube.asc"));
        opened = lesson.store().points;
        lesson.run([](Zobraz& m) { return translateModel(m, 100, 0, 0); });
        moved = lesson.store().points;
    }

    TraceLines trace;
    // Members are initialised in declaration order, so trace already exists when lesson is built
    // with it.
    Lesson lesson{trace};
    Points opened{};
    Points moved{};
};

// A fresh Lesson is not open. Opening gives a history of exactly one entry, of kind Open, and
// moves the model so that its first point lies at x = -150.
TEST_F(LessonTest, OpeningFitsTheModelAndStartsTheHistoryThere) {
    Lesson fresh(trace);
    EXPECT_FALSE(fresh.isOpen());
    fresh.openModel(examplePath("cube.asc"));
    EXPECT_TRUE(fresh.isOpen());
    ASSERT_EQ(fresh.history().entries().size(), 1u);
    EXPECT_EQ(fresh.history().entries()[0].step.kind, StepKind::Open);
    EXPECT_EQ(fresh.store().points[0].x, -150.0f);
    EXPECT_EQ(fresh.openedFrom(), examplePath("cube.asc"));
}

// The missing file is reported through the callback with this exact text. The lesson stays open
// with the fixture's moved points, so a failed open neither closes nor changes the model.
TEST_F(LessonTest, AFileThatIsNoModelIsReportedAndTheModelStaysInUse) {
    std::vector<std::string> reported;
    lesson.openModel(examplePath("missing.asc"),
                     [&](const std::string& message) { reported.push_back(message); });
    ASSERT_EQ(reported, std::vector<std::string>{examplePath("missing.asc") + " is not aviable !"});
    EXPECT_TRUE(lesson.isOpen());
    EXPECT_TRUE(sameBits(lesson.store().points, moved));
}

// The two replayed steps become two separate entries. It takes two undos to get back to moved and
// a third to reach opened. Three redos return to the replayed points, after which nothing is left
// to redo.
TEST_F(LessonTest, UndoAndRedoCrossAReplayStepByStep) {
    const std::vector<FileStep> steps{fileStep(2, translateStep(0, 10, 0)),
                                      fileStep(3, rotateStep(90, 0, 0, {-100, 300, 400}))};
    lesson.replay(steps);
    const Points replayed = lesson.store().points;
    lesson.undo();
    lesson.undo();
    EXPECT_TRUE(sameBits(lesson.store().points, moved));
    lesson.undo();
    EXPECT_TRUE(sameBits(lesson.store().points, opened));
    lesson.redo();
    lesson.redo();
    lesson.redo();
    EXPECT_TRUE(sameBits(lesson.store().points, replayed));
    EXPECT_FALSE(lesson.history().canRedo());
}

// A replayed scaling traces its points as the panel's command does.
TEST_F(LessonTest, AReplayedScalingWritesItsTrace) {
    // Three trace lines are expected per model point, so a one-step replay must trace the same
    // lines as the panel's scaling command.
    lesson.replay(std::vector{fileStep(2, scaleStep(2, 1, 1, {-150, 250, 350}))});
    EXPECT_EQ(trace.lines.size(), 3u * Zobraz::POINTS_PER_MODEL);
}

TEST_F(LessonTest, AReplayThatCannotBeDoneWholeDoesNothing) {
    ChangeCounter counter;
    lesson.addWatcher(counter);
    const std::vector<FileStep> steps{fileStep(2, translateStep(0, 10, 0)),
                                      fileStep(3, rotateLineStep(30, {{1, 2, 3}, {1, 2, 3}}))};
    try {
        lesson.replay(steps);
        FAIL() << "the replay was not refused";
    } catch (const EStepsFileError& error) {
        EXPECT_EQ(error.line, 3);
    }
    EXPECT_TRUE(sameBits(lesson.store().points, moved));
    EXPECT_EQ(lesson.history().entries().size(), 2u);
    EXPECT_EQ(counter.total(), 0);
}

// A step of a file keeps its number, even where it moves nothing, while a command that moves
// nothing is no step to undo.
TEST_F(LessonTest, AReplayedStepThatMovesNothingIsKeptAndACommandsIsNot) {
    // A zero translation run as a command leaves the count at 2. The same zero step replayed from
    // a file raises it to 3.
    lesson.run([](Zobraz& m) { return translateModel(m, 0, 0, 0); });
    EXPECT_EQ(lesson.history().entries().size(), 2u);
    lesson.replay(std::vector{fileStep(2, translateStep(0, 0, 0))});
    EXPECT_EQ(lesson.history().entries().size(), 3u);
}

// A command that throws EInvalidOp leaves the points, the history and the watchers exactly as they
// were.
TEST_F(LessonTest, ACommandThatRaisesChangesNothing) {
    ChangeCounter counter;
    lesson.addWatcher(counter);
    EXPECT_THROW(lesson.run([](Zobraz& m) {
        return rotateModelAboutLine(m, {1, 2, 3}, {1, 2, 3}, 30);
    }),
                 EInvalidOp);
    EXPECT_TRUE(sameBits(lesson.store().points, moved));
    EXPECT_EQ(lesson.history().entries().size(), 2u);
    EXPECT_EQ(counter.total(), 0);
}

// shownLine carries the rotation's line, so its end b has the y of 100 that was given. Undo hides
// the line, redo shows it again, and any later step hides it.
TEST_F(LessonTest, TheLineOfARotationAboutALineIsShownUntilTheStepIsUndone) {
    lesson.run([](Zobraz& m) { return rotateModelAboutLine(m, {0, 0, 0}, {0, 100, 0}, 90); });
    ASSERT_TRUE(lesson.shownLine().has_value());
    EXPECT_EQ(lesson.shownLine()->b.y, 100);
    lesson.undo();
    EXPECT_FALSE(lesson.shownLine().has_value());
    lesson.redo();
    EXPECT_TRUE(lesson.shownLine().has_value());
    lesson.run([](Zobraz& m) { return translateModel(m, 1, 0, 0); });
    EXPECT_FALSE(lesson.shownLine().has_value());
}

// Close clears the history, the undo and the shown line. The last points stay in the store
// unchanged.
TEST_F(LessonTest, CloseEmptiesTheHistoryAndKeepsThePoints) {
    lesson.run([](Zobraz& m) { return rotateModelAboutLine(m, {0, 0, 0}, {0, 100, 0}, 90); });
    const Points turned = lesson.store().points;
    lesson.close();
    EXPECT_FALSE(lesson.isOpen());
    EXPECT_TRUE(lesson.history().entries().empty());
    EXPECT_FALSE(lesson.history().canUndo());
    EXPECT_FALSE(lesson.shownLine().has_value());
    EXPECT_TRUE(sameBits(lesson.store().points, turned));
}

// A row names an operation to run on the fixture's lesson and the one kind of change each watcher
// must hear from it.
struct ChangeRow : NamedRow<ChangeRow> {
    std::function<void(Lesson&)> operation;
    LessonChange told;
};

class LessonTestWatchers : public LessonTest, public testing::WithParamInterface<ChangeRow> {};

// Each of two watchers must be told exactly once, and of the row's kind. This holds even for the
// thousand-step replay, which tells once for the whole replay rather than once per step.
TEST_P(LessonTestWatchers, AreToldOncePerChange) {
    ChangeCounter first;
    ChangeCounter second;
    lesson.addWatcher(first);
    lesson.addWatcher(second);
    GetParam().operation(lesson);
    for (const ChangeCounter* counter : {&first, &second}) {
        EXPECT_EQ(counter->total(), 1);
        EXPECT_EQ(counter->told.count(GetParam().told), 1u);
    }
}

std::vector<FileStep> manySteps() {
    std::vector<FileStep> steps;
    for (int line = 2; line < 1002; ++line)
        steps.push_back(fileStep(line, translateStep(1, 0, 0)));
    return steps;
}

INSTANTIATE_TEST_SUITE_P(
    EachOperation, LessonTestWatchers,
    testing::Values(
        ChangeRow{"opening_a_model", [](Lesson& l) { l.openModel(examplePath("prism.asc")); },
                  LessonChange::Opened},
        ChangeRow{"a_command",
                  [](Lesson& l) { l.run([](Zobraz& m) { return translateModel(m, 0, 5, 0); }); },
                  LessonChange::Stepped},
        ChangeRow{"a_typed_matrix",
                  [](Lesson& l) {
                      l.applyMatrix({2, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0});
                  },
                  LessonChange::Stepped},
        ChangeRow{"a_replay_of_a_thousand_steps", [](Lesson& l) { l.replay(manySteps()); },
                  LessonChange::Stepped},
        ChangeRow{"undo", [](Lesson& l) { l.undo(); }, LessonChange::Restored},
        ChangeRow{"close", [](Lesson& l) { l.close(); }, LessonChange::Closed}),
    rowName);

// Redo needs an undo first, which tells as well.
TEST_F(LessonTest, UndoThenRedoTellsTwice) {
    // Undo and redo each tell Restored, so the count is 2 and no other kind is expected.
    ChangeCounter counter;
    lesson.addWatcher(counter);
    lesson.undo();
    lesson.redo();
    EXPECT_EQ(counter.told[LessonChange::Restored], 2);
}

// A watcher removed before the undo gets nothing, so total() stays 0.
TEST_F(LessonTest, AWatcherThatStopsWatchingIsToldNoMore) {
    ChangeCounter counter;
    lesson.addWatcher(counter);
    lesson.removeWatcher(counter);
    lesson.undo();
    EXPECT_EQ(counter.total(), 0);
}

// Entry 1 is the translation of 100 along x and entry 2 is this rotation about the origin. The
// scene's model is the current points. The ghost is the two steps applied the other way round,
// starting from entry 1's points before it. The last check shows that the order matters for these
// two steps.
TEST_F(LessonTest, TheOtherOrderSceneShowsTheStepDoneOverTheOtherOrderInGhost) {
    lesson.run([](Zobraz& m) { return rotateModel(m, 0, 0, 90, {0, 0, 0}); });
    const Scene scene = lesson.otherOrderScene(2);
    EXPECT_TRUE(sameBits(scene.model.points, lesson.store().points));
    ASSERT_TRUE(scene.ghost.has_value());
    const auto& entries = lesson.history().entries();
    EXPECT_TRUE(sameBits(*scene.ghost, swappedPoints(lesson.store(), entries[1].before.points,
                                                     entries[1].step, entries[2].step)));
    EXPECT_FALSE(sameBits(*scene.ghost, scene.model.points));
}

// Frame 0 of step 1 is the opened cube and frame 1 is the moved cube. A frame halfway through the
// step has no ghost.
TEST_F(LessonTest, AFrameSceneRunsFromTheStateBeforeTheStepToTheStateAfterIt) {
    EXPECT_TRUE(sameBits(lesson.frameScene(1, 0).model.points, opened));
    EXPECT_TRUE(sameBits(lesson.frameScene(1, 1).model.points, moved));
    EXPECT_FALSE(lesson.frameScene(1, 0.5).ghost.has_value());
}

// The digits of a model file, in its order.
std::array<int, 72> digitsOfFile(const std::string& path) {
    // Reads every decimal digit of the file in order, skipping every other character. For example,
    // "-150" gives 1, 5, 0. Digits beyond the 72nd are dropped, and a file with fewer digits
    // leaves the rest at 0.
    std::array<int, 72> digits{};
    std::size_t n = 0;
    for (const char c : fileBytes(path))
        if (c >= '0' && c <= '9' && n < digits.size())
            digits[n++] = c - '0';
    return digits;
}

// Drops the file line numbers so that only the steps themselves are compared.
std::vector<Step> stepsOf(const Task& task) {
    std::vector<Step> steps;
    for (const FileStep& step : task.steps)
        steps.push_back(step.step);
    return steps;
}

// Two step lists count as equal when they would be written as the same steps-file text.
bool sameSteps(const std::vector<Step>& a, const std::vector<Step>& b) {
    return stepsFileText(a) == stepsFileText(b);
}

// The task's model is the cube's digits as opened, and its steps are every done step since then:
// the fixture's translation, then this rotation.
TEST_F(LessonTest, TheWorkAsATaskHoldsTheModelAsOpenedAndTheStepsDoneSince) {
    lesson.run([](Zobraz& m) { return rotateModel(m, 0, 0, 90, {0, 0, 0}); });
    const Task task = lesson.workAsTask();
    EXPECT_EQ(task.model, digitsOfFile(examplePath("cube.asc")));
    EXPECT_TRUE(
        sameSteps(stepsOf(task), {translateStep(100, 0, 0), rotateStep(0, 0, 90, {0, 0, 0})}));
    // Its solution done from its own model ends where the work is.
    Task asked = task;
    // A non-blank title is set because checkedTaskText refuses a blank one, as the bad-task table
    // below shows.
    asked.title = "Where the work is";
    EXPECT_TRUE(
        sameBits(targetPoints(readTaskText(checkedTaskText(asked))), lesson.store().points));
}

// After the undo, only the fixture's translation remains as a step. Opening the pyramid starts the
// work afresh, so only the step done after that open counts.
TEST_F(LessonTest, TheWorkAsATaskLeavesOutUndoneStepsAndTheStepsBeforeTheLastOpen) {
    lesson.run([](Zobraz& m) { return translateModel(m, 0, 5, 0); });
    lesson.undo();
    EXPECT_TRUE(sameSteps(stepsOf(lesson.workAsTask()), {translateStep(100, 0, 0)}));
    lesson.openModel(examplePath("pyramid.asc"));
    lesson.run([](Zobraz& m) { return translateModel(m, 0, 0, 7); });
    const Task task = lesson.workAsTask();
    EXPECT_EQ(task.model, digitsOfFile(examplePath("pyramid.asc")));
    EXPECT_TRUE(sameSteps(stepsOf(task), {translateStep(0, 0, 7)}));
    // Undone past the second open, the work is the cube's again.
    lesson.undo();
    lesson.undo();
    EXPECT_EQ(lesson.workAsTask().model, digitsOfFile(examplePath("cube.asc")));
}

// The model as read at the open, not as its file is now.
TEST_F(LessonTest, TheWorkAsATaskKeepsTheModelAsReadWhenItsFileChangesAfterwards) {
    // A copy of the cube is opened from a temporary folder and then overwritten with the prism.
    // The task must still hold the cube's digits.
    const TemporaryFolder folder;
    const std::string path = folder.write("changing.asc", fileBytes(examplePath("cube.asc")));
    lesson.openModel(path);
    lesson.run([](Zobraz& m) { return translateModel(m, 1, 0, 0); });
    folder.write("changing.asc", fileBytes(examplePath("prism.asc")));
    EXPECT_EQ(lesson.workAsTask().model, digitsOfFile(examplePath("cube.asc")));
    EXPECT_EQ(lesson.openedFrom(), path);
}

TEST_F(LessonTest, TheWorkOfAnOpenedTaskStartsFromTheTasksModel) {
    // The model line holds 24 groups of three digits, which is 72 digits, the size digitsOfFile
    // and Task::model compare as.
    Task opened =
        readTaskText("kvadrilon-task 1\ntitle t\nmodel "
                     "000 100 100 110 110 010 010 000 001 101 101 111 111 011 011 001 "
                     "000 001 100 101 110 111 010 022\ngoal pose\nsteps\ntranslate 1 0 0\n");
    // The task's own steps are not part of the work. Only the command run after the open becomes a
    // step, and openedFrom reports the task's path.
    lesson.openTask(opened, "/tmp/opened.ktask");
    lesson.run([](Zobraz& m) { return translateModel(m, 0, 3, 0); });
    const Task task = lesson.workAsTask();
    EXPECT_EQ(task.model, opened.model);
    EXPECT_TRUE(sameSteps(stepsOf(task), {translateStep(0, 3, 0)}));
    EXPECT_EQ(lesson.openedFrom(), "/tmp/opened.ktask");
}

// The task of the examples: the cube tipped over an edge and moved; opened over the fixture's cube,
// which has been moved since it was opened.
Task cubeTurnTask() {
    return readTaskFile(examplePath("cube-turn.ktask"));
}

// The first undo returns to the task's start points and so does the second. Nothing is left to
// undo, and the fixture's moved cube is not reached again. After two redos the history holds just
// two entries, so the task's opening replaced the earlier open and translation.
TEST_F(LessonTest, UndoAfterOpeningATaskOverAnEarlierModelReturnsToTheTasksStart) {
    const Task task = cubeTurnTask();
    lesson.openTask(task, "/tasks/cube-turn.ktask");
    lesson.run([](Zobraz& m) { return translateModel(m, 0, 7, 0); });
    lesson.undo();
    EXPECT_TRUE(sameBits(lesson.store().points, startPoints(task)));
    lesson.undo();
    EXPECT_TRUE(sameBits(lesson.store().points, startPoints(task)));
    EXPECT_FALSE(sameBits(lesson.store().points, moved));
    EXPECT_FALSE(lesson.history().canUndo());
    EXPECT_EQ(lesson.openedFrom(), "/tasks/cube-turn.ktask");
    lesson.redo();
    lesson.redo();
    EXPECT_FALSE(lesson.history().canRedo());
    EXPECT_EQ(lesson.history().entries().size(), 2u);
}

struct TaskSceneRow : NamedRow<TaskSceneRow> {
    // Done after the pose task has opened and a step has been taken.
    std::function<void(Lesson&)> then;
    bool showsTarget;
};

class LessonTestTaskScene : public LessonTest, public testing::WithParamInterface<TaskSceneRow> {};

// Save Picture draws the lesson's scene: the target shows in it exactly while the pose task is
// open, in the frames of a step's motion and in the other order's picture as well.
TEST_P(LessonTestTaskScene, HoldsThePoseTasksTargetWhileTheTaskIsOpen) {
    // After the task opens and two steps are run, the row's action decides whether the target
    // should show. Each scene that applies must agree: the current scene, the frame of the last
    // done step, and the other-order scene of the last two steps.
    const Task task = cubeTurnTask();
    lesson.openTask(task, "/tasks/cube-turn.ktask");
    lesson.run([](Zobraz& m) { return translateModel(m, 0, 7, 0); });
    lesson.run([](Zobraz& m) { return rotateModel(m, 0, 0, 90, {0, 0, 0}); });
    GetParam().then(lesson);
    const bool shows = GetParam().showsTarget;
    const Scene scene = lesson.currentScene();
    ASSERT_EQ(scene.target.has_value(), shows);
    if (shows) {
        EXPECT_TRUE(sameBits(*scene.target, targetPoints(task)));
    }
    const auto& entries = lesson.history().entries();
    const auto isStep = [&](std::size_t entry) {
        return entries[entry].step.kind != StepKind::Open;
    };
    // Index of the latest done entry. After an undo this is the translation. After an open it is
    // an Open entry, which has no frame or order to check.
    const std::size_t last = lesson.history().doneCount() - 1;
    if (isStep(last)) {
        EXPECT_EQ(lesson.frameScene(last, 0.5).target.has_value(), shows);
    }
    // last >= 1 is tested first so that last - 1 cannot wrap around as an unsigned value.
    if (last >= 1 && isStep(last) && isStep(last - 1)) {
        EXPECT_EQ(lesson.otherOrderScene(last).target.has_value(), shows);
    }
}

INSTANTIATE_TEST_SUITE_P(
    EachState, LessonTestTaskScene,
    testing::Values(TaskSceneRow{"while_the_task_is_open", [](Lesson&) {}, true},
                    TaskSceneRow{"after_an_undo", [](Lesson& l) { l.undo(); }, true},
                    TaskSceneRow{"not_after_the_task_closes", [](Lesson& l) { l.closeTask(); },
                                 false},
                    TaskSceneRow{"not_after_a_model_file_opens_over_it",
                                 [](Lesson& l) { l.openModel(examplePath("prism.asc")); }, false},
                    TaskSceneRow{"not_for_a_matrix_task",
                                 [](Lesson& l) {
                                     // Opening the matrix task replaces the pose task, and a
                                     // matrix task shows no target.
                                     l.openTask(readTaskFile(examplePath("prism-matrix.ktask")),
                                                "/tasks/prism-matrix.ktask");
                                 },
                                 false}),
    rowName);

struct RefusalRow : NamedRow<RefusalRow> {
    std::function<void(Lesson&)> work;
    std::string said;
};

// Unlike LessonTest, this fixture has no SetUp, so each row starts from a lesson with nothing
// opened.
class LessonTestWorkRefused : public testing::TestWithParam<RefusalRow> {
protected:
    TraceLines trace;
    Lesson lesson{trace};
};

TEST_P(LessonTestWorkRefused, AsATaskSayingWhy) {
    MessageRecorder messages;
    GetParam().work(lesson);
    try {
        (void)lesson.workAsTask();
        FAIL() << "no refusal";
    } catch (const EInvalidOp& error) {
        // The refusal text must match the row's text exactly.
        EXPECT_EQ(error.what(), GetParam().said);
    }
}

INSTANTIATE_TEST_SUITE_P(
    EachWorkWithoutATask, LessonTestWorkRefused,
    testing::Values(
        RefusalRow{"nothing_opened", [](Lesson&) {}, "No model is open."},
        RefusalRow{"a_file_that_is_no_model",
                   [](Lesson& l) { l.openModel(examplePath("missing.asc")); }, "No model is open."},
        RefusalRow{"closed",
                   [](Lesson& l) {
                       l.openModel(examplePath("cube.asc"));
                       l.run([](Zobraz& m) { return translateModel(m, 1, 0, 0); });
                       l.close();
                   },
                   "No model is open."},
        RefusalRow{"no_step_since_the_open",
                   [](Lesson& l) {
                       l.openModel(examplePath("cube.asc"));
                       l.run([](Zobraz& m) { return translateModel(m, 1, 0, 0); });
                       l.undo();
                   },
                   "No step has been done since the model was opened."},
        RefusalRow{"the_open_beyond_the_history",
                   [](Lesson& l) {
                       l.openModel(examplePath("cube.asc"));
                       // The open plus capacity further commands is one entry more than the
                       // history holds, so the opening is no longer in it.
                       for (std::size_t i = 0; i < ModelHistory::capacity; ++i)
                           l.run([](Zobraz& m) { return translateModel(m, 1, 0, 0); });
                   },
                   "The history no longer holds the opening of the model: it keeps the last 1000 "
                   "steps."}),
    rowName);

struct CheckedRow : NamedRow<CheckedRow> {
    std::function<void(Task&)> change;
    std::string said;
};

class LessonTestCheckedTaskText : public testing::TestWithParam<CheckedRow> {};

// A task that would not read back, or that is solved before it is tried, is never written.
TEST_P(LessonTestCheckedTaskText, RefusesABadTask) {
    // The base task would be accepted. Each row changes one thing, which must make checkedTaskText
    // refuse it.
    Task task =
        readTaskText("kvadrilon-task 1\ntitle t\nmodel "
                     "000 100 100 110 110 010 010 000 001 101 101 111 111 011 011 001 "
                     "000 001 100 101 110 111 010 011\ngoal pose\nsteps\ntranslate 1 0 0\n");
    GetParam().change(task);
    try {
        (void)checkedTaskText(task);
        FAIL() << "no refusal";
    } catch (const Exception& error) {
        // Only the row's phrase has to appear somewhere in the message. The full text is printed
        // if it does not.
        EXPECT_NE(std::string(error.what()).find(GetParam().said), std::string::npos)
            << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    EachBadTask, LessonTestCheckedTaskText,
    testing::Values(CheckedRow{"a_blank_title", [](Task& t) { t.title = "  "; },
                               "the title is empty"},
                    CheckedRow{"a_prompt_with_a_control_character",
                               [](Task& t) { t.prompt = {"a\x01z"}; }, "no UTF-8 text"},
                    CheckedRow{"a_pose_whose_steps_come_back",
                               [](Task& t) {
                                   // Adding a translation of -1 along x cancels the task's
                                   // translation of 1, so the steps end where they began.
                                   t.steps.push_back({3, translateStep(-1, 0, 0)});
                               },
                               "solved before it is tried"},
                    CheckedRow{"a_pose_whose_steps_turn_the_cube_onto_itself",
                               [](Task& t) {
                                   // Turning 180 degrees about this centre lands the cube on its
                                   // own pose, so the task is solved before any step is tried.
                                   t.steps = {{2, rotateStep(0, 0, 180, {-100, 300, 370})}};
                               },
                               "solved before it is tried"}),
    rowName);

} // namespace
