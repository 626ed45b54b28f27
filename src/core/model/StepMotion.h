// A step as motion: the model t of the way through a step, 0 <= t <= 1, for playing it frame by
// frame. Frames are computed in double from the points before the step and rounded to single.
#pragma once

#include "model/ModelHistory.h"

#include <Eigen/Core>

namespace kv {

// The step's own parameters scaled by t: offsets t d; factors 1 + t (s - 1); angles t alpha,
// t beta, t gamma about the centre; t phi about the line; a typed matrix as (1 - t) I + t M.
// At t = 1 it is the step's matrix (up to the double rounding), at t = 0 the identity.
Eigen::Matrix4d frameMatrix(const Step& step, double t);

// The points of frame t: exactly the points before the step at t <= 0 and exactly the points after
// it at t >= 1; in between the frame matrix applied to the points before, in the first pointCount
// entries.
ModelHistory::Points framePoints(const ModelHistory::Entry& entry, double t, int pointCount);

} // namespace kv
