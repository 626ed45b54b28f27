// The depth the designed picture hides: the model and the target compared once as the picture
// projects them and once in space.
#include "task/Depth.h"

#include "model/StepText.h"
#include "model/Zobraz.h"
#include "platform/Translation.h"

#include <array>
#include <cmath>

namespace kv {

namespace {

using Points = ModelHistory::Points;

// The designed projection's two rows: u = -0.8x + 0.87y, v = -0.5x - 0.5y + z.
constexpr std::array<double, 3> uRow{-0.8, 0.87, 0};
constexpr std::array<double, 3> vRow{-0.5, -0.5, 1};

double dot(const std::array<double, 3>& row, Point3D p) {
    return row[0] * p.x + row[1] * p.y + row[2] * p.z;
}

// The centre of the model's points, the unused places of the store left out.
Point3D centroid(const Points& points) {
    double x = 0, y = 0, z = 0;
    for (int i = 0; i < Zobraz::POINTS_PER_MODEL; ++i) {
        x += points[i].x;
        y += points[i].y;
        z += points[i].z;
    }
    const double n = Zobraz::POINTS_PER_MODEL;
    return {static_cast<float>(x / n), static_cast<float>(y / n), static_cast<float>(z / n)};
}

// How wide a gap looks in a fixed view: the length of the two coordinates it draws.
double shownIn(ViewKind view, double dx, double dy, double dz) {
    switch (view) {
    case ViewKind::Front:
        return std::hypot(dy, dz);
    case ViewKind::Top:
        return std::hypot(dx, dy);
    case ViewKind::Side:
        return std::hypot(dx, dz);
    case ViewKind::Designed:
        // The gap runs along the designed picture's line of sight.
        break;
    }
    return 0;
}

std::string viewName(ViewKind view) {
    switch (view) {
    case ViewKind::Front:
        return translate("Views", "Front");
    case ViewKind::Top:
        return translate("Views", "Top");
    case ViewKind::Side:
        return translate("Views", "Side");
    case ViewKind::Designed:
        break;
    }
    return {};
}

} // namespace

Point3D lineOfSight() {
    // The cross product of the two rows: the one direction both rows send to 0, turned so that
    // (u, v, it) is right-handed, as the screen's right, down and into the screen are.
    const double x = uRow[1] * vRow[2] - uRow[2] * vRow[1];
    const double y = uRow[2] * vRow[0] - uRow[0] * vRow[2];
    const double z = uRow[0] * vRow[1] - uRow[1] * vRow[0];
    const double length = std::sqrt(x * x + y * y + z * z);
    return {static_cast<float>(x / length), static_cast<float>(y / length),
            static_cast<float>(z / length)};
}

Points pictured(const Points& points) {
    Points flat{};
    for (std::size_t i = 0; i < points.size(); ++i)
        flat[i] = {static_cast<float>(dot(uRow, points[i])),
                   static_cast<float>(dot(vRow, points[i])), 0};
    return flat;
}

DepthMiss depthMiss(const Points& current, const Points& target, double tolerance) {
    const Point3D from = centroid(target);
    const Point3D to = centroid(current);
    const double dx = double{to.x} - from.x, dy = double{to.y} - from.y, dz = double{to.z} - from.z;
    const Point3D sight = lineOfSight();
    DepthMiss miss;
    miss.behind = dx * sight.x + dy * sight.y + dz * sight.z;
    for (const ViewKind view : {ViewKind::Top, ViewKind::Front, ViewKind::Side}) {
        if (shownIn(view, dx, dy, dz) > tolerance) {
            miss.view = view;
            break;
        }
    }
    return miss;
}

std::string depthMissText(const DepthMiss& miss) {
    const std::string text =
        miss.behind >= 0
            ? translate("Task", "In the picture the model lies on the target, but %1 behind it "
                                "along the line of sight; the %2 view shows it.")
            : translate("Task", "In the picture the model lies on the target, but %1 in front of "
                                "it along the line of sight; the %2 view shows it.");
    return filled(text, {readableText(std::abs(miss.behind)), viewName(miss.view)});
}

} // namespace kv
