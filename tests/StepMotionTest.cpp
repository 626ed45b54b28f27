// Tests of a step as motion: frame 0 is the model before the step, frame 1 exactly the model after
// it, and half way each kind's parameters are halved.
#include "model/StepMotion.h"

#include "model/Commands.h"
#include "model/StepsFile.h"
#include "support/PointBits.h"
#include "support/RowName.h"
#include "support/SpreadModel.h"
#include "support/TraceLines.h"

#include <gtest/gtest.h>
#include <string>

using namespace kv;

namespace {

// Two ends per segment; frames must leave every point from this index to MAX_POINTS as it was.
constexpr int usedPoints = 2 * Zobraz::SEGMENTS_PER_MODEL;

struct MotionRow : NamedRow<MotionRow> {
    Step step;
    // The same kind of step with its parameters half way from doing nothing.
    Step halfStep;
};

// Each parameter row is checked at frame 0, frame 1 and half way.
class StepMotionTest : public testing::TestWithParam<MotionRow> {
protected:
    // The step done on the spread model, as the history keeps it.
    static ModelHistory::Entry entryOf(const Step& step) {
        // A fresh spread model on each call, so the three tests never see one another's points.
        Zobraz model = spreadModel();
        const ModelHistory::Points before = model.points;
        TraceLines trace;
        replayStep(model, step, trace);
        // Before, after and the step, in the order a history entry holds them.
        return {{before}, {model.points}, step};
    }
};

TEST_P(StepMotionTest, FrameZeroIsThePointsBefore) {
    const ModelHistory::Entry entry = entryOf(GetParam().step);
    // Frame 0 must hand back the points before the step bit for bit, not points recomputed from an
    // identity matrix.
    EXPECT_TRUE(sameBits(framePoints(entry, 0, usedPoints), entry.before.points));
}

TEST_P(StepMotionTest, FrameOneIsThePointsAfterBitForBit) {
    const ModelHistory::Entry entry = entryOf(GetParam().step);
    EXPECT_TRUE(sameBits(framePoints(entry, 1, usedPoints), entry.after.points));
    // Frame 1 must give the step's own points exactly, while its matrix need only agree with
    // stepMatrix to a relative 1e-12.
    EXPECT_TRUE(frameMatrix(entry.step, 1).isApprox(stepMatrix(entry.step), 1e-12));
}

TEST_P(StepMotionTest, HalfWayIsTheStepWithItsParametersHalved) {
    const MotionRow& row = GetParam();
    // Printing both matrices on failure shows which entries were not halved.
    EXPECT_TRUE(frameMatrix(row.step, 0.5).isApprox(stepMatrix(row.halfStep), 1e-12))
        << frameMatrix(row.step, 0.5) << "\n\n"
        << stepMatrix(row.halfStep);
    const ModelHistory::Entry entry = entryOf(row.step);
    const ModelHistory::Points half = framePoints(entry, 0.5, usedPoints);
    for (int i = 0; i < usedPoints; ++i) {
        // Computed in double from the half step's matrix; the 1e-3 tolerance allows for the
        // frame's points being rounded to singles.
        const Eigen::Vector3d expected = applied(stepMatrix(row.halfStep), entry.before.points[i]);
        EXPECT_NEAR(half[i].x, expected.x(), 1e-3);
        EXPECT_NEAR(half[i].y, expected.y(), 1e-3);
        EXPECT_NEAR(half[i].z, expected.z(), 1e-3);
    }
    // Points past the used ones are not moved by any frame and must keep their exact bits.
    for (int i = usedPoints; i < Zobraz::MAX_POINTS; ++i)
        EXPECT_TRUE(sameBits(half[i], entry.before.points[i]));
}

const WholeLine line{{-150, 250, 320}, {-220, 300, 455}};

INSTANTIATE_TEST_SUITE_P(
    EveryKind, StepMotionTest,
    testing::Values(MotionRow{"translation_by_half_the_offsets", translateStep(10, -20, 30),
                              translateStep(5, -10, 15)},
                    MotionRow{"scaling_by_factors_half_way_from_one",
                              scaleStep(3, 0.5f, 1, {-150, 250, 350}),
                              scaleStep(2, 0.75f, 1, {-150, 250, 350})},
                    MotionRow{"rotation_by_half_the_angles_about_the_centre",
                              rotateStep(90, -40, 20, {-100, 300, 400}),
                              rotateStep(45, -20, 10, {-100, 300, 400})},
                    MotionRow{"rotation_about_a_line_by_half_the_angle", rotateLineStep(90, line),
                              rotateLineStep(45, line)},
                    MotionRow{"typed_matrix_as_the_blend_with_the_identity",
                              matrixStep({3, 0, 0, 10, 0, -1, 0, -20, 0.5, 0, 1, 30}),
                              matrixStep({2, 0, 0, 5, 0, 0, 0, -10, 0.25, 0, 1, 15})}),
    rowName);

} // namespace
