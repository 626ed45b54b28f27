// Does the order of two steps matter: both products, and the model had the two been done the
// other way round.
#pragma once

#include "model/ModelHistory.h"
#include "model/Picture.h"

#include <Eigen/Core>
#include <vector>

namespace kv {

struct OrderComparison {
    // M2 M1: first, then second, as they were done.
    Eigen::Matrix4d done;
    // M1 M2: second, then first.
    Eigen::Matrix4d swapped;
    // Whether every entry of the two reads the same as shown for reading.
    bool equalAsShown;
};

OrderComparison compareOrder(const Step& first, const Step& second);

// The points from before with second done first and then first, through their commands; a step
// that cannot be done raises as its command does.
ModelHistory::Points swappedPoints(const Zobraz& model, const ModelHistory::Points& before,
                                   const Step& first, const Step& second);

// Whether the other order's picture lies within a pixel of the done one's: each projected
// endpoint of the model's lines less than a pixel from its place in the done order, so that the
// grey model cannot be told from the black one.
bool differsByLessThanAPixel(const Zobraz& model, const ModelHistory::Points& other,
                             const ModelHistory::Points& done);

} // namespace kv
