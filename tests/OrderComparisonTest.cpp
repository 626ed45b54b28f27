// Tests of the order comparison: the two products and the model done the other way round agree
// for a pair that commutes and differ for one that does not; a difference of less than a pixel
// is told from one that shows.
#include "model/OrderComparison.h"

#include "model/StepsFile.h"
#include "support/PointBits.h"
#include "support/RowName.h"
#include "support/SpreadModel.h"
#include "support/TraceLines.h"

#include <gtest/gtest.h>

using namespace kv;

namespace {

// The spread model after first then second, and its points had they been done the other way.
struct BothOrders {
    // The model after replaying first and then second on a fresh spread model.
    Zobraz done;
    // The points the spread model would reach had second been done before first, as swappedPoints
    // rebuilds them.
    ModelHistory::Points swapped;
};

// Both replays share one trace, so whatever they write to it is kept together and never checked
// here.
BothOrders bothOrders(const Step& first, const Step& second) {
    Zobraz model = spreadModel();
    // The copy must be taken before either replay, because replayStep changes model.points in
    // place and swappedPoints needs the untouched start.
    const ModelHistory::Points before = model.points;
    TraceLines trace;
    replayStep(model, first, trace);
    replayStep(model, second, trace);
    return {model, swappedPoints(model, before, first, second)};
}

struct OrderRow : NamedRow<OrderRow> {
    Step first;
    Step second;
    // Expected both for equalAsShown and for the swapped points matching the done points bit for
    // bit.
    bool commutes;
};

class OrderComparisonTest : public testing::TestWithParam<OrderRow> {};

TEST_P(OrderComparisonTest, ProductsAndPointsAgreeExactlyWhenThePairCommutes) {
    const OrderRow& row = GetParam();
    const OrderComparison c = compareOrder(row.first, row.second);
    EXPECT_EQ(c.equalAsShown, row.commutes);
    // With the points as column vectors, the matrix on the right acts first, so second * first is
    // first then second.
    EXPECT_TRUE(c.done.isApprox(stepMatrix(row.second) * stepMatrix(row.first)));

    const BothOrders orders = bothOrders(row.first, row.second);
    const Zobraz& model = orders.done;
    const ModelHistory::Points& swapped = orders.swapped;
    // sameBits compares bit patterns, so a commuting pair must land on identical singles, not
    // merely close ones.
    EXPECT_EQ(sameBits(swapped, model.points), row.commutes);
}

// Scaling by 2 about the origin then translating by 10 takes x to 2x + 10; the other order gives
// 2x + 20, so the pair cannot commute.
INSTANTIATE_TEST_SUITE_P(
    Pairs, OrderComparisonTest,
    testing::Values(OrderRow{"translations_along_one_axis_commute", translateStep(10, 0, 0),
                             translateStep(-35, 0, 0), true},
                    OrderRow{"translations_along_two_axes_commute", translateStep(10, 0, 0),
                             translateStep(0, 20, 0), true},
                    OrderRow{"a_translation_and_a_rotation_do_not", translateStep(0, 100, 0),
                             rotateStep(90, 0, 0, {-100, 300, 400}), false},
                    OrderRow{"a_scaling_and_a_translation_do_not", scaleStep(2, 2, 2, {0, 0, 0}),
                             translateStep(10, 0, 0), false}),
    rowName);

struct PixelRow : NamedRow<PixelRow> {
    Step first;
    Step second;
    bool hidden;
};

class DifferenceInPixelsTest : public testing::TestWithParam<PixelRow> {};

TEST_P(DifferenceInPixelsTest, TheOtherOrderIsHiddenOnlyWithinAPixelEverywhere) {
    const PixelRow& row = GetParam();
    const BothOrders orders = bothOrders(row.first, row.second);
    const Zobraz& model = orders.done;
    const ModelHistory::Points& swapped = orders.swapped;
    // The model is passed along with both point sets; hidden is expected true only when every
    // point of one order lies within a pixel of the other.
    EXPECT_EQ(differsByLessThanAPixel(model, swapped, model.points), row.hidden);
}

// Translating by 1 then scaling by 1.01 gives 1.01x + 1.01, the other order 1.01x + 1, a gap of
// 0.01 units; doubling after a translation of 10 leaves a gap of 10 units.
INSTANTIATE_TEST_SUITE_P(
    Pairs, DifferenceInPixelsTest,
    testing::Values(PixelRow{"a_slight_scaling_after_a_small_translation_is_hidden",
                             translateStep(1, 0, 0), scaleStep(1.01f, 1.01f, 1.01f, {0, 0, 0}),
                             true},
                    PixelRow{"a_rotation_after_a_translation_shows", translateStep(0, 100, 0),
                             rotateStep(90, 0, 0, {-100, 300, 400}), false},
                    PixelRow{"a_doubling_after_a_translation_shows", translateStep(10, 0, 0),
                             scaleStep(2, 2, 2, {0, 0, 0}), false}),
    rowName);

} // namespace
