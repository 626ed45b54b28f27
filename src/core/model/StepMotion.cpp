// The frames of a step: each kind's parameters scaled by t, as an Eigen affine map.
#include "model/StepMotion.h"

#include "model/EigenNames.h"

#include <numbers>

namespace kv {

namespace {

// Converts a frame's angle, already scaled by t, from degrees to the radians AngleAxisd takes.
double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

Vector3d vectorAt(const Step& step, int first) {
    return {step.values[first], step.values[first + 1], step.values[first + 2]};
}

// Read right to left: moves c to the origin, applies map, then moves back, so c itself stays put.
// For example, scaling by 2 about c = (10, 0, 0) sends (11, 0, 0) to (1, 0, 0), then (2, 0, 0),
// then (12, 0, 0).
Affine3d aboutCentre(const Vector3d& c, const Affine3d& map) {
    return Translation3d(c) * map * Translation3d(-c);
}

// Each angle is scaled by t before its turn is built. In the product the X turn reaches a point
// first, then Y, then Z, the same order as rotateFactors' R_z R_y R_x chain.
Affine3d scaledTurns(const Step& step, double t) {
    const Vector3d angle = t * vectorAt(step, 0);
    return Affine3d(AngleAxisd(radians(angle.z()), Vector3d::UnitZ()) *
                    AngleAxisd(radians(angle.y()), Vector3d::UnitY()) *
                    AngleAxisd(radians(angle.x()), Vector3d::UnitX()));
}

} // namespace

Matrix4d frameMatrix(const Step& step, double t) {
    switch (step.kind) {
    case StepKind::Open:
        return Matrix4d::Identity();
    case StepKind::Translate:
        return Affine3d(Translation3d(t * vectorAt(step, 0))).matrix();
    case StepKind::Scale: {
        // Each factor moves linearly from 1 toward its target: s = 3 at t = 0.5 gives 1 + 0.5 * 2
        // = 2.
        const Vector3d factors = Vector3d::Ones() + t * (vectorAt(step, 0) - Vector3d::Ones());
        return aboutCentre(vectorAt(step, 3), Affine3d(Eigen::Scaling(factors))).matrix();
    }
    case StepKind::Rotate:
        return aboutCentre(vectorAt(step, 3), scaledTurns(step, t)).matrix();
    case StepKind::RotateLine: {
        // A line through two equal points turns nothing: its command refuses any other angle.
        const Vector3d a = vectorAt(step, 1);
        const Vector3d d = vectorAt(step, 4) - a;
        // Checks for an exactly zero direction, because normalizing a zero vector has no direction
        // to give.
        if (d.isZero(0))
            return Matrix4d::Identity();
        const AngleAxisd turn(radians(t * step.values[0]), d.normalized());
        return aboutCentre(a, Affine3d(turn)).matrix();
    }
    case StepKind::Matrix:
        return (1 - t) * Matrix4d::Identity() + t * stepMatrix(step);
    }
    return Matrix4d::Identity();
}

ModelHistory::Points framePoints(const ModelHistory::Entry& entry, double t, int pointCount) {
    // The ends return stored points untouched, so a played step ends exactly where the history
    // says, with no double-to-float drift.
    if (t <= 0)
        return entry.before.points;
    if (t >= 1)
        return entry.after.points;
    const Matrix4d m = frameMatrix(entry.step, t);
    // Copied first, so entries from pointCount onward keep their before values.
    ModelHistory::Points frame = entry.before.points;
    for (int i = 0; i < pointCount; ++i) {
        // Computed in double and narrowed to float only when stored.
        const Vector3d p = applied(m, entry.before.points[i]);
        frame[i] = {static_cast<float>(p.x()), static_cast<float>(p.y()),
                    static_cast<float>(p.z())};
    }
    return frame;
}

} // namespace kv
