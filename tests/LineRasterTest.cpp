// Tests of rasterLine: which pixels a one-pixel line covers, in every octant and both directions.
#include "platform/LineRaster.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <set>
#include <utility>
#include <vector>

namespace {

using Pixel = std::pair<std::int64_t, std::int64_t>;

std::vector<Pixel> raster(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
    std::vector<Pixel> pixels;
    rasterLine(x0, y0, x1, y1, [&](std::int64_t x, std::int64_t y) { pixels.emplace_back(x, y); });
    return pixels;
}

struct LineCase {
    const char* name;
    std::int64_t x0, y0, x1, y1;
};

void PrintTo(const LineCase& c, std::ostream* out) {
    *out << c.name;
}

class LineRasterTestLines : public testing::TestWithParam<LineCase> {};

// Drawn either way, the line covers max(|dx|, |dy|) pixels from its start, one step along the
// longer axis at a time, never farther than half a pixel from the exact line.
void expectBresenhamLine(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
    SCOPED_TRACE(testing::Message()
                 << "(" << x0 << ", " << y0 << ") to (" << x1 << ", " << y1 << ")");
    const std::vector<Pixel> pixels = raster(x0, y0, x1, y1);
    const std::int64_t dx = x1 - x0;
    const std::int64_t dy = y1 - y0;
    const bool alongX = std::llabs(dx) >= std::llabs(dy);
    ASSERT_EQ(static_cast<std::int64_t>(pixels.size()), std::max(std::llabs(dx), std::llabs(dy)));
    EXPECT_EQ(pixels.front(), Pixel(x0, y0));
    EXPECT_EQ(std::count(pixels.begin(), pixels.end(), Pixel(x1, y1)), 0);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const auto [x, y] = pixels[i];
        const std::int64_t step = static_cast<std::int64_t>(i);
        // The longer axis advances exactly one pixel per step, toward the end.
        if (alongX)
            EXPECT_EQ(x, x0 + (dx > 0 ? step : -step)) << "pixel " << i;
        else
            EXPECT_EQ(y, y0 + (dy > 0 ? step : -step)) << "pixel " << i;
        const double exact =
            alongX ? y0 + static_cast<double>(dy) * (x - x0) / static_cast<double>(dx)
                   : x0 + static_cast<double>(dx) * (y - y0) / static_cast<double>(dy);
        EXPECT_LE(std::abs((alongX ? y : x) - exact), 0.5) << "pixel " << i;
        if (i > 0) {
            const auto [px, py] = pixels[i - 1];
            EXPECT_LE(std::max(std::llabs(x - px), std::llabs(y - py)), 1) << "pixel " << i;
        }
    }
    const auto [lx, ly] = pixels.back();
    EXPECT_LE(std::max(std::llabs(x1 - lx), std::llabs(y1 - ly)), 1) << "the last pixel";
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
    [](const auto& info) { return std::string(info.param.name); });

TEST(LineRasterTest, HorizontalLeftwardCoversColumnsThreeToTen) {
    std::vector<Pixel> expected;
    for (std::int64_t x = 10; x >= 3; --x)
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

} // namespace
