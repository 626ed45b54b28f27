// The Eigen names the steps' arithmetic is written in, for the core's own sources.
#pragma once

#include <Eigen/Geometry>

namespace kv {

using Eigen::Affine3d;
using Eigen::AngleAxisd;
using Eigen::Matrix4d;
using Eigen::Translation3d;
using Eigen::Vector3d;

} // namespace kv
