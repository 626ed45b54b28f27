// Tests of the model store: what a new store holds and how file digits are fitted to picture space.
#include "model/Zobraz.h"

#include "support/RowName.h"

#include <cstring>
#include <gtest/gtest.h>
#include <new>

using namespace kv;

namespace {

// Placement new runs the default constructor over bytes first set to a nonzero pattern, so any
// field the constructor skips keeps that pattern and fails its zero check below.
TEST(ZobrazTest, NewStoreIsAllZeroWithNoSegments) {
    // Built over dirty memory, so a member left uninitialised shows up.
    alignas(Zobraz) unsigned char storage[sizeof(Zobraz)];
    std::memset(storage, 0xA5, sizeof storage);
    const Zobraz* model = new (storage) Zobraz;

    EXPECT_EQ(model->segmentCount, 0);
    EXPECT_EQ(model->lastPoint.x, 0);
    EXPECT_EQ(model->lastPoint.y, 0);
    EXPECT_EQ(model->lastPoint.z, 0);
    EXPECT_EQ(model->lastProjection.u, 0);
    EXPECT_EQ(model->lastProjection.v, 0);
    // The loop covers all MAX_POINTS entries, not only the POINTS_PER_MODEL that one model uses,
    // so the slots beyond a model must start at zero too.
    for (int i = 0; i < Zobraz::MAX_POINTS; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(model->points[i].x, 0);
        EXPECT_EQ(model->points[i].y, 0);
        EXPECT_EQ(model->points[i].z, 0);
        EXPECT_EQ(model->screenPoints[i].u, 0);
        EXPECT_EQ(model->screenPoints[i].v, 0);
    }
    // The object lives in a stack array, so its destructor is run by hand and no delete follows.
    model->~Zobraz();
}

struct FitCase : NamedRow<FitCase> {
    Point3D digits;
    Point3D fitted;
};

class ZobrazTestFit : public testing::TestWithParam<FitCase> {};

TEST_P(ZobrazTestFit, MovesDigitsIntoPictureSpace) {
    Zobraz model;
    model.segmentCount = Zobraz::SEGMENTS_PER_MODEL;
    // Every point of one model gets the same digits, so each of them must come out at the same
    // fitted place.
    for (int i = 0; i < Zobraz::POINTS_PER_MODEL; ++i)
        model.points[i] = GetParam().digits;

    model.fitToScreen();

    const Point3D expected = GetParam().fitted;
    for (int i = 0; i < Zobraz::POINTS_PER_MODEL; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(model.points[i].x, expected.x);
        EXPECT_EQ(model.points[i].y, expected.y);
        EXPECT_EQ(model.points[i].z, expected.z);
    }
}

// The rows follow one rule per axis: each digit is multiplied by 100, then x moves by -150, y by
// 250 and z by 320; for MixedAxes, 2 gives 50, 5 gives 750 and 7 gives 1020.
INSTANTIATE_TEST_SUITE_P(Digits, ZobrazTestFit,
                         testing::Values(FitCase{"Zeros", {0, 0, 0}, {-150, 250, 320}},
                                         FitCase{"Ones", {1, 1, 1}, {-50, 350, 420}},
                                         FitCase{"Nines", {9, 9, 9}, {750, 1150, 1220}},
                                         // Different digits per axis catch an axis mix-up.
                                         FitCase{"MixedAxes", {2, 5, 7}, {50, 750, 1020}}),
                         rowName);

TEST(ZobrazTest, FittingLeavesUnusedEntriesAtZero) {
    Zobraz model;
    model.segmentCount = Zobraz::SEGMENTS_PER_MODEL;

    model.fitToScreen();

    // Points from POINTS_PER_MODEL up to MAX_POINTS lie past one model, and fitting a full segment
    // count must leave them at zero.
    for (int i = Zobraz::POINTS_PER_MODEL; i < Zobraz::MAX_POINTS; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(model.points[i].x, 0);
        EXPECT_EQ(model.points[i].y, 0);
        EXPECT_EQ(model.points[i].z, 0);
    }
}

} // namespace
