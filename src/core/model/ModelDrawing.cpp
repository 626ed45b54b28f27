// Zobraz::draw and Zobraz::drawLine: the projected segments, the axis marker and single lines.
#include "model/Zobraz.h"
#include "platform/Canvas.h"
#include "platform/FloatRules.h"
#include "platform/LineRaster.h"

#include <boost/multiprecision/cpp_int.hpp>

namespace kv {

namespace {

using boost::multiprecision::cpp_int;

// Draws a-b between its whole pixels (truncated toward zero) with the canvas' current pen. An end
// beyond the int range is handed over as the visible pixels of the same whole line; a float's
// whole part is an exact integer, so no end is moved and no visible pixel shifts.
void drawSegment(TCanvas& canvas, Point2D a, Point2D b) {
    if (fitsInt32(a.u) && fitsInt32(a.v) && fitsInt32(b.u) && fitsInt32(b.v)) {
        canvas.MoveTo(static_cast<int>(a.u), static_cast<int>(a.v));
        canvas.LineTo(static_cast<int>(b.u), static_cast<int>(b.v));
        return;
    }
    rasterLine<cpp_int>(cpp_int(a.u), cpp_int(a.v), cpp_int(b.u), cpp_int(b.v), canvas.ClipRect(),
                        [&canvas](int x, int y) { canvas.setPixel(x, y); });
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

} // namespace kv
