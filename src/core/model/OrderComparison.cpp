// The two orders of a pair of steps, compared as matrices and as points.
#include "model/OrderComparison.h"

#include "model/StepText.h"
#include "model/StepsFile.h"
#include "platform/Lines.h"

#include <cmath>

namespace kv {

namespace {

// The model's own lines at these points, without the marker or a red line.
std::vector<PictureLine> modelLines(const Zobraz& model, const ModelHistory::Points& points) {
    // The model is copied so only the copy's points change. Its projection storage is written
    // while its lines are traced.
    Zobraz at = model;
    at.points = points;
    std::vector<PictureLine> lines = pictureLines(at, std::nullopt);
    // The red line and the blue, green and red marker arms go; only the black segments remain.
    std::erase_if(lines, [](const PictureLine& line) { return line.color != clBlack; });
    return lines;
}

bool nearer(const Point2D& a, const Point2D& b) {
    // A strict bound, so ends exactly one pixel apart count as apart; 0.5 and 1.4 are near.
    return std::abs(a.u - b.u) < 1 && std::abs(a.v - b.v) < 1;
}

bool equalAsShown(const Eigen::Matrix4d& a, const Eigen::Matrix4d& b) {
    // Entries are compared as shown, so products that differ only below the shown precision count
    // as equal.
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            if (readableEntry(a, row, column) != readableEntry(b, row, column))
                return false;
    return true;
}

} // namespace

OrderComparison compareOrder(const Step& first, const Step& second) {
    const Eigen::Matrix4d m1 = stepMatrix(first);
    const Eigen::Matrix4d m2 = stepMatrix(second);
    // The rightmost acts first, so m2 * m1 is the order they were done in.
    return {m2 * m1, m1 * m2, equalAsShown(m2 * m1, m1 * m2)};
}

ModelHistory::Points swappedPoints(const Zobraz& model, const ModelHistory::Points& before,
                                   const Step& first, const Step& second) {
    Zobraz other = model;
    other.points = before;
    NoTrace trace;
    // Second replayed before first, the reverse of how they were done.
    replayStep(other, second, trace);
    replayStep(other, first, trace);
    return other.points;
}

bool differsByLessThanAPixel(const Zobraz& model, const ModelHistory::Points& other,
                             const ModelHistory::Points& done) {
    const std::vector<PictureLine> a = modelLines(model, other);
    const std::vector<PictureLine> b = modelLines(model, done);
    // Pictures with different numbers of lines cannot lie within a pixel.
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!nearer(a[i].from, b[i].from) || !nearer(a[i].to, b[i].to))
            return false;
    return true;
}

} // namespace kv
