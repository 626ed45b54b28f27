// Tests of rasterLine: which pixels a one-pixel line covers, in every octant and both directions,
// and that a clip rectangle shows exactly the whole line's pixels inside it, however far away the
// ends lie.
#include "platform/LineRaster.h"

#include "support/RowName.h"
#include "support/WholeLine.h"

#include <algorithm>
#include <boost/multiprecision/cpp_int.hpp>
#include <cfloat>
#include <climits>
#include <cstdlib>
#include <gtest/gtest.h>
#include <set>
#include <vector>

using namespace kv;

namespace {

using boost::multiprecision::cpp_int;

// Far larger than any line drawn whole here.
constexpr TRect everywhere{-100000, -100000, 100000, 100000};

template <typename Int>
std::vector<Pixel> raster(const Int& x0, const Int& y0, const Int& x1, const Int& y1,
                          const TRect& clip = everywhere) {
    std::vector<Pixel> pixels;
    rasterLine<Int>(x0, y0, x1, y1, clip, [&](int x, int y) { pixels.emplace_back(x, y); });
    return pixels;
}

std::vector<Pixel> raster(int x0, int y0, int x1, int y1, const TRect& clip = everywhere) {
    return raster<Int128>(x0, y0, x1, y1, clip);
}

bool inside(const Pixel& p, const TRect& clip) {
    return p.first >= clip.Left && p.first < clip.Right && p.second >= clip.Top &&
           p.second < clip.Bottom;
}

struct LineCase : NamedRow<LineCase> {
    int x0, y0, x1, y1;
};

class LineRasterTestLines : public testing::TestWithParam<LineCase> {};

// Drawn either way, the line covers max(|dx|, |dy|) pixels from its start, one step along the
// longer axis at a time, never farther than half a pixel from the exact line.
void expectBresenhamLine(int x0, int y0, int x1, int y1) {
    SCOPED_TRACE(testing::Message()
                 << "(" << x0 << ", " << y0 << ") to (" << x1 << ", " << y1 << ")");
    const std::vector<Pixel> pixels = raster(x0, y0, x1, y1);
    const int dx = x1 - x0;
    const int dy = y1 - y0;
    const bool alongX = std::abs(dx) >= std::abs(dy);
    ASSERT_EQ(static_cast<int>(pixels.size()), std::max(std::abs(dx), std::abs(dy)));
    EXPECT_EQ(pixels.front(), Pixel(x0, y0));
    EXPECT_EQ(std::count(pixels.begin(), pixels.end(), Pixel(x1, y1)), 0);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const auto [x, y] = pixels[i];
        const int step = static_cast<int>(i);
        // The longer axis advances exactly one pixel per step, toward the end.
        if (alongX)
            EXPECT_EQ(x, x0 + (dx > 0 ? step : -step)) << "pixel " << i;
        else
            EXPECT_EQ(y, y0 + (dy > 0 ? step : -step)) << "pixel " << i;
        const double exact = alongX ? y0 + static_cast<double>(dy) * (x - x0) / dx
                                    : x0 + static_cast<double>(dx) * (y - y0) / dy;
        EXPECT_LE(std::abs((alongX ? y : x) - exact), 0.5) << "pixel " << i;
        if (i > 0) {
            const auto [px, py] = pixels[i - 1];
            EXPECT_LE(std::max(std::abs(x - px), std::abs(y - py)), 1) << "pixel " << i;
        }
    }
    const auto [lx, ly] = pixels.back();
    EXPECT_LE(std::max(std::abs(x1 - lx), std::abs(y1 - ly)), 1) << "the last pixel";
}

TEST_P(LineRasterTestLines, IsABresenhamLineWithoutItsEndPixel) {
    const LineCase& c = GetParam();
    expectBresenhamLine(c.x0, c.y0, c.x1, c.y1);
    expectBresenhamLine(c.x1, c.y1, c.x0, c.y0);
}

