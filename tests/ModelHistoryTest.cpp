// Tests of ModelHistory: undo and redo give back exactly the points recorded, in order, within
// the capacity.
#include "model/ModelHistory.h"

#include "platform/Exceptions.h"
#include "support/PointBits.h"
#include "support/RowName.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace kv;

namespace {

using Points = ModelHistory::Points;

// A state of the model no other n gives.
Points state(int n) {
    Points points{};
    for (std::size_t i = 0; i < points.size(); ++i)
        points[i] = {static_cast<float>(n), static_cast<float>(i), -0.5f * static_cast<float>(n)};
    return points;
}

// A sequence of steps and undos: 'r' records a step to a new state, 'u' undoes, 'd' redoes; after
// each, the model holds states[expected].
struct SequenceRow : NamedRow<SequenceRow> {
    std::string actions;
    std::vector<int> expected;
};

class ModelHistoryTestSequence : public testing::TestWithParam<SequenceRow> {};

TEST_P(ModelHistoryTestSequence, GivesBackTheStatesBitForBit) {
    const SequenceRow& row = GetParam();
    ModelHistory history;
    Points model = state(0);
    int next = 1;
    for (std::size_t i = 0; i < row.actions.size(); ++i) {
        SCOPED_TRACE(i);
        switch (row.actions[i]) {
        case 'r': {
            const Points after = state(next);
            history.record({model}, {after}, translateStep(next++, 0, 0));
            model = after;
            break;
        }
        case 'u':
            model = history.undo().points;
            break;
        case 'd':
            model = history.redo().points;
            break;
        }
        EXPECT_TRUE(sameBits(model, state(row.expected[i])));
        // Each step keeps its description beside its points, done or waiting to be redone: the
        // step to state n moved by n.
        for (const ModelHistory::Entry& entry : history.entries())
            EXPECT_EQ(entry.step.values[0], entry.after.points[0].x);
        if (history.doneCount() > 0) {
            EXPECT_TRUE(sameBits(history.entries()[history.doneCount() - 1].after.points, model));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, ModelHistoryTestSequence,
    testing::Values(SequenceRow{"undo_one_step", "ru", {1, 0}},
                    SequenceRow{"undo_all_then_redo_all", "rrruuuddd", {1, 2, 3, 2, 1, 0, 1, 2, 3}},
                    SequenceRow{"undo_redo_undo", "rrudu", {1, 2, 1, 2, 1}},
                    // States 3 and 4 are new: 2, undone, can no longer be redone.
                    SequenceRow{
                        "a_new_step_after_undo_drops_the_redo", "rrurru", {1, 2, 1, 3, 4, 3}}),
    rowName);

TEST(ModelHistoryTest, NewHistoryHasNothingToUndoOrRedo) {
    ModelHistory history;
    EXPECT_FALSE(history.canUndo());
    EXPECT_FALSE(history.canRedo());
    EXPECT_THROW(history.undo(), ERangeError);
    EXPECT_THROW(history.redo(), ERangeError);
}

TEST(ModelHistoryTest, AStepThatChangedNothingIsNotOne) {
    ModelHistory history;
    history.record({state(1)}, {state(1)}, translateStep(1, 0, 0));
    EXPECT_FALSE(history.canUndo());
}

TEST(ModelHistoryTest, AKeptStepThatChangedNothingIsOne) {
    ModelHistory history;
    history.record({state(1)}, {state(1)}, translateStep(0, 0, 0), ModelHistory::Unchanged::Kept);
    ASSERT_EQ(history.entries().size(), 1u);
    EXPECT_EQ(history.doneCount(), 1u);
}

// 0 and -0 are different points to the history, as they are to the picture's trace.
TEST(ModelHistoryTest, MinusZeroIsAChange) {
    ModelHistory history;
    Points zero{};
    Points minusZero{};
    minusZero[3].y = -0.0f;
    history.record({zero}, {minusZero}, translateStep(1, 0, 0));
    ASSERT_TRUE(history.canUndo());
    EXPECT_TRUE(sameBits(history.undo().points, zero));
    EXPECT_TRUE(sameBits(history.redo().points, minusZero));
}

TEST(ModelHistoryTest, RedoIsPossibleOnlyAfterUndo) {
    ModelHistory history;
    history.record({state(0)}, {state(1)}, translateStep(1, 0, 0));
    EXPECT_TRUE(history.canUndo());
    EXPECT_FALSE(history.canRedo());
    history.undo();
    EXPECT_FALSE(history.canUndo());
    EXPECT_TRUE(history.canRedo());
}

TEST(ModelHistoryTest, ClearEmptiesBothWays) {
    ModelHistory history;
    history.record({state(0)}, {state(1)}, translateStep(1, 0, 0));
    history.record({state(1)}, {state(2)}, translateStep(1, 0, 0));
    history.undo();
    history.clear();
    EXPECT_FALSE(history.canUndo());
    EXPECT_FALSE(history.canRedo());
}

// Ten thousand steps keep the newest thousand: those undo in order, the older ones are gone.
TEST(ModelHistoryTest, KeepsTheNewestStepsWithinItsCapacity) {
    ModelHistory history;
    constexpr int steps = 10000;
    for (int n = 0; n < steps; ++n)
        history.record({state(n)}, {state(n + 1)}, translateStep(1, 0, 0));
    for (int n = steps; n > steps - static_cast<int>(ModelHistory::capacity); --n) {
        ASSERT_TRUE(history.canUndo());
        ASSERT_TRUE(sameBits(history.undo().points, state(n - 1)));
    }
    EXPECT_FALSE(history.canUndo());
    EXPECT_GE(ModelHistory::capacity, 1000u);
}

// A batch run's record drops nothing for age: the first of 1,001 steps is still there.
TEST(ModelHistoryTest, ARecordWithAHigherLimitKeepsEveryStep) {
    ModelHistory history(SIZE_MAX);
    constexpr int steps = 1001;
    for (int n = 0; n < steps; ++n)
        history.record({state(n)}, {state(n + 1)}, translateStep(1, 0, 0));
    ASSERT_EQ(history.entries().size(), static_cast<std::size_t>(steps));
    EXPECT_TRUE(sameBits(history.entries().front().before.points, state(0)));
}

} // namespace

TEST(ModelHistoryTest, EachStateComesBackWithTheLineItsPictureShows) {
    ModelHistory history;
    const WholeLine line{{1, 2, 3}, {-4, 5, 6}};
    history.record({state(0)}, {state(1), line}, rotateLineStep(90, line));
    history.record({state(1), line}, {state(2)}, translateStep(1, 0, 0));
    const ModelHistory::State& undone = history.undo();
    ASSERT_TRUE(undone.line.has_value());
    EXPECT_EQ(undone.line->b.x, -4);
    EXPECT_FALSE(history.undo().line.has_value());
    const ModelHistory::State& redone = history.redo();
    ASSERT_TRUE(redone.line.has_value());
    EXPECT_EQ(redone.line->a.z, 3);
}
