// The picture's lines in drawing order, the axis marker's among them, walked once for the pixels
// and for the lines of vector pictures.
#include "model/Picture_p.h"

namespace kv {

namespace {

// The axis marker: three arms from one origin, fixed in the picture's lower left; the X arm in
// blue, the Y arm in green, the Z arm in red.
struct MarkerArm {
    WholePoint to;
    TColor color;
};
constexpr WholePoint markerOrigin{100, 150, 550};
constexpr MarkerArm markerArms[] = {
    {{50, 150, 550}, clBlue}, {{100, 150, 500}, clGreen}, {{100, 100, 550}, clRed}};

// Every line taken, in the order given.
class LineList final : public LineSink {
public:
    void beneath(const PictureLine& line) override { lines.push_back(line); }
    void segmentsIn(TColor) override {}
    void segment(const PictureLine& line) override { lines.push_back(line); }
    void single(const PictureLine& line) override { lines.push_back(line); }

    std::vector<PictureLine> lines;
};

// Each endpoint projected into screenPoints just before its segment is handed on.
void traceSegments(Zobraz& model, TColor color, LineSink& sink) {
    sink.segmentsIn(color);
    for (int k = 0; k < model.segmentCount; ++k) {
        const Point3D& from = model.points[2 * k];
        const Point3D& to = model.points[2 * k + 1];
        model.screenPoints[2 * k] = model.project(from.x, from.y, from.z);
        model.screenPoints[2 * k + 1] = model.project(to.x, to.y, to.z);
        sink.segment({model.screenPoints[2 * k], model.screenPoints[2 * k + 1], color});
    }
}

// Other points' segments in color, projected as the scene's model projects its own.
std::vector<PictureLine> shadowLines(const Zobraz& model,
                                     const std::optional<decltype(Zobraz::points)>& points,
                                     TColor color) {
    if (!points)
        return {};
    Zobraz shadow = model;
    shadow.points = *points;
    LineList list;
    traceSegments(shadow, color, list);
    return list.lines;
}

// The target's segments, then the ghost's: both lie beneath the model. Both are projected before
// either is handed on, so that a projection that overflows leaves nothing beneath drawn.
std::vector<PictureLine> beneathLines(const Scene& scene) {
    std::vector<PictureLine> lines = shadowLines(scene.model, scene.target, targetColor);
    const std::vector<PictureLine> ghost = shadowLines(scene.model, scene.ghost, clGray);
    lines.insert(lines.end(), ghost.begin(), ghost.end());
    return lines;
}

} // namespace

PictureLine projectedLine(Zobraz& model, WholePoint a, WholePoint b, TColor color) {
    const auto f = [](int value) { return static_cast<float>(value); };
    return {model.project(f(a.x), f(a.y), f(a.z)), model.project(f(b.x), f(b.y), f(b.z)), color};
}

void traceModel(Zobraz& model, const std::optional<WholeLine>& redLine, LineSink& sink) {
    if (redLine)
        sink.single(projectedLine(model, redLine->a, redLine->b, clRed));
    traceSegments(model, clBlack, sink);
    for (const MarkerArm& arm : markerArms)
        sink.single(projectedLine(model, markerOrigin, arm.to, arm.color));
}

void traceScene(Scene& scene, LineSink& sink) {
    for (const PictureLine& line : beneathLines(scene))
        sink.beneath(line);
    traceModel(scene.model, scene.redLine, sink);
}

std::optional<WholeLine> redLineOf(const Step& step) {
    if (step.kind != StepKind::RotateLine)
        return std::nullopt;
    return lineOf(step);
}

std::vector<PictureLine> pictureLines(Zobraz& model, const std::optional<WholeLine>& redLine) {
    LineList list;
    traceModel(model, redLine, list);
    return list.lines;
}

std::vector<PictureLine> sceneLines(Scene& scene) {
    LineList list;
    traceScene(scene, list);
    return list.lines;
}

} // namespace kv