TEST_P(LineRasterTestLines, CoversTheSamePixelsDrawnEitherWay) {
    const LineCase& c = GetParam();
    std::vector<Pixel> forward = raster(c.x0, c.y0, c.x1, c.y1);
    std::vector<Pixel> backward = raster(c.x1, c.y1, c.x0, c.y0);
    forward.emplace_back(c.x1, c.y1);
    backward.emplace_back(c.x0, c.y0);
    EXPECT_EQ(std::set<Pixel>(forward.begin(), forward.end()),
              std::set<Pixel>(backward.begin(), backward.end()));
}

// One line per octant, each passing exactly half-way between two pixels somewhere, where the way
// a tie is rounded shows; plus the axes and diagonals.
INSTANTIATE_TEST_SUITE_P(
    Octants, LineRasterTestLines,
    testing::Values(LineCase{"EastNorthEast", 0, 0, 8, 3}, LineCase{"NorthNorthEast", 0, 0, 3, 8},
                    LineCase{"NorthNorthWest", 0, 0, -3, 8}, LineCase{"WestNorthWest", 0, 0, -8, 3},
                    LineCase{"WestSouthWest", 0, 0, -6, -1},
                    LineCase{"SouthSouthWest", 0, 0, -1, -6},
                    LineCase{"SouthSouthEast", 0, 0, 5, -10},
                    LineCase{"EastSouthEast", 10, 20, 20, 15}, LineCase{"Horizontal", 10, 2, 2, 2},
                    LineCase{"Vertical", 4, -3, 4, 9}, LineCase{"Diagonal", 1, 1, 9, 9},
                    LineCase{"AntiDiagonal", 9, 1, 1, 9}, LineCase{"OneStep", 0, 0, 1, 1},
                    LineCase{"Long", -300, 1000, 617, 496}),
    rowName);

TEST(LineRasterTest, HorizontalLeftwardCoversColumnsThreeToTen) {
    std::vector<Pixel> expected;
    for (int x = 10; x >= 3; --x)
        expected.emplace_back(x, 2);
    EXPECT_EQ(raster(10, 2, 2, 2), expected);
}

TEST(LineRasterTest, VerticalAndDiagonalStepOnePixelAtATime) {
    EXPECT_EQ(raster(4, 7, 4, 3), (std::vector<Pixel>{{4, 7}, {4, 6}, {4, 5}, {4, 4}}));
    EXPECT_EQ(raster(0, 0, -3, 3), (std::vector<Pixel>{{0, 0}, {-1, 1}, {-2, 2}}));
}

TEST(LineRasterTest, LineThatStartsWhereItEndsPlotsNothing) {
    EXPECT_TRUE(raster(5, -5, 5, -5).empty());
}

// The clip of the tables below: 50 x 50 pixels, away from the origin.
constexpr TRect square{-20, -10, 30, 40};

// The line drawn whole, with the pixels outside clip left out.
std::vector<Pixel> wholeLineInside(int x0, int y0, int x1, int y1, const TRect& clip) {
    std::vector<Pixel> pixels = raster(x0, y0, x1, y1);
    std::erase_if(pixels, [&](const Pixel& p) { return !inside(p, clip); });
    return pixels;
}

// Both ways, clipped with either arithmetic, the line shows the whole line's pixels inside clip.
void expectClippedLikeTheWholeLine(int x0, int y0, int x1, int y1, const TRect& clip) {
    for (const bool reversed : {false, true}) {
        const int fromX = reversed ? x1 : x0;
        const int fromY = reversed ? y1 : y0;
        const int toX = reversed ? x0 : x1;
        const int toY = reversed ? y0 : y1;
        SCOPED_TRACE(testing::Message()
                     << "(" << fromX << ", " << fromY << ") to (" << toX << ", " << toY << ")");
        const std::vector<Pixel> expected = wholeLineInside(fromX, fromY, toX, toY, clip);
        EXPECT_EQ(raster(fromX, fromY, toX, toY, clip), expected);
        EXPECT_EQ(raster<cpp_int>(fromX, fromY, toX, toY, clip), expected);
    }
}

class LineRasterTestClipped : public testing::TestWithParam<LineCase> {};

TEST_P(LineRasterTestClipped, ShowsTheWholeLinesPixelsInsideTheClip) {
    const LineCase& c = GetParam();
    ASSERT_FALSE(wholeLineInside(c.x0, c.y0, c.x1, c.y1, square).empty());
    expectClippedLikeTheWholeLine(c.x0, c.y0, c.x1, c.y1, square);
}

