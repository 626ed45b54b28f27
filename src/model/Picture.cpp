// The picture drawn whole, and its lines listed for vector pictures.
#include "model/Picture.h"

#include "model/Zobraz.h"
#include "platform/Canvas.h"

namespace {

// The axis marker's arms: the X arm in blue, the Y arm in green, the Z arm in red.
struct MarkerArm {
    WholePoint to;
    TColor color;
};
constexpr WholePoint markerOrigin{100, 150, 550};
constexpr MarkerArm markerArms[] = {
    {{50, 150, 550}, clBlue}, {{100, 150, 500}, clGreen}, {{100, 100, 550}, clRed}};

PictureLine projectedLine(Zobraz& model, WholePoint a, WholePoint b, TColor color) {
    const auto f = [](int value) { return static_cast<float>(value); };
    return {model.project(f(a.x), f(a.y), f(a.z)), model.project(f(b.x), f(b.y), f(b.z)), color};
}

} // namespace

std::optional<WholeLine> redLineOf(const Step& step) {
    if (step.kind != StepKind::RotateLine)
        return std::nullopt;
    return lineOf(step);
}

void paintBackground(TCanvas& canvas, int width, int height) {
    canvas.setPenColor(clWhite);
    canvas.setBrushColor(clInfoBk);
    canvas.Rectangle(0, 0, width, height);
    canvas.setPenColor(clBlack);
}

void drawPicture(TCanvas& canvas, Zobraz& model, const std::optional<WholeLine>& redLine) {
    const TRect area = canvas.ClipRect();
    paintBackground(canvas, area.Right - area.Left, area.Bottom - area.Top);
    if (redLine)
        model.drawLine(redLine->a.x, redLine->a.y, redLine->a.z, redLine->b.x, redLine->b.y,
                       redLine->b.z, canvas, clRed);
    model.draw(canvas);
}

std::vector<PictureLine> pictureLines(Zobraz& model, const std::optional<WholeLine>& redLine) {
    std::vector<PictureLine> lines;
    if (redLine)
        lines.push_back(projectedLine(model, redLine->a, redLine->b, clRed));
    for (int k = 0; k < model.segmentCount; ++k) {
        const Point3D& from = model.points[2 * k];
        const Point3D& to = model.points[2 * k + 1];
        model.screenPoints[2 * k] = model.project(from.x, from.y, from.z);
        model.screenPoints[2 * k + 1] = model.project(to.x, to.y, to.z);
        lines.push_back({model.screenPoints[2 * k], model.screenPoints[2 * k + 1], clBlack});
    }
    for (const MarkerArm& arm : markerArms)
        lines.push_back(projectedLine(model, markerOrigin, arm.to, arm.color));
    return lines;
}
