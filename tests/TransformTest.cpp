// Tests of Transform: the projection, the point operations, their rounding and bookkeeping.
#include "geometry/Transform.h"

#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "platform/FloatRules.h"
#include "support/PointBits.h"
#include "support/RowName.h"
#include "support/TraceLines.h"

#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <numbers>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

using namespace kv;

namespace {

// Compares each coordinate with float ==, so a result must match to the last bit, except that 0
// and -0 count as equal and a NaN coordinate always fails; on failure both points are shown
// through describe.
testing::AssertionResult samePoint(const Point3D& actual, const Point3D& expected) {
    if (actual.x == expected.x && actual.y == expected.y && actual.z == expected.z)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << describe(actual) << " is not " << describe(expected);
}

testing::AssertionResult nearPoint(const Point3D& actual, const Point3D& expected) {
    // The tolerance is relative with an absolute floor: for an expected 3.75 it allows 1e-6 * 4.75
    // = 4.75e-6, and for an expected 0 it allows 1e-6. It is meant for results that pass through
    // several roundings, such as a turn and its undoing.
    const auto near = [](float a, float b) { return std::abs(a - b) <= 1e-6f * (1 + std::abs(b)); };
    if (near(actual.x, expected.x) && near(actual.y, expected.y) && near(actual.z, expected.z))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << describe(actual) << " is not near " << describe(expected);
}

// cos and sin of the double nearest the angle, as singles: not 0, the turn is not exact.
const float cos90 = static_cast<float>(6.123233995736766e-17);
// The z_180 row expects this as y, because turning (1, 0, 0) about z leaves y' = x sin theta,
// which is not 0 here.
const float sin180 = static_cast<float>(1.2246467991473532e-16);

class TransformTest : public testing::Test {
protected:
    // The decimal separator is a global setting that one test changes, so it is put back after
    // every test; otherwise later tests would see a comma.
    void TearDown() override { setDecimalSeparator("."); }

