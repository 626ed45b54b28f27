// The product of a run of steps and the drift of the single-precision points from it.
#include "model/Composite.h"

#include <algorithm>
#include <cmath>

namespace kv {

namespace {

// A difference of twelve orders of magnitude below the coordinate is the double arithmetic's own
// rounding, not the points': it counts as none.
double difference(double exact, float program) {
    const double apart = std::fabs(exact - program);
    return apart <= 1e-12 * std::max(1.0, std::fabs(exact)) ? 0 : apart;
}

} // namespace

double largestDifference(const Eigen::Matrix4d& m, const ModelHistory::Points& from,
                         const ModelHistory::Points& to, int pointCount) {
    double largest = 0;
    for (int i = 0; i < pointCount; ++i) {
        const Eigen::Vector3d exact = applied(m, from[i]);
        largest = std::max({largest, difference(exact.x(), to[i].x), difference(exact.y(), to[i].y),
                            difference(exact.z(), to[i].z)});
    }
    return largest;
}

Composite compositeUpTo(const std::deque<ModelHistory::Entry>& entries, std::size_t last) {
    std::size_t first = last + 1;
    while (first > 0 && entries[first - 1].step.kind != StepKind::Open)
        --first;
    const bool fromOpen = first > 0;
    Eigen::Matrix4d product = Eigen::Matrix4d::Identity();
    for (std::size_t i = first; i <= last; ++i)
        product = stepMatrix(entries[i].step) * product;
    const ModelHistory::Points& start =
        fromOpen ? entries[first - 1].after.points : entries[0].before.points;
    return {first, last, product,
            largestDifference(product, start, entries[last].after.points,
                              2 * Zobraz::SEGMENTS_PER_MODEL)};
}

} // namespace kv