// Long lines, both ends far outside the square, in every octant (y grows southward) and through
// every pair of edges a line of that octant can cross; each is also drawn the other way round.
INSTANTIATE_TEST_SUITE_P(
    OctantsAndEdges, LineRasterTestClipped,
    testing::Values(LineCase{"EastSouthEastFromLeftToRight", -1870, -478, 1880, 497},
                    LineCase{"EastSouthEastFromLeftToBottom", -1611, -568, 1614, 632},
                    LineCase{"EastSouthEastFromTopToRight", -1224, -491, 1251, 484},
                    LineCase{"SouthSouthEastFromLeftToBottom", -501, -1214, 474, 1261},
                    LineCase{"SouthSouthEastFromTopToRight", -578, -1601, 622, 1624},
                    LineCase{"SouthSouthEastFromTopToBottom", -488, -1860, 487, 1890},
                    LineCase{"SouthSouthWestFromRightToBottom", 844, -1214, -806, 1261},
                    LineCase{"SouthSouthWestFromTopToLeft", 588, -898, -612, 902},
                    LineCase{"SouthSouthWestFromTopToBottom", 1276, -1860, -1274, 1890},
                    LineCase{"WestSouthWestFromRightToLeft", 1880, -478, -1870, 497},
                    LineCase{"WestSouthWestFromRightToBottom", 881, -568, -844, 632},
                    LineCase{"WestSouthWestFromTopToLeft", 1234, -861, -1241, 864},
                    LineCase{"WestNorthWestFromRightToLeft", 1880, 1286, -1870, -1264},
                    LineCase{"WestNorthWestFromRightToTop", 1584, 598, -1566, -602},
                    LineCase{"WestNorthWestFromBottomToLeft", 1234, 484, -1241, -416},
                    LineCase{"NorthNorthWestFromRightToTop", 474, 1244, -426, -1231},
                    LineCase{"NorthNorthWestFromBottomToLeft", 588, 1594, -612, -1556},
                    LineCase{"NorthNorthWestFromBottomToTop", 1276, 1890, -1274, -1860},
                    LineCase{"NorthNorthEastFromLeftToTop", -871, 1244, 854, -1231},
                    LineCase{"NorthNorthEastFromBottomToRight", -578, 891, 622, -834},
                    LineCase{"NorthNorthEastFromBottomToTop", -488, 1890, 487, -1860},
                    LineCase{"EastNorthEastFromLeftToRight", -1870, 1286, 1880, -1264},
                    LineCase{"EastNorthEastFromLeftToTop", -908, 598, 892, -602},
                    LineCase{"EastNorthEastFromBottomToRight", -1224, 854, 1251, -796}),
    rowName);

// Ends inside, on, just beyond and far beyond each edge of a rectangle wider than tall, joined in
// every way: lines that stay inside, cross one edge or two, run along an edge, pass a corner or
// miss the rectangle.
TEST(LineRasterTest, EveryLineBetweenEndsAroundTheClipShowsTheWholeLinesPixelsInsideIt) {
    constexpr TRect wide{-20, -10, 30, 15};
    const int xs[] = {-97, -21, -20, -19, 0, 7, 28, 29, 30, 81};
    const int ys[] = {-60, -11, -10, -9, 0, 3, 13, 14, 15, 52};
    std::vector<Pixel> ends;
    for (const int x : xs)
        for (const int y : ys)
            ends.emplace_back(x, y);
    for (const Pixel& from : ends)
        for (const Pixel& to : ends)
            expectClippedLikeTheWholeLine(from.first, from.second, to.first, to.second, wide);
}

// The picture of the window, as the far lines below are clipped to it.
constexpr TRect picture{0, 0, 615, 495};

void expectExactPixelsInThePicture(const cpp_int& x0, const cpp_int& y0, const cpp_int& x1,
                                   const cpp_int& y1) {
    for (const bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "drawn backward" : "drawn forward");
        const std::vector<Pixel> expected = reversed ? wholeLinePixels(x1, y1, x0, y0, picture)
                                                     : wholeLinePixels(x0, y0, x1, y1, picture);
        EXPECT_EQ(reversed ? raster<cpp_int>(x1, y1, x0, y0, picture)
                           : raster<cpp_int>(x0, y0, x1, y1, picture),
                  expected);
    }
}