    // Each test gets a fresh Transform, so its lastPoint and lastProjection start from no earlier
    // call.
    Transform t;
    // Collects the lines scale writes, in order and without clearing between calls.
    TraceLines trace;
};

// A point with the single-precision u and v project must give and the pixel column and row those
// floats truncate to.
struct ProjectRow : NamedRow<ProjectRow> {
    Point3D p;
    float u;
    float v;
    int column;
    int row;
};

class TransformTestProject : public testing::TestWithParam<ProjectRow> {};

TEST_P(TransformTestProject, GivesThePictureFloatsAndPixel) {
    const ProjectRow& r = GetParam();
    Transform t;
    const Point2D q = t.project(r.p.x, r.p.y, r.p.z);
    EXPECT_EQ(q.u, r.u);
    EXPECT_EQ(q.v, r.v);
    // Truncation goes toward zero: the negative row's u of about -3.6 gives column -3 and its v of
    // -2.25 gives row -2.
    EXPECT_EQ(truncToInt32(q.u), r.column);
    EXPECT_EQ(truncToInt32(q.v), r.row);
}

// The rows show how u and v move: x going from 100 to 50 raises u from 50.5 to 90.5 (0.8 per unit)
// and v from 425 to 450, while z going from 550 to 500 leaves u and lowers v by 50.
INSTANTIATE_TEST_SUITE_P(
    Points, TransformTestProject,
    testing::Values(
        ProjectRow{"near_corner", {100, 150, 550}, 50.5f, 425.0f, 50, 425},
        ProjectRow{"smaller_x", {50, 150, 550}, 90.5f, 450.0f, 90, 450},
        ProjectRow{"smaller_z", {100, 150, 500}, 50.5f, 375.0f, 50, 375},
        // The exact u is 7 - 1.5 * 2^-21, rounded once to the even single below 7.
        // In single-precision arithmetic u would be 7 and the pixel column 7.
        ProjectRow{"u_just_below_seven", {100, 100, 550}, 0x1.bffffcp+2f, 450.0f, 6, 450},
        ProjectRow{"fitted_origin", {-150, 250, 320}, 337.5f, 270.0f, 337, 270},
        ProjectRow{
            "negative_truncates_toward_zero", {4.5f, 0, 0}, -0x1.cccccep+1f, -2.25f, -3, -2}),
    rowName);

// project records both its input (lastPoint) and its result (lastProjection).
TEST_F(TransformTest, ProjectKeepsInputAndResult) {
    const Point2D q = t.project(100, 150, 550);
    EXPECT_TRUE(samePoint(t.lastPoint, {100, 150, 550}));
    EXPECT_EQ(t.lastProjection.u, q.u);
    EXPECT_EQ(t.lastProjection.v, q.v);
}

// The earlier call fills lastProjection, so the check can show that a failed projection leaves it
// alone while lastPoint already holds the new input.
TEST_F(TransformTest, ProjectOverflowKeepsInputAndLastProjection) {
    t.project(1, 2, 3);
    const Point2D before = t.lastProjection;
    // FLT_MAX and -FLT_MAX together push the projection beyond the single range, so project throws
    // EOverflow.
    EXPECT_THROW(t.project(FLT_MAX, -FLT_MAX, 0), EOverflow);
    EXPECT_TRUE(samePoint(t.lastPoint, {FLT_MAX, -FLT_MAX, 0}));
    EXPECT_EQ(t.lastProjection.u, before.u);
    EXPECT_EQ(t.lastProjection.v, before.v);
}

struct TranslateRow : NamedRow<TranslateRow> {
    // The offsets are ints, so a row can show whether an offset is rounded to a single before the
    // sum is formed.
    int dx, dy, dz;
    Point3D p;
    Point3D expected;
};

class TransformTestTranslate : public testing::TestWithParam<TranslateRow> {};

TEST_P(TransformTestTranslate, AddsTheOffsets) {
    const TranslateRow& r = GetParam();
    Transform t;
    EXPECT_TRUE(samePoint(t.translate(r.dx, r.dy, r.dz, r.p), r.expected));
}

// In mixed_signs, 1.5 + 3 = 4.5, 1.5 - 2 = -0.5, and a zero offset leaves 1.5.
INSTANTIATE_TEST_SUITE_P(
    Offsets, TransformTestTranslate,
    testing::Values(
        TranslateRow{"mixed_signs", 3, -2, 0, {1.5f, 1.5f, 1.5f}, {4.5f, -0.5f, 1.5f}},
        // The exact sum 16777217.5 rounds up to 16777218; an offset first made a single
        // (16777216) would give 16777216.
        TranslateRow{
            "offset_not_made_single_first", 16777217, 0, 0, {0.5f, 0, 0}, {16777218, 0, 0}},
        // Sums just past the single range round back to it.
        TranslateRow{"cannot_overflow",
                     INT_MAX,
                     INT_MIN,
                     0,
                     {FLT_MAX, -FLT_MAX, 0},
                     {FLT_MAX, -FLT_MAX, 0}}),
    rowName);

TEST_F(TransformTest, ScaleMultipliesAndTracesTheScaledCoordinates) {
    // Each coordinate is multiplied by its own factor (10 * 0.5 = 5, 10 * -1 = -10), and one trace
    // line is written per coordinate in x, y, z order.
    const Point3D r = t.scale(2, 0.5f, -1, {10, 10, 10}, trace);
    EXPECT_TRUE(samePoint(r, {20, 5, -10}));
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"sx = 20", "sy = 5", "sz = -10"}));
}

TEST_F(TransformTest, ScaleTracePrintsTheStoredSingle) {
    t.scale(0.1f, 1, 1, {1, 1, 1}, trace);
    ASSERT_EQ(trace.lines.size(), 3u);
    // 0.1f is stored as a single slightly above 0.1, and the trace prints that stored value to 15
    // significant digits instead of the decimal that was typed.
    EXPECT_EQ(trace.lines[0], "sx = 0.100000001490116");
}

TEST_F(TransformTest, ScaleTraceGrowsByThreeLinesPerPoint) {
    // The second call appends its three lines after the first call's three: (4, 5, 6) times 2
    // gives 8, 10, 12.
    t.scale(2, 2, 2, {1, 2, 3}, trace);
    t.scale(2, 2, 2, {4, 5, 6}, trace);
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"sx = 2", "sy = 4", "sz = 6", "sx = 8",
                                                     "sy = 10", "sz = 12"}));
}

TEST_F(TransformTest, ScaleTraceUsesTheDecimalSeparator) {
    setDecimalSeparator(",");
    t.scale(0.5f, 1, 1, {3, 1, 1}, trace);
    ASSERT_EQ(trace.lines.size(), 3u);
    // 0.5 * 3 = 1.5 is printed with the comma that was set above.
    EXPECT_EQ(trace.lines[0], "sx = 1,5");
}

