// The composite of the done steps since the model was loaded, and how far the program's points
// have drifted from it by the single rounding each step adds.
#pragma once

#include "model/ModelHistory.h"

#include <Eigen/Core>
#include <cstddef>

namespace kv {

struct Composite {
    // The steps multiplied, [first, last]: M = M_last ... M_first, the first to act rightmost.
    // Empty (first > last) when the step is the File > Open itself.
    std::size_t first;
    std::size_t last;
    Eigen::Matrix4d matrix;
    // The largest coordinate difference between the points after step last and the composite
    // applied in double to the points it started from; a difference within the double
    // arithmetic's own rounding counts as none.
    double largestDifference;
};

// The composite up to the step at index last of entries, from the File > Open before it (or the
// oldest step kept).
Composite compositeUpTo(const std::deque<ModelHistory::Entry>& entries, std::size_t last);

// The points moved by m, each coordinate's largest difference from the points given.
double largestDifference(const Eigen::Matrix4d& m, const ModelHistory::Points& from,
                         const ModelHistory::Points& to, int pointCount);

} // namespace kv