// Ends as the projection gives them: single-precision values, whole numbers this far out.
struct FarCase : NamedRow<FarCase> {
    float x0, y0, x1, y1;
    bool crossesPicture;
};

class LineRasterTestFar : public testing::TestWithParam<FarCase> {};

TEST_P(LineRasterTestFar, ShowsTheExactPixelsOfTheTrueLineInThePicture) {
    const FarCase& c = GetParam();
    const cpp_int x0(c.x0);
    const cpp_int y0(c.y0);
    const cpp_int x1(c.x1);
    const cpp_int y1(c.y1);
    ASSERT_EQ(wholeLinePixels(x0, y0, x1, y1, picture).empty(), !c.crossesPicture);
    expectExactPixelsInThePicture(x0, y0, x1, y1);
}

INSTANTIATE_TEST_SUITE_P(
    FarEnds, LineRasterTestFar,
    testing::Values(FarCase{"TenBillionPixelsAway", 1e10f, 6e9f, 337, 270, true},
                    FarCase{"TenBillionPixelsAwaySteep", -3e9f, 1e10f, 300, 200, true},
                    FarCase{"OneHundredQuintillionPixelsAway", -1e20f, 3e19f, 300, 200, true},
                    FarCase{"BeyondSixtyFourBitsOnBothSides", -1e20f, -1e20f, 1e20f, 1e20f, true},
                    FarCase{"TenToTheThirtyThreePixelsAway", 1e33f, 1e33f, 337, 270, true},
                    // y = 250 + 250 x / 1e33: row 250 wherever the picture shows it.
                    FarCase{"NearlyHorizontalFarOnBothSides", -1e33f, 0, 1e33f, 500, true},
                    // x = 300.5 at y = 0, a tie, and a little more below: column 301 on every row.
                    FarCase{"NearlyVerticalThroughATie", 300, -1e33f, 301, 1e33f, true},
                    FarCase{"FromTheEndOfTheFloatRange", FLT_MAX, FLT_MAX / 2, 337, 270, true},
                    FarCase{"AcrossTheWholeFloatRange", -FLT_MAX, -FLT_MAX, FLT_MAX, FLT_MAX, true},
                    FarCase{"FarAwayBesideThePicture", 1e33f, -1e33f, 1e33f, 1e33f, false},
                    FarCase{"PointingAtThePictureStoppingShort", 1e33f, 1e33f, 1e20f, 1e20f,
                            false}),
    rowName);

class LineRasterTestIntRange : public testing::TestWithParam<LineCase> {};

TEST_P(LineRasterTestIntRange, ShowsTheExactPixelsOfTheTrueLineInThePicture) {
    const LineCase& c = GetParam();
    ASSERT_FALSE(wholeLinePixels(c.x0, c.y0, c.x1, c.y1, picture).empty());
    EXPECT_EQ(raster(c.x0, c.y0, c.x1, c.y1, picture),
              wholeLinePixels(c.x0, c.y0, c.x1, c.y1, picture));
    EXPECT_EQ(raster(c.x1, c.y1, c.x0, c.y0, picture),
              wholeLinePixels(c.x1, c.y1, c.x0, c.y0, picture));
}

// Lines between int ends as far apart as they go, through the picture, with 128-bit arithmetic.
INSTANTIATE_TEST_SUITE_P(
    WholeIntRange, LineRasterTestIntRange,
    testing::Values(LineCase{"Shallow", INT_MIN, 200 - 123456789, INT_MAX, 200 + 123456789},
                    LineCase{"Steep", 300 - 987654321, INT_MIN, 300 + 987654321, INT_MAX},
                    LineCase{"NearlyDiagonal", INT_MIN, INT_MIN + 7, INT_MAX, INT_MAX},
                    LineCase{"NearlyAntiDiagonal", INT_MIN, INT_MAX, INT_MAX, INT_MIN + 600}),
    rowName);

} // namespace