// Only the last coordinate overflows: no line may be written before all three are known.
TEST_F(TransformTest, ScaleOverflowWritesNoTraceAndKeepsInput) {
    // This puts (1, 1, 1) in lastPoint, so the check below shows it was replaced by the
    // overflowing input.
    t.translate(1, 1, 1, {0, 0, 0});
    // Only z overflows (2 * FLT_MAX); x and y would fit.
    EXPECT_THROW(t.scale(1, 1, 2, {1, 1, FLT_MAX}, trace), EOverflow);
    EXPECT_TRUE(trace.lines.empty());
    EXPECT_TRUE(samePoint(t.lastPoint, {1, 1, FLT_MAX}));
}

TEST_F(TransformTest, ScaleUnderflowIsQuietZero) {
    // 1e-30 * 1e-30 = 1e-60 is far below the smallest single subnormal, so x becomes 0 and no
    // exception is thrown.
    const Point3D r = t.scale(1e-30f, 1, 1, {1e-30f, 1, 1}, trace);
    EXPECT_EQ(r.x, 0.0f);
}

// Each of the five operations sets lastPoint to the point it returns.
TEST_F(TransformTest, EachOperationLeavesItsResultInLastPoint) {
    Point3D r = t.translate(1, 2, 3, {0.5f, 0.5f, 0.5f});
    EXPECT_TRUE(samePoint(t.lastPoint, r));
    r = t.scale(2, 3, 4, {1, 1, 1}, trace);
    EXPECT_TRUE(samePoint(t.lastPoint, r));
    r = t.rotateX(30, {1, 2, 3});
    EXPECT_TRUE(samePoint(t.lastPoint, r));
    r = t.rotateY(30, {1, 2, 3});
    EXPECT_TRUE(samePoint(t.lastPoint, r));
    r = t.rotateZ(30, {1, 2, 3});
    EXPECT_TRUE(samePoint(t.lastPoint, r));
}

TEST_F(TransformTest, RotationOverflowKeepsInput) {
    t.translate(1, 1, 1, {0, 0, 0});
    // At 45 degrees y' = x sin + y cos is about FLT_MAX * sqrt 2, which is beyond the single
    // range.
    EXPECT_THROW(t.rotateZ(45, {FLT_MAX, FLT_MAX, 0}), EOverflow);
    EXPECT_TRUE(samePoint(t.lastPoint, {FLT_MAX, FLT_MAX, 0}));
}

using Rotation = Point3D (Transform::*)(int, Point3D);

// Each row picks one of rotateX, rotateY or rotateZ through a member pointer and gives an angle in
// whole degrees.
struct RotateRow : NamedRow<RotateRow> {
    Rotation rotate;
    int angle;
    Point3D p;
    Point3D expected;
};

class TransformTestRotate : public testing::TestWithParam<RotateRow> {};

TEST_P(TransformTestRotate, GivesTheRoundedResult) {
    const RotateRow& r = GetParam();
    Transform t;
    EXPECT_TRUE(samePoint((t.*r.rotate)(r.angle, r.p), r.expected));
}

// Rows at 90 degrees expect cos90 times the coordinate where an exact turn would give 0. For
// example, x_90 on (0, 1, 0) gives y' = 1 * cos90 and z' = 1 * sin = 1. At angle 0 the point comes
// back unchanged.
INSTANTIATE_TEST_SUITE_P(
    Angles, TransformTestRotate,
    testing::Values(
        RotateRow{"x_90_turns_y_to_z", &Transform::rotateX, 90, {0, 1, 0}, {0, cos90, 1}},
        RotateRow{"x_90_turns_z_to_minus_y", &Transform::rotateX, 90, {0, 0, 1}, {0, -1, cos90}},
        RotateRow{"y_90_turns_x_to_minus_z", &Transform::rotateY, 90, {1, 0, 0}, {cos90, 0, -1}},
        RotateRow{"z_90_turns_x_to_y", &Transform::rotateZ, 90, {1, 0, 0}, {cos90, 1, 0}},
        RotateRow{"z_180", &Transform::rotateZ, 180, {1, 0, 0}, {-1, sin180, 0}},
        RotateRow{"x_0", &Transform::rotateX, 0, {1.5f, -2.25f, 3}, {1.5f, -2.25f, 3}},
        RotateRow{"y_0", &Transform::rotateY, 0, {1.5f, -2.25f, 3}, {1.5f, -2.25f, 3}},
        RotateRow{"z_0", &Transform::rotateZ, 0, {1.5f, -2.25f, 3}, {1.5f, -2.25f, 3}},
        // 27206/6281 is close to cot 13 degrees, so x' cancels down to the last bits of theta:
        // theta computed as 13 * pi / 180 in double gives x' = -7.5631292E-6.
        RotateRow{"theta_is_angle_times_pi_times_reciprocal_of_180",
                  &Transform::rotateZ,
                  13,
                  {6281, 27206, 0},
                  {-0x1.fb8d8ep-18f, 0x1.b44684p+14f, 0}},
        // c and s of 45 degrees differ by 2^-53; y' = 129c - 129s is 129 * 2^-53 exactly, but
        // 129c rounded to double first leaves 90 * 2^-52.
        RotateRow{"first_term_rounded_to_double",
                  &Transform::rotateX,
                  45,
                  {0, 129, 129},
                  {0, 0x1.68p-46f, 0x1.6cddfap+7f}}),
    rowName);

