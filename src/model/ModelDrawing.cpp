// Zobraz::draw and Zobraz::drawLine: the projected segments, the axis marker and single lines.
#include "model/Zobraz.h"
#include "platform/Canvas.h"
#include "platform/FloatRules.h"

#include <algorithm>
#include <cmath>

namespace {

// How far beyond the canvas a line may reach before it is cut: far enough that cutting never
// changes a visible pixel noticeably, near enough that every coordinate fits an int.
constexpr double clipMargin = 1024;

struct Box {
    double left, top, right, bottom;

    bool contains(Point2D p) const {
        return p.u >= left && p.u <= right && p.v >= top && p.v <= bottom;
    }
};

Box reachOf(const TCanvas& canvas) {
    const TRect clip = canvas.ClipRect();
    return {clip.Left - clipMargin, clip.Top - clipMargin, clip.Right + clipMargin,
            clip.Bottom + clipMargin};
}

struct Range {
    double low, high;
};

// One end of a segment in the coordinates (s, t), s being the axis it runs farther along.
struct End {
    double s, t;
};

// Cuts the segment a-b, which runs at least as far along s as along t, to sRange x tRange; false
// when none of it lies inside. Every point of the line has s * dt - t * ds == cross, and the
// products of single-precision ends are exact in double, so a cut end stays on the true line
// however far beyond the picture a or b lies; an end inside is kept exactly.
bool clipAlongLongerAxis(End& a, End& b, Range sRange, Range tRange) {
    const double ds = b.s - a.s;
    const double dt = b.t - a.t;
    const double cross = a.s * b.t - a.t * b.s;
    End& low = ds > 0 ? a : b;
    End& high = ds > 0 ? b : a;
    double sLow = std::max(low.s, sRange.low);
    double sHigh = std::min(high.s, sRange.high);
    if (dt != 0) {
        const double sAtLow = (cross + tRange.low * ds) / dt;
        const double sAtHigh = (cross + tRange.high * ds) / dt;
        sLow = std::max(sLow, std::min(sAtLow, sAtHigh));
        sHigh = std::min(sHigh, std::max(sAtLow, sAtHigh));
    } else if (a.t < tRange.low || a.t > tRange.high) {
        return false;
    }
    // A single point (ds == 0) never gets here unless it lies inside, and then stays as it is.
    if (sLow > sHigh)
        return false;
    const auto pointAt = [&](double s) { return End{s, (s * dt - cross) / ds}; };
    if (sLow != low.s)
        low = pointAt(sLow);
    if (sHigh != high.s)
        high = pointAt(sHigh);
    return true;
}

// Cuts the segment a-b to the box; false when none of it lies inside.
bool clip(Point2D& a, Point2D& b, const Box& box) {
    const bool steep =
        std::abs(static_cast<double>(b.v) - a.v) > std::abs(static_cast<double>(b.u) - a.u);
    const auto toEnd = [steep](Point2D p) { return steep ? End{p.v, p.u} : End{p.u, p.v}; };
    const auto toPoint = [steep](End e) {
        return steep ? Point2D{static_cast<float>(e.t), static_cast<float>(e.s)}
                     : Point2D{static_cast<float>(e.s), static_cast<float>(e.t)};
    };
    const Range across{box.left, box.right};
    const Range down{box.top, box.bottom};
    End from = toEnd(a);
    End to = toEnd(b);
    if (!clipAlongLongerAxis(from, to, steep ? down : across, steep ? across : down))
        return false;
    a = toPoint(from);
    b = toPoint(to);
    return true;
}

// Draws a-b in whole pixels (truncated toward zero) with the canvas' current pen.
void drawSegment(TCanvas& canvas, Point2D a, Point2D b) {
    const Box box = reachOf(canvas);
    if (!(box.contains(a) && box.contains(b)) && !clip(a, b, box))
        return;
    canvas.MoveTo(truncToInt32(a.u), truncToInt32(a.v));
    canvas.LineTo(truncToInt32(b.u), truncToInt32(b.v));
}

} // namespace

void Zobraz::draw(TCanvas& canvas) {
    canvas.setPenColor(clBlack);
    for (int k = 0; k < segmentCount; ++k) {
        const Point3D& from = points[2 * k];
        const Point3D& to = points[2 * k + 1];
        screenPoints[2 * k] = project(from.x, from.y, from.z);
        screenPoints[2 * k + 1] = project(to.x, to.y, to.z);
        drawSegment(canvas, screenPoints[2 * k], screenPoints[2 * k + 1]);
    }
    drawLine(100, 150, 550, 50, 150, 550, canvas, clBlue);
    drawLine(100, 150, 550, 100, 150, 500, canvas, clGreen);
    drawLine(100, 150, 550, 100, 100, 550, canvas, clRed);
}

void Zobraz::drawLine(int x1, int y1, int z1, int x2, int y2, int z2, TCanvas& canvas,
                      TColor color) {
    canvas.setPenColor(color);
    const Point2D a =
        project(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(z1));
    const Point2D b =
        project(static_cast<float>(x2), static_cast<float>(y2), static_cast<float>(z2));
    drawSegment(canvas, a, b);
}
