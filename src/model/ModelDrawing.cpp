// Zobraz::draw and Zobraz::drawLine: the projected segments, the axis marker and single lines.
#include "model/Zobraz.h"

#include "platform/Canvas.h"
#include "platform/FloatRules.h"

#include <algorithm>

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

// Liang-Barsky: narrows [t0, t1] to the part of a + t * d on the inner side of one edge.
bool narrow(double p, double q, double& t0, double& t1) {
    if (p == 0)
        return q >= 0;
    const double t = q / p;
    if (p < 0) {
        if (t > t1)
            return false;
        t0 = std::max(t0, t);
    } else {
        if (t < t0)
            return false;
        t1 = std::min(t1, t);
    }
    return true;
}

// Cuts the segment a-b to the box; false when none of it lies inside.
bool clip(Point2D& a, Point2D& b, const Box& box) {
    const double du = static_cast<double>(b.u) - a.u;
    const double dv = static_cast<double>(b.v) - a.v;
    double t0 = 0;
    double t1 = 1;
    if (!narrow(-du, a.u - box.left, t0, t1) || !narrow(du, box.right - a.u, t0, t1) ||
        !narrow(-dv, a.v - box.top, t0, t1) || !narrow(dv, box.bottom - a.v, t0, t1))
        return false;
    const Point2D start{static_cast<float>(a.u + t0 * du), static_cast<float>(a.v + t0 * dv)};
    const Point2D end{static_cast<float>(a.u + t1 * du), static_cast<float>(a.v + t1 * dv)};
    a = start;
    b = end;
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
    const Point2D a = project(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(z1));
    const Point2D b = project(static_cast<float>(x2), static_cast<float>(y2), static_cast<float>(z2));
    drawSegment(canvas, a, b);
}
