// The distance between two points, worked out in double precision.
#pragma once

#include "geometry/Points.h"

#include <cmath>

inline double distance(kv::Point3D a, kv::Point3D b) {
    return std::hypot(double(a.x) - b.x, double(a.y) - b.y, double(a.z) - b.z);
}
