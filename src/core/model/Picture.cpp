// The picture's lines in drawing order, the axis marker's among them, walked once for the pixels
// and for the lines of vector pictures.
#include "model/Picture_p.h"
#include "model/View.h"

#include <utility>

namespace kv {

namespace {

// The axis marker: three arms from one origin, fixed in the picture's lower left; the X arm in
// blue, the Z arm in green, the Y arm in red.
struct MarkerArm {
    WholePoint to;
    TColor color;
};
constexpr WholePoint markerOrigin{100, 150, 550};
constexpr MarkerArm markerArms[] = {
    {{50, 150, 550}, clBlue}, {{100, 150, 500}, clGreen}, {{100, 100, 550}, clRed}};
// A view's marker arm in pixels per unit of the designed arm, whatever the view's scale.
constexpr double viewMarkerScale = 0.6;

// Every line taken, in the order given.
class LineList final : public LineSink {
public:
    void beneath(const PictureLine& line) override { lines.push_back(line); }
    void segmentsIn(TColor) override {}
    void segment(const PictureLine& line) override { lines.push_back(line); }
    void single(const PictureLine& line) override { lines.push_back(line); }

    std::vector<PictureLine> lines;
};

// The designed projection, which keeps its working storage in the model, or a view's.
Point2D placeOf(Zobraz& model, const Point3D& p, const ViewProjection* view) {
    return view ? view->place(p) : model.project(p.x, p.y, p.z);
}

PictureLine lineThrough(Zobraz& model, WholePoint a, WholePoint b, TColor color,
                        const ViewProjection* view) {
    const auto f = [](WholePoint p) {
        return Point3D{static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z)};
    };
    return {placeOf(model, f(a), view), placeOf(model, f(b), view), color};
}

// A view's marker arm: the designed arm's direction on the view, from the view's corner.
PictureLine viewArm(const ViewProjection& view, const MarkerArm& arm) {
    const Eigen::Vector3d along(arm.to.x - markerOrigin.x, arm.to.y - markerOrigin.y,
                                arm.to.z - markerOrigin.z);
    const Eigen::Vector2d end =
        view.marker +
        viewMarkerScale * Eigen::Vector2d(view.right.dot(along), view.down.dot(along));
    const Point2D from{static_cast<float>(view.marker.x()), static_cast<float>(view.marker.y())};
    return {from, {static_cast<float>(end.x()), static_cast<float>(end.y())}, arm.color};
}

// Each endpoint projected into screenPoints just before its segment is handed on.
void traceSegments(Zobraz& model, TColor color, LineSink& sink, const ViewProjection* view) {
    sink.segmentsIn(color);
    for (int k = 0; k < model.segmentCount; ++k) {
        model.screenPoints[2 * k] = placeOf(model, model.points[2 * k], view);
        model.screenPoints[2 * k + 1] = placeOf(model, model.points[2 * k + 1], view);
        sink.segment({model.screenPoints[2 * k], model.screenPoints[2 * k + 1], color});
    }
}

void traceModel(Zobraz& model, const std::optional<WholeLine>& redLine, LineSink& sink,
                const ViewProjection* view) {
    if (redLine)
        sink.single(lineThrough(model, redLine->a, redLine->b, clRed, view));
    traceSegments(model, clBlack, sink, view);
    for (const MarkerArm& arm : markerArms)
        sink.single(view ? viewArm(*view, arm)
                         : lineThrough(model, markerOrigin, arm.to, arm.color, nullptr));
}

// Other points' segments in color, projected as the scene's model projects its own.
std::vector<PictureLine> shadowLines(const Zobraz& model,
                                     const std::optional<decltype(Zobraz::points)>& points,
                                     TColor color, const ViewProjection* view) {
    if (!points)
        return {};
    Zobraz shadow = model;
    shadow.points = *points;
    LineList list;
    traceSegments(shadow, color, list, view);
    return list.lines;
}

// The outline's segments, the target's, then the ghost's: all lie beneath the model. All are
// projected before any is handed on, so that a projection that overflows leaves nothing beneath
// drawn.
std::vector<PictureLine> beneathLines(const Scene& scene, const ViewProjection* view) {
    std::vector<PictureLine> lines;
    const std::pair<const std::optional<decltype(Zobraz::points)>*, TColor> layers[] = {
        {&scene.outline, outlineColor}, {&scene.target, targetColor}, {&scene.ghost, clGray}};
    for (const auto& [points, color] : layers) {
        const std::vector<PictureLine> more = shadowLines(scene.model, *points, color, view);
        lines.insert(lines.end(), more.begin(), more.end());
    }
    return lines;
}

} // namespace

PictureLine projectedLine(Zobraz& model, WholePoint a, WholePoint b, TColor color) {
    return lineThrough(model, a, b, color, nullptr);
}

void traceModel(Zobraz& model, const std::optional<WholeLine>& redLine, LineSink& sink) {
    traceModel(model, redLine, sink, nullptr);
}

void traceScene(Scene& scene, LineSink& sink, const ViewProjection* view) {
    for (const PictureLine& line : beneathLines(scene, view))
        sink.beneath(line);
    traceModel(scene.model, scene.redLine, sink, view);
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

std::vector<PictureLine> sceneLines(Scene& scene, const ViewProjection& view) {
    LineList list;
    traceScene(scene, list, &view);
    return list.lines;
}

} // namespace kv
