// Tests of Zobraz::draw and Zobraz::drawLine: the exact canvas calls, the projected positions they
// leave behind, lines reaching far beyond the picture, and an overflow part-way through.
#include "model/Zobraz.h"
#include "platform/Exceptions.h"
#include "support/MessageRecorder.h"
#include "support/RecordingCanvas.h"

#include <algorithm>
#include <cfloat>
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

namespace {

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
        fileName = KVADRILON_EXAMPLES_DIR "/cube.asc";
        MessageRecorder recorder;
        model.load();
        ASSERT_TRUE(recorder.messages.empty());
    }

    Zobraz model;
    RecordingCanvas canvas;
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
        const Point2D expected = i < 2 * Zobraz::SEGMENTS_PER_MODEL
                                     ? reference.project(p.x, p.y, p.z)
                                     : Point2D{-7.25f, 1e6f};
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

// Where a drawn end lies against the line through a and b, scaled by |b - a|. The products of
// single-precision coordinates are exact here, so the answer stays accurate with a and b at 1e30.
long double side(Point2D a, Point2D b, long double u, long double v) {
    const long double du = static_cast<long double>(b.u) - a.u;
    const long double dv = static_cast<long double>(b.v) - a.v;
    const long double cross =
        static_cast<long double>(a.u) * b.v - static_cast<long double>(a.v) * b.u;
    return u * dv - v * du - cross;
}

// True when the line through a and b passes within one pixel, either way, of pixel (x, y).
bool passesWithinAPixel(Point2D a, Point2D b, int x, int y) {
    const long double corners[] = {side(a, b, x - 1, y - 1), side(a, b, x + 1, y - 1),
                                   side(a, b, x - 1, y + 1), side(a, b, x + 1, y + 1)};
    return *std::min_element(std::begin(corners), std::end(corners)) <= 0 &&
           *std::max_element(std::begin(corners), std::end(corners)) >= 0;
}

bool onPicture(double u, double v) {
    const TRect& r = RecordingCanvas::picture;
    return u >= r.Left && u < r.Right && v >= r.Top && v < r.Bottom;
}

// The line drawn from a toward b: each end on the true line, and either the end's own pixel when
// that is on the picture or off the picture, so that the whole visible part is drawn.
void expectDrawnAlongTheTrueLine(const Events& drawn, Point2D a, Point2D b) {
    ASSERT_EQ(drawn.size(), 2u);
    ASSERT_EQ(drawn[0].kind, CanvasEvent::Kind::MoveTo);
    ASSERT_EQ(drawn[1].kind, CanvasEvent::Kind::LineTo);
    const Point2D ends[] = {a, b};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(testing::Message() << drawn[i]);
        const int x = drawn[i].x1;
        const int y = drawn[i].y1;
        EXPECT_TRUE(passesWithinAPixel(a, b, x, y));
        if (onPicture(ends[i].u, ends[i].v))
            EXPECT_EQ(drawn[i], (i == 0 ? E::moveTo : E::lineTo)(static_cast<int>(ends[i].u),
                                                                 static_cast<int>(ends[i].v)));
        else
            EXPECT_FALSE(onPicture(x, y));
    }
}

struct FarCase {
    const char* name;
    Point3D from;
    Point3D to;
    bool crossesPicture;
};

void PrintTo(const FarCase& c, std::ostream* out) {
    *out << c.name;
}

class ModelDrawingTestFarAway : public testing::TestWithParam<FarCase> {};

TEST_P(ModelDrawingTestFarAway, IsCutWhereTheTrueLineCrossesThePicture) {
    const FarCase& c = GetParam();
    Zobraz model;
    model.segmentCount = 1;
    model.points[0] = c.from;
    model.points[1] = c.to;
    RecordingCanvas canvas;

    model.draw(canvas);

    const Events& events = canvas.events;
    ASSERT_GE(events.size(), marker.size() + 1);
    EXPECT_EQ(events.front(), E::pen(clBlack));
    const Events drawn(events.begin() + 1, events.end() - static_cast<long>(marker.size()));
    EXPECT_EQ(Events(events.end() - static_cast<long>(marker.size()), events.end()), marker);
    if (c.crossesPicture)
        expectDrawnAlongTheTrueLine(drawn, model.screenPoints[0], model.screenPoints[1]);
    else
        EXPECT_EQ(drawn, Events{});
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ModelDrawingTestFarAway,
    testing::Values(
        // From the cube's first corner (337.5, 270) up and to the right, to (8.7e29, -5e29).
        FarCase{"FromThePictureToFarAway", {-150, 250, 320}, {0, 1e30f, 0}, true},
        FarCase{"FromFarAwayIntoThePicture", {0, 1e30f, 0}, {-150, 250, 320}, true},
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
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ModelDrawingTest, DrawLineToWholeUnitsBeyondTheIntRangeIsCutNotWrapped) {
    // The end projects to u = 3.34e9, past what a 32-bit pixel column holds.
    model.drawLine(100, 150, 550, -2000000000, 2000000000, 0, canvas, clBlue);

    ASSERT_EQ(canvas.events.size(), 3u);
    EXPECT_EQ(canvas.events[0], E::pen(clBlue));
    EXPECT_EQ(canvas.events[1], E::moveTo(50, 425));
    Transform reference;
    expectDrawnAlongTheTrueLine({canvas.events.begin() + 1, canvas.events.end()},
                                reference.project(100, 150, 550),
                                reference.project(-2e9f, 2e9f, 0));
}

} // namespace
