// The views' projections, their fit to the scene and the point numbers' places.
#include "model/View.h"

#include "model/Picture.h"

#include <Eigen/Geometry>
#include <algorithm>
#include <cmath>
#include <limits>

namespace kv {

namespace {

using Eigen::Vector2d;
using Eigen::Vector3d;

// Used to turn the degrees turnedBy takes into radians.
constexpr double pi = 3.141592653589793;
// How far from the lower left corner the marker's origin lies, in pixels.
constexpr double markerInset = 36;

// Each float coordinate widens exactly to double.
Vector3d vectorOf(const Point3D& p) {
    return {p.x, p.y, p.z};
}

// Only the first count points are in use; the rest of the array is ignored.
void addPoints(std::vector<Vector3d>& points, const ModelHistory::Points& from, int count) {
    for (int i = 0; i < count; ++i)
        points.push_back(vectorOf(from[i]));
}

// The points' extent on the view's two axes, unscaled: the least and the most of each.
struct Extent {
    // least starts at +infinity and most at -infinity, so the first point sets both; with no
    // points the size comes out at -infinity, which roomFor treats as flat.
    Vector2d least{std::numeric_limits<double>::infinity(),
                   std::numeric_limits<double>::infinity()};
    Vector2d most = -least;
};

Extent extentOf(const ViewProjection& axes, const std::vector<Vector3d>& points) {
    Extent extent;
    for (const Vector3d& p : points) {
        // The point's unscaled place on the view: u along right, v along down.
        const Vector2d at(axes.right.dot(p), axes.down.dot(p));
        extent.least = extent.least.cwiseMin(at);
        extent.most = extent.most.cwiseMax(at);
    }
    return extent;
}

// The middle of the points' box in the model.
Vector3d middleOf(const std::vector<Vector3d>& points) {
    // With no points the middle is the origin.
    if (points.empty())
        return Vector3d::Zero();
    Vector3d least = points.front();
    Vector3d most = points.front();
    for (const Vector3d& p : points) {
        least = least.cwiseMin(p);
        most = most.cwiseMax(p);
    }
    // A box from x = -2 to x = 6 has its middle at x = 2.
    return (least + most) / 2;
}

// The room for a length of one unit along an axis: a flat extent takes any scale.
double roomFor(double length, int room) {
    // Room 400 for a length of 200 gives 2 pixels a unit; a length of zero, or no points, gives
    // infinity, so the other axis decides.
    return length > 0 ? room / length : std::numeric_limits<double>::infinity();
}

void placeMarker(ViewProjection& view, const ViewArea& area) {
    // The marker is inset from the left edge and from the bottom edge; since v grows downward, the
    // bottom is height minus the inset.
    view.marker = {markerInset, area.height - markerInset};
}

} // namespace

Point2D ViewProjection::place(const Point3D& p) const {
    // Points are placed relative to centre, so the centre lands exactly at at.
    const Vector3d q = vectorOf(p) - centre;
    return {static_cast<float>(at.x() + scale * right.dot(q)),
            static_cast<float>(at.y() + scale * down.dot(q))};
}

Vector3d ViewProjection::lineOfSight() const {
    // For Front, right (0, 1, 0) crossed with down (0, 0, 1) gives (1, 0, 0).
    return right.cross(down).normalized();
}

// Front, Top and Side use unit rows of ±1; the designed rows are float literals widened to double,
// so each keeps its float rounding.
ViewProjection axesOf(ViewKind kind) {
    switch (kind) {
    case ViewKind::Front:
        return {{0, 1, 0}, {0, 0, 1}};
    case ViewKind::Top:
        return {{0, 1, 0}, {-1, 0, 0}};
    case ViewKind::Side:
        return {{-1, 0, 0}, {0, 0, 1}};
    case ViewKind::Designed:
        break;
    }
    // The single-precision coefficients the designed projection multiplies by.
    return {{-0.8f, 0.87f, 0}, {-0.5f, -0.5f, 1.0f}};
}

ViewProjection turnedAxes(const Eigen::Matrix3d& turn) {
    ViewProjection axes = axesOf(ViewKind::Designed);
    axes.right = turn * axes.right;
    axes.down = turn * axes.down;
    return axes;
}

Eigen::Matrix3d turnedBy(const Eigen::Matrix3d& turn, double yaw, double pitch) {
    // The yaw acts first, about Z; the pitch axis is taken from the yawed view, so the pitch tilts
    // about the picture's horizontal as it stands after the yaw.
    const Eigen::Matrix3d yawed = Eigen::AngleAxisd(yaw * pi / 180, Vector3d::UnitZ()) * turn;
    const Vector3d across = turnedAxes(yawed).right.normalized();
    return Eigen::AngleAxisd(pitch * pi / 180, across) * yawed;
}

std::vector<Vector3d> pointsShown(const Scene& scene) {
    std::vector<Vector3d> points;
    // The target, ghost and outline contribute as many points as the model, two for each of its
    // segments.
    const int count = 2 * scene.model.segmentCount;
    addPoints(points, scene.model.points, count);
    for (const auto* other : {&scene.target, &scene.ghost, &scene.outline})
        if (*other)
            addPoints(points, **other, count);
    if (scene.redLine)
        for (const WholePoint& end : {scene.redLine->a, scene.redLine->b})
            points.emplace_back(end.x, end.y, end.z);
    return points;
}

double fittingScale(const ViewProjection& axes, const std::vector<Vector3d>& points,
                    const ViewArea& area) {
    const Extent extent = extentOf(axes, points);
    const Vector2d size = extent.most - extent.least;
    const double scale = std::min(roomFor(size.x(), area.width - 2 * area.margin),
                                  roomFor(size.y(), area.height - 2 * area.margin));
    // No points, one point, or a flat extent on both axes gives an infinite scale, which falls
    // back to 1.
    return std::isfinite(scale) ? scale : 1;
}

ViewProjection placed(ViewProjection axes, const std::vector<Vector3d>& points, double scale,
                      const ViewArea& area) {
    axes.centre = middleOf(points);
    axes.scale = scale;
    const Vector2d centred(axes.right.dot(axes.centre), axes.down.dot(axes.centre));
    const Extent extent = extentOf(axes, points);
    const Vector2d middle = points.empty() ? centred : Vector2d((extent.least + extent.most) / 2);
    // A point that projects to the extent's middle lands at at + scale * (middle - centred), which
    // is the area's centre: in a 600 by 400 area, (300, 200).
    axes.at = Vector2d(area.width / 2.0, area.height / 2.0) - scale * (middle - centred);
    placeMarker(axes, area);
    return axes;
}

std::vector<ViewProjection> fixedViews(const std::vector<Vector3d>& points, const ViewArea& area) {
    return fixedViews(points, {area, area, area});
}

std::vector<ViewProjection> fixedViews(const std::vector<Vector3d>& points,
                                       const std::array<ViewArea, 3>& areas) {
    const ViewKind kinds[] = {ViewKind::Front, ViewKind::Top, ViewKind::Side};
    double scale = std::numeric_limits<double>::infinity();
    // All three views share the smallest fitting scale, so one model length draws the same on
    // each; the placing waits until that scale is known.
    for (int i = 0; i < 3; ++i)
        scale = std::min(scale, fittingScale(axesOf(kinds[i]), points, areas[i]));
    std::vector<ViewProjection> views;
    for (int i = 0; i < 3; ++i)
        views.push_back(placed(axesOf(kinds[i]), points, scale, areas[i]));
    return views;
}

ViewProjection turnedView(const Eigen::Matrix3d& turn, const std::vector<Vector3d>& points,
                          const ViewArea& area) {
    ViewProjection view = turnedAxes(turn);
    view.centre = middleOf(points);
    double radius = 0;
    for (const Vector3d& p : points)
        radius = std::max(radius, (p - view.centre).norm());
    // A turn keeps the rows' lengths, so a sphere about the centre fits every turn.
    const double scale =
        std::min(roomFor(radius * view.right.norm(), area.width / 2 - area.margin),
                 roomFor(radius * view.down.norm(), area.height / 2 - area.margin));
    view.scale = std::isfinite(scale) ? scale : 1;
    view.at = {area.width / 2.0, area.height / 2.0};
    placeMarker(view, area);
    return view;
}

std::optional<ModelHistory::Points> startPose(const ModelHistory& history) {
    // The search runs from the newest done entry back, so an undone opening is passed over and the
    // most recent done opening is used.
    for (std::size_t i = history.doneCount(); i > 0; --i) {
        const ModelHistory::Entry& entry = history.entries()[i - 1];
        if (entry.step.kind == StepKind::Open)
            return entry.after.points;
    }
    return std::nullopt;
}

std::vector<PointLabel> pointLabels(const Scene& scene, const ViewProjection& view) {
    std::vector<PointLabel> labels;
    std::vector<Point3D> places;
    for (int i = 0; i < 2 * scene.model.segmentCount; ++i) {
        const Point3D& p = scene.model.points[i];
        // Points share a label only when all three float coordinates are exactly equal.
        const auto same = std::find_if(places.begin(), places.end(), [&](const Point3D& q) {
            return q.x == p.x && q.y == p.y && q.z == p.z;
        });
        if (same != places.end()) {
            // labels and places grow together, so a place's index is its label's index: if points
            // 2 and 3 coincide, one label holds {2, 3}.
            labels[same - places.begin()].numbers.push_back(i + 1);
            continue;
        }
        places.push_back(p);
        labels.push_back({view.place(p), {i + 1}});
    }
    return labels;
}

} // namespace kv
