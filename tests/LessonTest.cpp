// Tests of the Lesson: each operation changes the store, the history and the shown line together
// and tells every watcher once; a replay is all or nothing and undoes step by step; the scenes are
// the pictures of the history's states.
#include "model/Lesson.h"

#include "model/Commands.h"
#include "model/OrderComparison.h"
#include "platform/Exceptions.h"
#include "support/ExamplePath.h"
#include "support/MessageRecorder.h"
#include "support/PointBits.h"
#include "support/RowName.h"
#include "support/TraceLines.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

using Points = ModelHistory::Points;

class ChangeCounter : public LessonWatcher {
public:
    void lessonChanged(LessonChange change) override { ++told[change]; }
    int total() const {
        int sum = 0;
        for (const auto& [change, count] : told)
            sum += count;
        return sum;
    }

    std::map<LessonChange, int> told;
};

FileStep fileStep(int line, const Step& step) {
    return {line, step};
}

// The cube opened and moved once, so that undo has a step to take back.
class LessonTest : public testing::Test {
protected:
    void SetUp() override {
        lesson.openModel(examplePath("cube.asc"));
        opened = lesson.store().points;
        lesson.run([](Zobraz& m) { return translateModel(m, 100, 0, 0); });
        moved = lesson.store().points;
    }

    TraceLines trace;
    Lesson lesson{trace};
    Points opened{};
    Points moved{};
};

TEST_F(LessonTest, OpeningFitsTheModelAndStartsTheHistoryThere) {
    Lesson fresh(trace);
    EXPECT_FALSE(fresh.isOpen());
    fresh.openModel(examplePath("cube.asc"));
    EXPECT_TRUE(fresh.isOpen());
    ASSERT_EQ(fresh.history().entries().size(), 1u);
    EXPECT_EQ(fresh.history().entries()[0].step.kind, StepKind::Open);
    EXPECT_EQ(fresh.store().points[0].x, -150.0f);
    EXPECT_EQ(fileName, examplePath("cube.asc"));
}

TEST_F(LessonTest, AFileThatIsNoModelIsReportedAndTheModelStaysInUse) {
    MessageRecorder messages;
    lesson.openModel(examplePath("missing.asc"));
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_TRUE(lesson.isOpen());
    EXPECT_TRUE(sameBits(lesson.store().points, moved));
}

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
    lesson.run([](Zobraz& m) { return translateModel(m, 0, 0, 0); });
    EXPECT_EQ(lesson.history().entries().size(), 2u);
    lesson.replay(std::vector{fileStep(2, translateStep(0, 0, 0))});
    EXPECT_EQ(lesson.history().entries().size(), 3u);
}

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

struct ChangeRow : NamedRow<ChangeRow> {
    std::function<void(Lesson&)> operation;
    LessonChange told;
};

class LessonTestWatchers : public LessonTest, public testing::WithParamInterface<ChangeRow> {};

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
    ChangeCounter counter;
    lesson.addWatcher(counter);
    lesson.undo();
    lesson.redo();
    EXPECT_EQ(counter.told[LessonChange::Restored], 2);
}

TEST_F(LessonTest, AWatcherThatStopsWatchingIsToldNoMore) {
    ChangeCounter counter;
    lesson.addWatcher(counter);
    lesson.removeWatcher(counter);
    lesson.undo();
    EXPECT_EQ(counter.total(), 0);
}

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

TEST_F(LessonTest, AFrameSceneRunsFromTheStateBeforeTheStepToTheStateAfterIt) {
    EXPECT_TRUE(sameBits(lesson.frameScene(1, 0).model.points, opened));
    EXPECT_TRUE(sameBits(lesson.frameScene(1, 1).model.points, moved));
    EXPECT_FALSE(lesson.frameScene(1, 0.5).ghost.has_value());
}

} // namespace
