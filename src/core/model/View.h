// Views of the scene beside the designed picture: the orthographic Front, Top and Side views, a
// view the learner turns, each fitted to what the scene shows, and the point numbers' places.
#pragma once

#include "geometry/Points.h"
#include "model/ModelHistory.h"

#include <Eigen/Core>
#include <array>
#include <optional>
#include <vector>

namespace kv {

struct Scene;

enum class ViewKind { Designed, Front, Top, Side };

// A parallel projection onto a view's picture: p lands at
// at + scale * (right . (p - centre), down . (p - centre)), v growing downward.
struct ViewProjection {
    Eigen::Vector3d right;
    Eigen::Vector3d down;
    Eigen::Vector3d centre = Eigen::Vector3d::Zero();
    double scale = 1;
    Eigen::Vector2d at = Eigen::Vector2d::Zero();
    // Where the view's axis marker starts: its lower left corner once fitted.
    Eigen::Vector2d marker = Eigen::Vector2d::Zero();

    Point2D place(const Point3D& p) const;
    // The direction the view looks along, of unit length.
    Eigen::Vector3d lineOfSight() const;
};

// The axes of a view, unscaled: the designed picture's coefficients for Designed; for the others
// one model unit a picture unit.
ViewProjection axesOf(ViewKind kind);
// The designed axes turned by turn: at identity the designed projection.
ViewProjection turnedAxes(const Eigen::Matrix3d& turn);
// turn, turned further by yaw about z (straight down on the designed picture) and by pitch
// about the view's own horizontal line, both in degrees.
Eigen::Matrix3d turnedBy(const Eigen::Matrix3d& turn, double yaw, double pitch);

// Every point the views must show: the endpoints of the model, the target, the ghost, the start
// pose's outline and the red line.
std::vector<Eigen::Vector3d> pointsShown(const Scene& scene);

// A view's picture: its size and the margin kept free at every edge, in pixels.
struct ViewArea {
    int width = 0;
    int height = 0;
    int margin = 0;
};

// The largest scale at which points fit area under axes, and the centre of their extent.
double fittingScale(const ViewProjection& axes, const std::vector<Eigen::Vector3d>& points,
                    const ViewArea& area);
// axes at scale, the points' extent centred in area.
ViewProjection placed(ViewProjection axes, const std::vector<Eigen::Vector3d>& points, double scale,
                      const ViewArea& area);
// Front, Top and Side at the one scale at which all three fit: lengths compare between them.
std::vector<ViewProjection> fixedViews(const std::vector<Eigen::Vector3d>& points,
                                       const ViewArea& area);
// The same on areas of their own, Front's, Top's and Side's.
std::vector<ViewProjection> fixedViews(const std::vector<Eigen::Vector3d>& points,
                                       const std::array<ViewArea, 3>& areas);
// The turned view at a scale at which every turn fits, the points' centre at the picture's
// centre: turning keeps the centre and the size.
ViewProjection turnedView(const Eigen::Matrix3d& turn, const std::vector<Eigen::Vector3d>& points,
                          const ViewArea& area);

// The start pose: the model as opened, the task's start among them, while the history holds
// the opening.
std::optional<ModelHistory::Points> startPose(const ModelHistory& history);

// The points that lie in one place on a view, numbered from 1 as the Coordinates tab counts them.
struct PointLabel {
    Point2D at;
    std::vector<int> numbers;
};
// The model's points in use, those in one place in the model sharing a label.
std::vector<PointLabel> pointLabels(const Scene& scene, const ViewProjection& view);

} // namespace kv