// Pairs a rotation with a pointer to the coordinate on its own axis, which that rotation must not
// change.
struct UnchangedRow : NamedRow<UnchangedRow> {
    Rotation rotate;
    float Point3D::*untouched;
};

class TransformTestUnchangedCoordinate : public testing::TestWithParam<UnchangedRow> {};

TEST_P(TransformTestUnchangedCoordinate, IsCopiedBitForBit) {
    const UnchangedRow& r = GetParam();
    // The patterns are negative zero and two subnormals. Any arithmetic on the axis coordinate
    // could drop the sign of zero or flush the subnormal, so the coordinate must be passed through
    // untouched.
    for (const std::uint32_t bits : {0x80000000u, 0x80000003u, 0x00000001u}) {
        Point3D p{1, 2, 3};
        p.*r.untouched = std::bit_cast<float>(bits);
        Transform t;
        const Point3D result = (t.*r.rotate)(37, p);
        // Bit patterns are compared because == would accept +0 in place of -0.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(result.*r.untouched), bits) << std::hex << bits;
    }
}

INSTANTIATE_TEST_SUITE_P(Axes, TransformTestUnchangedCoordinate,
                         testing::Values(UnchangedRow{"x_axis", &Transform::rotateX, &Point3D::x},
                                         UnchangedRow{"y_axis", &Transform::rotateY, &Point3D::y},
                                         UnchangedRow{"z_axis", &Transform::rotateZ, &Point3D::z}),
                         rowName);

TEST_F(TransformTest, OppositeAnglesUndoEachOther) {
    const Point3D p{1.25f, -2.5f, 3.75f};
    // A turn by an angle and then by its negative returns within nearPoint's tolerance; 37 is a
    // case with no special values.
    for (const int angle : {90, 37})
        EXPECT_TRUE(nearPoint(t.rotateY(-angle, t.rotateY(angle, p)), p)) << angle;
}

TEST_F(TransformTest, FullTurnReturnsNearTheStart) {
    const Point3D p{1.25f, -2.5f, 3.75f};
    // A full turn only comes near the start, since the sine and cosine of the rounded angle are
    // not exactly 0 and 1.
    EXPECT_TRUE(nearPoint(t.rotateX(360, p), p));
    EXPECT_TRUE(nearPoint(t.rotateY(360, p), p));
    EXPECT_TRUE(nearPoint(t.rotateZ(360, p), p));
}

using RadianRotation = Point3D (Transform::*)(double, Point3D);

// Like RotateRow, but the rotation takes its angle in radians as a double.
struct RadianRow : NamedRow<RadianRow> {
    RadianRotation rotate;
    Point3D p;
    Point3D expected;
};

class TransformTestRadians : public testing::TestWithParam<RadianRow> {};

TEST_P(TransformTestRadians, QuarterTurnIsRightHanded) {
    const RadianRow& r = GetParam();
    Transform t;
    // Right-handed means that a quarter turn about x takes y to z, one about y takes z to x, and
    // one about z takes x to y.
    EXPECT_TRUE(nearPoint((t.*r.rotate)(std::numbers::pi / 2, r.p), r.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Axes, TransformTestRadians,
    testing::Values(RadianRow{"x_turns_y_to_z", &Transform::rotateXRadians, {0, 1, 0}, {0, 0, 1}},
                    RadianRow{"y_turns_z_to_x", &Transform::rotateYRadians, {0, 0, 1}, {1, 0, 0}},
                    RadianRow{"z_turns_x_to_y", &Transform::rotateZRadians, {1, 0, 0}, {0, 1, 0}}),
    rowName);

} // namespace
