// Tests of the transform commands: whole-number parts of angles and centres, the rotation about a
// line, and the all-or-nothing rule.
#include "model/Commands.h"

#include "model/Zobraz.h"
#include "platform/Exceptions.h"
#include "support/PointBits.h"
#include "support/PointDistance.h"
#include "support/RowName.h"
#include "support/SpreadModel.h"
#include "support/TraceLines.h"

#include <cfloat>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>

using namespace kv;

namespace {

using Points = decltype(Zobraz::points);
using Command = std::function<void(Zobraz&)>;

// Single rounding over a few chained operations on coordinates of a few hundred.
constexpr double rounding = 2e-3;

// The model's points after command.
Points after(const Command& command) {
    // Every call starts from a fresh spreadModel, so rows compare results from one and the same
    // start.
    Zobraz model = spreadModel();
    command(model);
    return model.points;
}

// Distance of p from the line through a and b.
double distanceToLine(Point3D p, Point3D a, Point3D b) {
    // Length of (p - a) x (b - a) over the length of b - a, in doubles; for p = (0, 100, 0) and
    // the line from (0, 0, 0) to (100, 0, 0), the cross product is (0, 0, -10000), giving 10000 /
    // 100 = 100.
    const double dx = double(b.x) - a.x, dy = double(b.y) - a.y, dz = double(b.z) - a.z;
    const double px = double(p.x) - a.x, py = double(p.y) - a.y, pz = double(p.z) - a.z;
    const double cx = py * dz - pz * dy, cy = pz * dx - px * dz, cz = px * dy - py * dx;
    return std::hypot(cx, cy, cz) / std::hypot(dx, dy, dz);
}

// A command given fractional values, the same with their whole parts, and the same with the
// whole parts rounded away from zero, which must differ.
struct WholePartRow : NamedRow<WholePartRow> {
    Command fractional;
    Command whole;
    Command rounded;
};

class CommandsTestWholeParts : public testing::TestWithParam<WholePartRow> {};

// Fractional and whole must match bit for bit while rounded must not, which shows values are cut
// to their whole part rather than rounded.
TEST_P(CommandsTestWholeParts, ActAsTheirWholeParts) {
    const WholePartRow& row = GetParam();
    EXPECT_TRUE(sameBits(after(row.fractional), after(row.whole)));
    EXPECT_FALSE(sameBits(after(row.fractional), after(row.rounded)));
}

// lineB minus lineA is (-70, 50, 135), the same offset lineEndFrom adds and the_offered_direction
// uses.
const Point3D rotationCentre{-100, 300, 400};
const Point3D lineA{-150, 250, 320};
const Point3D lineB{-220, 300, 455};

INSTANTIATE_TEST_SUITE_P(
    Values, CommandsTestWholeParts,
    testing::Values(
        WholePartRow{"angle_12_9_about_x_acts_as_12",
                     [](Zobraz& m) { rotateModel(m, 12.9f, 0, 0, rotationCentre); },
                     [](Zobraz& m) { rotateModel(m, 12, 0, 0, rotationCentre); },
                     [](Zobraz& m) { rotateModel(m, 13, 0, 0, rotationCentre); }},
        WholePartRow{"angle_minus_12_9_about_y_acts_as_minus_12",
                     [](Zobraz& m) { rotateModel(m, 0, -12.9f, 0, rotationCentre); },
                     [](Zobraz& m) { rotateModel(m, 0, -12, 0, rotationCentre); },
                     [](Zobraz& m) { rotateModel(m, 0, -13, 0, rotationCentre); }},
        WholePartRow{"angle_0_5_about_z_acts_as_0",
                     [](Zobraz& m) { rotateModel(m, 0, 0, 0.5f, rotationCentre); }, [](Zobraz&) {},
                     [](Zobraz& m) { rotateModel(m, 0, 0, 1, rotationCentre); }},
        WholePartRow{"rotation_centre_10_9_acts_as_10",
                     [](Zobraz& m) {
                         // 10.9 is cut to 10, where rounding would give 11.
                         rotateModel(m, 30, 40, 50, {10.9f, 10.9f, 10.9f});
                     },
                     [](Zobraz& m) {
                         rotateModel(m, 30, 40, 50, {10, 10, 10});
                     },
                     [](Zobraz& m) {
                         rotateModel(m, 30, 40, 50, {11, 11, 11});
                     }},
        WholePartRow{"scaling_centre_minus_10_9_acts_as_minus_10",
                     [](Zobraz& m) {
                         TraceLines trace;
                         // -10.9 acts as -10, not -11: the cut goes toward zero, not downward.
                         scaleModel(m, 2, 3, 4, {-10.9f, -10.9f, -10.9f}, trace);
                     },
                     [](Zobraz& m) {
                         TraceLines trace;
                         scaleModel(m, 2, 3, 4, {-10, -10, -10}, trace);
                     },
                     [](Zobraz& m) {
                         TraceLines trace;
                         scaleModel(m, 2, 3, 4, {-11, -11, -11}, trace);
                     }},
        WholePartRow{"line_angle_90_9_acts_as_90",
                     [](Zobraz& m) { rotateModelAboutLine(m, lineA, lineB, 90.9f); },
                     [](Zobraz& m) { rotateModelAboutLine(m, lineA, lineB, 90); },
                     [](Zobraz& m) { rotateModelAboutLine(m, lineA, lineB, 91); }},
        WholePartRow{
            "line_ends_act_as_their_whole_parts",
            [](Zobraz& m) {
                // Each end is cut toward zero: -150.7, 250.2, 320.9 become lineA's -150, 250, 320,
                // and -220.5, 300.99, 455.1 become lineB's -220, 300, 455.
                rotateModelAboutLine(m, {-150.7f, 250.2f, 320.9f}, {-220.5f, 300.99f, 455.1f}, 90);
            },
            [](Zobraz& m) { rotateModelAboutLine(m, lineA, lineB, 90); },
            [](Zobraz& m) {
                // These ends differ from lineA and lineB in some coordinate, so the axis differs
                // and the result must too.
                rotateModelAboutLine(m, {-151, 250, 321}, {-221, 301, 455}, 90);
            }}),
    rowName);

// A quarter turn about the line from a to b takes p to expected: counter-clockwise when looking
// from b toward a.
struct TurnRow : NamedRow<TurnRow> {
    // Line start, line end, angle in degrees, the point to turn, and where it must land.
    Point3D a;
    Point3D b;
    float angle;
    Point3D p;
    Point3D expected;
};

class CommandsTestLineTurn : public testing::TestWithParam<TurnRow> {};

TEST_P(CommandsTestLineTurn, IsRightHandedAboutTheDirectionAToB) {
    const TurnRow& row = GetParam();
    Zobraz model = spreadModel();
    // Only point 7 is placed and checked; the rest of the spread model just turns along with it.
    model.points[7] = row.p;
    rotateModelAboutLine(model, row.a, row.b, row.angle);
    // Compared within rounding, not bit for bit; describe prints the point actually reached on
    // failure.
    EXPECT_LT(distance(model.points[7], row.expected), rounding) << describe(model.points[7]);
}

// For along_x, (0, 100, 0) goes to (0, 0, 100), y turning into z about +x; for the oblique row, p
// - a = (100, 0, 0) turns by 120 degrees about the (1, 1, 1) diagonal to (0, 100, 0), which plus a
// is (10, 120, 30).
INSTANTIATE_TEST_SUITE_P(
    Lines, CommandsTestLineTurn,
    testing::Values(TurnRow{"along_x", {0, 0, 0}, {100, 0, 0}, 90, {0, 100, 0}, {0, 0, 100}},
                    TurnRow{"along_y", {0, 0, 0}, {0, 100, 0}, 90, {0, 0, 100}, {100, 0, 0}},
                    TurnRow{"along_z", {0, 0, 0}, {0, 0, 100}, 90, {100, 0, 0}, {0, 100, 0}},
                    TurnRow{
                        "along_minus_z", {0, 0, 0}, {0, 0, -100}, 90, {100, 0, 0}, {0, -100, 0}},
                    TurnRow{"along_minus_x_off_the_origin",
                            {-150, 250, 320},
                            {-250, 250, 320},
                            90,
                            {-150, 350, 320},
                            {-150, 250, 220}},
                    // A third of a turn about the space diagonal takes x to y.
                    TurnRow{"oblique_off_the_origin",
                            {10, 20, 30},
                            {110, 120, 130},
                            120,
                            {110, 20, 30},
                            {10, 120, 30}}),
    rowName);

// Only the line's direction; the line runs from the model's point 0 by this offset.
struct DirectionRow : NamedRow<DirectionRow> {
    Point3D direction;
};

class CommandsTestLineInvariants : public testing::TestWithParam<DirectionRow> {};

// Points on the line stay, every point keeps its distance to the line, and four quarter turns
// bring the model back.
TEST_P(CommandsTestLineInvariants, KeepTheLineAndTheDistancesToIt) {
    const Point3D d = GetParam().direction;
    Zobraz model = spreadModel();
    const Point3D a = model.points[0];
    // a is the model's own point 0, so it lies on the line and must stay where it is.
    const Point3D b{a.x + d.x, a.y + d.y, a.z + d.z};
    const Point3D onLine{a.x + 3 * d.x, a.y + 3 * d.y, a.z + 3 * d.z};
    // Point 23 is moved three direction lengths along the line, past b, to check a point on the
    // line that is at neither end.
    model.points[23] = onLine;
    const Points start = model.points;

    rotateModelAboutLine(model, a, b, 90);
    EXPECT_LT(distance(model.points[0], a), rounding);
    EXPECT_LT(distance(model.points[23], onLine), rounding);
    double largestMove = 0;
    for (int i = 0; i < Zobraz::POINTS_PER_MODEL; ++i) {
        SCOPED_TRACE(i);
        // Turning about the line keeps each point's distance to it, within rounding.
        EXPECT_NEAR(distanceToLine(model.points[i], a, b), distanceToLine(start[i], a, b),
                    rounding);
        largestMove = std::max(largestMove, distance(model.points[i], start[i]));
    }
    // Guards against a command that moves nothing, which would pass every check above.
    EXPECT_GT(largestMove, 50) << "nothing turned";

    // Three more quarter turns complete a full turn, so every point must come back within
    // rounding.
    for (int step = 0; step < 3; ++step)
        rotateModelAboutLine(model, a, b, 90);
    for (int i = 0; i < Zobraz::POINTS_PER_MODEL; ++i)
        EXPECT_LT(distance(model.points[i], start[i]), rounding) << i;
}

INSTANTIATE_TEST_SUITE_P(Directions, CommandsTestLineInvariants,
                         testing::Values(DirectionRow{"along_x", {100, 0, 0}},
                                         DirectionRow{"along_minus_y", {0, -100, 0}},
                                         DirectionRow{"along_z", {0, 0, 100}},
                                         DirectionRow{"in_the_xy_plane", {100, 100, 0}},
                                         DirectionRow{"in_the_yz_plane", {0, 100, -100}},
                                         DirectionRow{"in_the_xz_plane", {-100, 0, 100}},
                                         DirectionRow{"the_offered_direction", {-70, 50, 135}}),
                         rowName);

TEST(CommandsTest, LineRotationReturnsTheWholeNumberLine) {
    Zobraz model = spreadModel();
    const WholeLine line =
        lineOf(rotateModelAboutLine(model, {-1.5f, 2.5f, 3.9f}, {4.9f, -5.9f, 6}, 30));
    EXPECT_EQ(line.a.x, -1);
    EXPECT_EQ(line.a.y, 2);
    EXPECT_EQ(line.a.z, 3);
    EXPECT_EQ(line.b.x, 4);
    EXPECT_EQ(line.b.y, -5);
    EXPECT_EQ(line.b.z, 6);
}

// A command that fails changes no point: the model is exactly as it was before it.
struct FailureRow : NamedRow<FailureRow> {
    Command command;
};

class CommandsTestFailure : public testing::TestWithParam<FailureRow> {};

// Far out near the end of the single range: the first points turn or scale, a later one cannot.
Zobraz modelWithFarPoints() {
    // Points 0 to 4 keep their spread values and transform without trouble; from point 5 on,
    // coordinates near 3e38 sit close to the largest float, about 3.4e38, so doubling or turning
    // them leaves the float range.
    Zobraz model = spreadModel();
    for (int i = 5; i < Zobraz::POINTS_PER_MODEL; ++i)
        model.points[i] = {-3e38f, 3e38f, 1e38f};
    return model;
}

TEST_P(CommandsTestFailure, LeavesEveryPointAsItWas) {
    Zobraz model = modelWithFarPoints();
    const Points before = model.points;
    EXPECT_THROW(GetParam().command(model), Exception);
    // Bit-for-bit equality means even the first five points, which could be transformed, must not
    // be written before the failure is found.
    EXPECT_TRUE(sameBits(model.points, before));
}

INSTANTIATE_TEST_SUITE_P(
    Faults, CommandsTestFailure,
    testing::Values(FailureRow{"scaling_overflows_part_way",
                               [](Zobraz& m) {
                                   TraceLines trace;
                                   // Doubling 3e38 gives 6e38, past the largest float.
                                   scaleModel(m, 2, 2, 2, {0, 0, 0}, trace);
                               }},
                    FailureRow{"rotation_overflows_part_way",
                               [](Zobraz& m) {
                                   // A 45-degree turn about z mixes x = -3e38 and y = 3e38 so that
                                   // one coordinate reaches about 4.2e38 in magnitude, past the
                                   // largest float.
                                   rotateModel(m, 0, 0, 45, {0, 0, 0});
                               }},
                    FailureRow{"line_rotation_overflows_part_way",
                               [](Zobraz& m) {
                                   rotateModelAboutLine(m, {0, 0, 0}, {0, 0, 100}, 45);
                               }},
                    FailureRow{"scaling_centre_beyond_32_bits",
                               [](Zobraz& m) {
                                   TraceLines trace;
                                   // 3e9 exceeds the largest 32-bit int, 2147483647, so the
                                   // command must fail rather than cut it to a whole number.
                                   scaleModel(m, 1, 1, 1, {3e9f, 0, 0}, trace);
                               }},
                    FailureRow{"rotation_angle_beyond_32_bits",
                               [](Zobraz& m) {
                                   // 9e20 degrees likewise lies far beyond the 32-bit range.
                                   rotateModel(m, 9e20f, 0, 0, {0, 0, 0});
                               }},
                    FailureRow{"rotation_centre_beyond_32_bits",
                               [](Zobraz& m) {
                                   rotateModel(m, 90, 0, 0, {0, 0, -3e9f});
                               }},
                    FailureRow{"line_end_beyond_32_bits",
                               [](Zobraz& m) {
                                   // A line end coordinate of 5e9, again past the 32-bit range.
                                   rotateModelAboutLine(m, {0, 0, 0}, {0, 5e9f, 0}, 90);
                               }},
                    FailureRow{"line_through_two_equal_points",
                               [](Zobraz& m) {
                                   // Equal ends give the line no direction to turn about.
                                   rotateModelAboutLine(m, {5, 6, 7}, {5, 6, 7}, 90);
                               }},
                    FailureRow{"line_through_points_of_equal_whole_parts",
                               [](Zobraz& m) {
                                   // 5.2 and 5.7 both cut to 5, so the whole-number ends are equal
                                   // and the line again has no direction.
                                   rotateModelAboutLine(m, {5.2f, 6, 7}, {5.7f, 6, 7}, 90);
                               }}),
    rowName);

TEST(CommandsTest, LineWithoutDirectionRaisesInvalidOp) {
    Zobraz model = spreadModel();
    // With equal ends and an angle that stays -1 after the cut, the error must be EInvalidOp
    // specifically.
    EXPECT_THROW(rotateModelAboutLine(model, {5, 6, 7}, {5, 6, 7}, -1), EInvalidOp);
}

// With no turn, the line needs no direction: nothing moves, and the line is there to draw.
TEST(CommandsTest, NoTurnAboutALineWithoutDirectionMovesNothing) {
    Zobraz model = spreadModel();
    const Points before = model.points;
    // 0.5 cuts to 0, so there is no turn and the missing direction raises nothing; the line is
    // still returned.
    const WholeLine line = lineOf(rotateModelAboutLine(model, {0, 0, 0}, {0, 0, 0}, 0.5f));
    EXPECT_TRUE(sameBits(model.points, before));
    EXPECT_EQ(line.b.x, 0);
}

// (-100, 310, 400) turned by 90 degrees about X around (-100, 300, 400) is exactly
// (-100, 300, 410): the residue of the rounded pi/2 vanishes when the centre is added back.
TEST(CommandsTest, QuarterTurnResidueVanishesAtTheCentre) {
    Zobraz model = spreadModel();
    model.points[3] = {-100, 310, 400};
    rotateModel(model, 90, 0, 0, {-100, 300, 400});
    EXPECT_TRUE(sameBits(model.points[3], Point3D{-100, 300, 410})) << describe(model.points[3]);
}

struct AxisRow : NamedRow<AxisRow> {
    float alpha, beta, gamma;
};

class CommandsTestQuarterTurns : public testing::TestWithParam<AxisRow> {};

// Four quarter turns about each axis must give back the whole-number start bit for bit, not merely
// within rounding.
TEST_P(CommandsTestQuarterTurns, FourReturnAWholeNumberModelExactly) {
    const AxisRow& row = GetParam();
    Zobraz model = spreadModel();
    const Points start = model.points;
    for (int turn = 0; turn < 4; ++turn)
        rotateModel(model, row.alpha, row.beta, row.gamma, rotationCentre);
    EXPECT_TRUE(sameBits(model.points, start));
}

INSTANTIATE_TEST_SUITE_P(Axes, CommandsTestQuarterTurns,
                         testing::Values(AxisRow{"about_x", 90, 0, 0}, AxisRow{"about_y", 0, 90, 0},
                                         AxisRow{"about_z", 0, 0, 90}),
                         rowName);

TEST(CommandsTest, LineEndLiesAtTheFixedOffsetFromA) {
    // -150 - 70 = -220, 250 + 50 = 300, 320 + 135 = 455: the same offset that runs from lineA to
    // lineB.
    EXPECT_TRUE(sameBits(lineEndFrom({-150, 250, 320}), Point3D{-220, 300, 455}));
    // With a fractional start the offset is added as it is, not cut: 0.5 - 70 = -69.5, -0.25 + 50
    // = 49.75, and 1e-3 + 135 is 135.001 as a float.
    EXPECT_TRUE(sameBits(lineEndFrom({0.5f, -0.25f, 1e-3f}),
                         Point3D{-69.5f, 49.75f, static_cast<float>(135.001L)}));
}

} // namespace
