// The picture's pixels on a canvas: the background, Zobraz::draw and Zobraz::drawLine, and a whole
// scene, all drawing the lines the picture's walk hands on.
#include "model/Picture_p.h"
#include "platform/Canvas.h"
#include "platform/FloatRules.h"
#include "platform/LineRaster.h"
#include "platform/WideInteger.h"

namespace kv {

namespace {

using boost::multiprecision::cpp_int;

bool onWholePixels(const PictureLine& line) {
    return fitsInt32(line.from.u) && fitsInt32(line.from.v) && fitsInt32(line.to.u) &&
           fitsInt32(line.to.v);
}

// Draws the line between its whole pixels (truncated toward zero) with the canvas' current pen.
// An end beyond the int range is handed over as the visible pixels of the same whole line; a
// float's whole part is an exact integer, so no end is moved and no visible pixel shifts.
void drawSegment(TCanvas& canvas, const PictureLine& line) {
    if (onWholePixels(line)) {
        canvas.MoveTo(static_cast<int>(line.from.u), static_cast<int>(line.from.v));
        canvas.LineTo(static_cast<int>(line.to.u), static_cast<int>(line.to.v));
        return;
    }
    rasterLine<cpp_int>(cpp_int(line.from.u), cpp_int(line.from.v), cpp_int(line.to.u),
                        cpp_int(line.to.v), canvas.ClipRect(),
                        [&canvas](int x, int y) { canvas.setPixel(x, y); });
}

// The lines as pixels, each with the pen of its colour set before it, but the model's segments,
// which share the pen set before them all.
class CanvasLines final : public LineSink {
public:
    explicit CanvasLines(TCanvas& canvas) : target(canvas) {}

    // A line beneath the model beyond the whole pixels is left out: it only hints.
    void beneath(const PictureLine& line) override {
        if (onWholePixels(line))
            single(line);
    }
    void segmentsIn(TColor color) override { target.setPenColor(color); }
    void segment(const PictureLine& line) override { drawSegment(target, line); }
    void single(const PictureLine& line) override {
        target.setPenColor(line.color);
        drawSegment(target, line);
    }

private:
    TCanvas& target;
};

} // namespace

void paintBackground(TCanvas& canvas, int width, int height) {
    canvas.setPenColor(clWhite);
    canvas.setBrushColor(clInfoBk);
    canvas.Rectangle(0, 0, width, height);
    canvas.setPenColor(clBlack);
}

void drawScene(TCanvas& canvas, Scene& scene) {
    const TRect area = canvas.ClipRect();
    paintBackground(canvas, area.Right - area.Left, area.Bottom - area.Top);
    CanvasLines lines(canvas);
    traceScene(scene, lines);
}

void drawScene(TCanvas& canvas, Scene& scene, const ViewProjection& view) {
    const TRect area = canvas.ClipRect();
    paintBackground(canvas, area.Right - area.Left, area.Bottom - area.Top);
    CanvasLines lines(canvas);
    traceScene(scene, lines, &view);
}

void Zobraz::draw(TCanvas& canvas) {
    CanvasLines lines(canvas);
    traceModel(*this, std::nullopt, lines);
}

void Zobraz::drawLine(int x1, int y1, int z1, int x2, int y2, int z2, TCanvas& canvas,
                      TColor color) {
    CanvasLines lines(canvas);
    lines.single(projectedLine(*this, {x1, y1, z1}, {x2, y2, z2}, color));
}

} // namespace kv
