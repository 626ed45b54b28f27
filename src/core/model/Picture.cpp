// The picture drawn whole, and its lines listed for vector pictures.
#include "model/Picture.h"

#include "platform/Canvas.h"
#include "platform/FloatRules.h"

namespace kv {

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

// Other points' segments in color, projected as the scene's model projects its own; the marker
// is left out, since the scene's model draws it.
std::vector<PictureLine> shadowLines(const Zobraz& model,
                                     const std::optional<decltype(Zobraz::points)>& points,
                                     TColor color) {
    if (!points)
        return {};
    Zobraz shadow = model;
    shadow.points = *points;
    std::vector<PictureLine> lines;
    for (PictureLine line : pictureLines(shadow, std::nullopt))
        if (line.color == clBlack) {
            line.color = color;
            lines.push_back(line);
        }
    return lines;
}

// The target's segments, then the ghost's: both lie beneath the model.
std::vector<PictureLine> beneathLines(const Scene& scene) {
    std::vector<PictureLine> lines = shadowLines(scene.model, scene.target, targetColor);
    const std::vector<PictureLine> ghost = shadowLines(scene.model, scene.ghost, clGray);
    lines.insert(lines.end(), ghost.begin(), ghost.end());
    return lines;
}

// The background over the canvas' whole area.
void paintWholeBackground(TCanvas& canvas) {
    const TRect area = canvas.ClipRect();
    paintBackground(canvas, area.Right - area.Left, area.Bottom - area.Top);
}

// The red line if any, then the model and the marker over it.
void drawModel(TCanvas& canvas, Zobraz& model, const std::optional<WholeLine>& redLine) {
    if (redLine)
        model.drawLine(redLine->a.x, redLine->a.y, redLine->a.z, redLine->b.x, redLine->b.y,
                       redLine->b.z, canvas, clRed);
    model.draw(canvas);
}

bool onWholePixels(const PictureLine& line) {
    return fitsInt32(line.from.u) && fitsInt32(line.from.v) && fitsInt32(line.to.u) &&
           fitsInt32(line.to.v);
}

// A segment beneath the model beyond the whole pixels is left out: it only hints.
void drawBeneath(TCanvas& canvas, const std::vector<PictureLine>& lines) {
    for (const PictureLine& line : lines)
        if (onWholePixels(line)) {
            canvas.setPenColor(line.color);
            canvas.MoveTo(static_cast<int>(line.from.u), static_cast<int>(line.from.v));
            canvas.LineTo(static_cast<int>(line.to.u), static_cast<int>(line.to.v));
        }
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

void drawPicture(TCanvas& canvas, Zobraz& model, const std::optional<WholeLine>& redLine,
                 const std::optional<decltype(Zobraz::points)>& target) {
    paintWholeBackground(canvas);
    drawBeneath(canvas, shadowLines(model, target, targetColor));
    drawModel(canvas, model, redLine);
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

void drawScene(TCanvas& canvas, Scene& scene) {
    paintWholeBackground(canvas);
    drawBeneath(canvas, beneathLines(scene));
    drawModel(canvas, scene.model, scene.redLine);
}

std::vector<PictureLine> sceneLines(Scene& scene) {
    std::vector<PictureLine> lines = beneathLines(scene);
    const std::vector<PictureLine> shown = pictureLines(scene.model, scene.redLine);
    lines.insert(lines.end(), shown.begin(), shown.end());
    return lines;
}

} // namespace kv
