// What the designed picture cannot show: a model that lies on the target in the picture but apart
// from it in space, along the picture's line of sight, and the fixed view that shows the gap.
#pragma once

#include "model/ModelHistory.h"
#include "model/View.h"

#include <string>

namespace kv {

struct DepthMiss {
    // How far the model lies behind the target along the line of sight (less than 0: in front).
    double behind = 0;
    // The first of Top, Front and Side (each square to two axes: Top without z, Front without x,
    // Side without y) in which the gap is wider than the tolerance.
    ViewKind view = ViewKind::Top;
};

// The direction the designed picture looks along, into the screen, of length 1: the points on a
// line along it share one place in the picture.
Point3D lineOfSight();

// Each point where the designed picture puts it, as a point of the plane z = 0, so that
// segments compare as the picture shows them.
ModelHistory::Points pictured(const ModelHistory::Points& points);

// How far current lies from target along the line of sight, for a current the picture shows on
// target: their centres' gap, which the picture shows as none.
DepthMiss depthMiss(const ModelHistory::Points& current, const ModelHistory::Points& target,
                    double tolerance);

// "In the picture the model lies on the target, but 289 behind it along the line of sight; the
// Top view shows it."
std::string depthMissText(const DepthMiss& miss);

} // namespace kv
