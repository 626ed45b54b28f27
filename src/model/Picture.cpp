// The picture drawn whole, and its lines listed for vector pictures.
#include "model/Picture.h"

#include "platform/Canvas.h"
#include "platform/FloatRules.h"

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

// The ghost's segments in grey: the model's own, the marker left out, since the scene's model
// draws it.
std::vector<PictureLine> ghostLines(const Scene& scene) {
    if (!scene.ghost)
        return {};
    Zobraz ghost = scene.model;
    ghost.points = *scene.ghost;
    std::vector<PictureLine> lines;
    for (PictureLine line : pictureLines(ghost, std::nullopt))
        if (line.color == clBlack) {
            line.color = clGray;
            lines.push_back(line);
        }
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
    paintWholeBackground(canvas);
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
    canvas.setPenColor(clGray);
    // A ghost segment beyond the whole pixels is left out: the ghost only hints.
    for (const PictureLine& line : ghostLines(scene))
        if (onWholePixels(line)) {
            canvas.MoveTo(static_cast<int>(line.from.u), static_cast<int>(line.from.v));
            canvas.LineTo(static_cast<int>(line.to.u), static_cast<int>(line.to.v));
        }
    drawModel(canvas, scene.model, scene.redLine);
}

std::vector<PictureLine> sceneLines(Scene& scene) {
    std::vector<PictureLine> lines = ghostLines(scene);
    const std::vector<PictureLine> shown = pictureLines(scene.model, scene.redLine);
    lines.insert(lines.end(), shown.begin(), shown.end());
    return lines;
}
