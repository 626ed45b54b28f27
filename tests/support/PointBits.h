// Points compared bit for bit, so that 0 and -0 count as different and a change in the last bit
// shows.
#pragma once

#include "geometry/Points.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <iterator>
#include <sstream>
#include <string>

inline bool sameBits(const kv::Point3D& a, const kv::Point3D& b) {
    const auto bits = [](float f) { return std::bit_cast<std::uint32_t>(f); };
    return bits(a.x) == bits(b.x) && bits(a.y) == bits(b.y) && bits(a.z) == bits(b.z);
}

// Equal sequences of points, bit for bit.
template <typename PointsA, typename PointsB> bool sameBits(const PointsA& a, const PointsB& b) {
    return std::equal(std::begin(a), std::end(a), std::begin(b), std::end(b),
                      [](const kv::Point3D& p, const kv::Point3D& q) { return sameBits(p, q); });
}

// "(x, y, z)" with every bit shown.
inline std::string describe(const kv::Point3D& p) {
    std::ostringstream out;
    out << std::hexfloat << '(' << p.x << ", " << p.y << ", " << p.z << ')';
    return out.str();
}
