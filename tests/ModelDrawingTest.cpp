// Tests of Zobraz::draw and Zobraz::drawLine: the exact canvas calls, the projected positions they
// leave behind, the pixels of lines reaching far beyond the picture, and an overflow part-way
// through.
#include "model/Zobraz.h"
#include "platform/Exceptions.h"
#include "support/ExamplePath.h"
#include "support/MessageRecorder.h"
#include "support/PixelCanvas.h"
#include "support/RowName.h"
#include "support/TraceLines.h"
#include "support/WholeLine.h"

#include <algorithm>
#include <array>
#include <boost/multiprecision/cpp_int.hpp>
#include <cfloat>
#include <cstring>
#include <gtest/gtest.h>
#include <map>
#include <vector>

using namespace kv;

namespace {

using boost::multiprecision::cpp_int;
using Events = std::vector<CanvasEvent>;
using E = CanvasEvent;

// The axis marker every draw ends with.
const Events marker{E::pen(clBlue),  E::moveTo(50, 425), E::lineTo(90, 450),
                    E::pen(clGreen), E::moveTo(50, 425), E::lineTo(50, 375),
                    E::pen(clRed),   E::moveTo(50, 425), E::lineTo(6, 450)};

Events concat(Events first, const Events& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

class ModelDrawingTest : public testing::Test {
protected:
    void loadCube() {
        fileName = examplePath("cube.asc");
        MessageRecorder recorder;
        model.load();
        ASSERT_TRUE(recorder.messages.empty());
    }

    Zobraz model;
    PixelCanvas canvas;
};

TEST_F(ModelDrawingTest, LoadedCubeIsTwelveBlackEdgesThenTheMarker) {
    loadCube();

    model.draw(canvas);

    // Corners (file digits): 000 (337,270), 100 (257,220), 110 (344,170), 010 (424,220), and
    // the same one hundred pixels lower for z = 1.
    const Events edges{
        E::pen(clBlack),     E::moveTo(337, 270), E::lineTo(257, 220), E::moveTo(257, 220),
        E::lineTo(344, 170), E::moveTo(344, 170), E::lineTo(424, 220), E::moveTo(424, 220),
        E::lineTo(337, 270), E::moveTo(337, 370), E::lineTo(257, 320), E::moveTo(257, 320),
        E::lineTo(344, 270), E::moveTo(344, 270), E::lineTo(424, 320), E::moveTo(424, 320),
        E::lineTo(337, 370), E::moveTo(337, 270), E::lineTo(337, 370), E::moveTo(257, 220),
        E::lineTo(257, 320), E::moveTo(344, 170), E::lineTo(344, 270), E::moveTo(424, 220),
        E::lineTo(424, 320)};
    EXPECT_EQ(canvas.events, concat(edges, marker));
}

TEST_F(ModelDrawingTest, StoreWithoutSegmentsDrawsOnlyTheMarker) {
    model.draw(canvas);

    EXPECT_EQ(canvas.events, concat({E::pen(clBlack)}, marker));
}

TEST_F(ModelDrawingTest, DrawProjectsEveryEndpointIntoScreenPoints) {
    loadCube();
    std::fill(model.screenPoints.begin(), model.screenPoints.end(), Point2D{-7.25f, 1e6f});

    model.draw(canvas);

    EXPECT_EQ(model.screenPoints[0].u, 337.5f);
    EXPECT_EQ(model.screenPoints[0].v, 270.0f);
    Transform reference;
    for (int i = 0; i < Zobraz::MAX_POINTS; ++i) {
        SCOPED_TRACE(i);
        const Point3D& p = model.points[i];
        const Point2D expected =
            i < Zobraz::POINTS_PER_MODEL ? reference.project(p.x, p.y, p.z) : Point2D{-7.25f, 1e6f};
        EXPECT_EQ(model.screenPoints[i].u, expected.u);
        EXPECT_EQ(model.screenPoints[i].v, expected.v);
    }
}

TEST_F(ModelDrawingTest, DrawLineLeavesScreenPointsAsTheyWere) {
    loadCube();
    model.draw(canvas);
    const auto before = model.screenPoints;

    model.drawLine(0, 0, 0, 300, -200, 100, canvas, clRed);

    EXPECT_EQ(std::memcmp(model.screenPoints.data(), before.data(), sizeof before), 0);
}

TEST_F(ModelDrawingTest, DrawLineBetweenOnePointTwiceMovesAndDrawsToTheSamePixel) {
    model.drawLine(100, 100, 550, 100, 100, 550, canvas, clGreen);

    EXPECT_EQ(canvas.events, (Events{E::pen(clGreen), E::moveTo(6, 450), E::lineTo(6, 450)}));
}

TEST_F(ModelDrawingTest, OverflowWhileProjectingEndsTheDrawingAndKeepsWhatWasDrawn) {
    loadCube();
    // u = 0.8 * FLT_MAX + 0.87 * FLT_MAX is beyond the single range.
    model.points[4] = {-FLT_MAX, FLT_MAX, 0};

    EXPECT_THROW(model.draw(canvas), EOverflow);

    EXPECT_EQ(canvas.events, (Events{E::pen(clBlack), E::moveTo(337, 270), E::lineTo(257, 220),
                                     E::moveTo(257, 220), E::lineTo(344, 170)}));
}

// The picture the whole lines between the truncated ends of the model's segments light, then the
// marker's: each pixel in the colour of the last line over it.
std::map<Pixel, TColor> wholeLinesPicture(const Zobraz& model) {
    std::map<Pixel, TColor> picture;
    const auto line = [&](Point2D a, Point2D b, TColor color) {
        for (const Pixel& p : wholeLinePixels(cpp_int(a.u), cpp_int(a.v), cpp_int(b.u),
                                              cpp_int(b.v), RecordingCanvas::picture))
            picture[p] = color;
    };
    for (int k = 0; k < model.segmentCount; ++k)
        line(model.screenPoints[2 * k], model.screenPoints[2 * k + 1], clBlack);
    line({50, 425}, {90, 450}, clBlue);
    line({50, 425}, {50, 375}, clGreen);
    line({50, 425}, {6, 450}, clRed);
    return picture;
}

// File digits x, y, z of 24 points.
using Digits = std::array<int, 72>;

void setFitted(Zobraz& model, const Digits& digits) {
    model.segmentCount = Zobraz::SEGMENTS_PER_MODEL;
    for (int i = 0; i < Zobraz::POINTS_PER_MODEL; ++i)
        model.points[i] = {static_cast<float>(digits[3 * i]), static_cast<float>(digits[3 * i + 1]),
                           static_cast<float>(digits[3 * i + 2])};
    model.fitToScreen();
}

TEST_F(ModelDrawingTest, ScaledFarBeyondThePictureLightsTheWholeLinesPixels) {
    setFitted(model, {1, 7, 8, 1, 3, 9, 4, 8, 5, 5, 2, 9, 7, 4, 0, 7, 1, 2, 7, 8, 3, 2, 8, 2,
                      3, 3, 8, 1, 2, 1, 8, 7, 5, 1, 1, 5, 9, 7, 0, 3, 3, 7, 1, 5, 9, 7, 0, 8,
                      0, 8, 4, 3, 2, 2, 8, 0, 6, 2, 2, 5, 8, 4, 2, 6, 4, 1, 3, 8, 9, 9, 9, 4});
    TraceLines trace;
    for (int i = 0; i < Zobraz::POINTS_PER_MODEL; ++i) {
        const Point3D moved = model.translate(-350, -907, 150, model.points[i]);
        const Point3D scaled = model.scale(0.5f, 7.7f, 2.5f, moved, trace);
        model.points[i] = model.translate(350, 907, -150, scaled);
    }

    model.draw(canvas);

    // Segment 6 (events 13 and 14, after the pen) runs from (637, 130) to (-1802, 3570); at row
    // 197 the true line is at x = 589.497.
    const Events segment6(canvas.events.begin() + 13, canvas.events.begin() + 15);
    EXPECT_EQ(segment6, (Events{E::moveTo(637, 130), E::lineTo(-1802, 3570)}));
    EXPECT_EQ(canvas.pixels.count({589, 197}), 1u);
    EXPECT_EQ(canvas.pixels.count({590, 197}), 0u);
    EXPECT_EQ(canvas.pixels, wholeLinesPicture(model));
}

struct FarCase : NamedRow<FarCase> {
    Point3D from;
    Point3D to;
    bool crossesPicture;
};

class ModelDrawingTestFarAway : public testing::TestWithParam<FarCase> {};

TEST_P(ModelDrawingTestFarAway, LightsTheWholeLinesPixelsInThePicture) {
    const FarCase& c = GetParam();
    Zobraz model;
    model.segmentCount = 1;
    model.points[0] = c.from;
    model.points[1] = c.to;
    PixelCanvas canvas;

    model.draw(canvas);

    const std::map<Pixel, TColor> expected = wholeLinesPicture(model);
    ASSERT_EQ(std::count_if(expected.begin(), expected.end(),
                            [](const auto& pixel) { return pixel.second == clBlack; }) > 0,
              c.crossesPicture);
    EXPECT_EQ(canvas.pixels, expected);
    EXPECT_EQ(Events(canvas.events.end() - static_cast<long>(marker.size()), canvas.events.end()),
              marker);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ModelDrawingTestFarAway,
    testing::Values(
        // From the cube's first corner (337.5, 270) up and to the right, to (8.7e29, -5e29).
        FarCase{"FromThePictureToFarAway", {-150, 250, 320}, {0, 1e30f, 0}, true},
        FarCase{"FromFarAwayIntoThePicture", {0, 1e30f, 0}, {-150, 250, 320}, true},
        // From (337.5, 270) to about (1e10, 6e9), (-1e20, 6e19) and 8e33 pixels away three ways.
        FarCase{"FromThePictureToTenBillionPixels", {-150, 250, 320}, {-1.25e10f, 0, 0}, true},
        FarCase{"FromThePictureToBeyondSixtyFourBits", {-150, 250, 320}, {0, -1.15e20f, 0}, true},
        FarCase{
            "FromThePictureToEightE33PixelsRightAndDown", {-150, 250, 320}, {-1e34f, 0, 0}, true},
        FarCase{
            "FromThePictureToEightE33PixelsLeftAndDown", {-150, 250, 320}, {0, -9.2e33f, 0}, true},
        FarCase{"FromThePictureToEightE33PixelsLeftAndUp", {-150, 250, 320}, {1e34f, 0, 0}, true},
        // Both ends at +-1e30, the line through the picture's corner (0, 0).
        FarCase{"FarAwayOnBothSidesThroughTheCorner", {1e30f, 0, 0}, {-1e30f, 0, 0}, true},
        // u = 300.15 from v = -1e30 to v = 1e30.
        FarCase{"FarAwayOnBothSidesVertical", {0, 345, -1e30f}, {0, 345, 1e30f}, true},
        // v = 200 from u = -1.67e30 to u = 1.67e30.
        FarCase{"FarAwayOnBothSidesHorizontal", {1e30f, -1e30f, 200}, {-1e30f, 1e30f, 200}, true},
        // At (8e7, 5e7) and (-8e7, -5e7), three thousand pixels below the picture's corner.
        FarCase{"FarAwayPassingBelowThePicture", {1e8f, 0, 3000}, {-1e8f, 0, 3000}, false},
        // The line would run through the corner, but the segment stops far short of it.
        FarCase{"FarAwayPointingAtThePicture", {1e30f, 0, 0}, {1e20f, 0, 0}, false},
        FarCase{"FarAwayOnePoint", {1e30f, 0, 0}, {1e30f, 0, 0}, false}),
    rowName);

TEST_F(ModelDrawingTest, DrawLineToWholeUnitsBeyondTheIntRangeLightsTheWholeLinesPixels) {
    // The end projects to u = 3.34e9, past what a 32-bit pixel column holds.
    model.drawLine(100, 150, 550, -2000000000, 2000000000, 0, canvas, clBlue);

    Transform reference;
    const Point2D far = reference.project(-2e9f, 2e9f, 0);
    std::map<Pixel, TColor> expected;
    for (const Pixel& p :
         wholeLinePixels(50, 425, cpp_int(far.u), cpp_int(far.v), RecordingCanvas::picture))
        expected[p] = clBlue;
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(canvas.pixels, expected);
    EXPECT_EQ(canvas.events.front(), E::pen(clBlue));
}

} // namespace
