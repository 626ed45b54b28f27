// The two orders of a pair of steps, compared as matrices and as points.
#include "model/OrderComparison.h"

#include "model/StepText.h"
#include "model/StepsFile.h"
#include "platform/Lines.h"

namespace {

// Throws away every traced line, so replaying a step for the comparison writes nothing.
class NoTrace : public TStrings {
public:
    void Add(const std::string&) override {}
};

// Matrices are compared through their shown text, so differences below the shown precision count
// as equal.
bool equalAsShown(const Eigen::Matrix4d& a, const Eigen::Matrix4d& b) {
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
    return {m2 * m1, m1 * m2, equalAsShown(m2 * m1, m1 * m2)};
}

// A copy is changed so that the lesson's own model stays as it is; the second step is replayed
// before the first.
ModelHistory::Points swappedPoints(const Zobraz& model, const ModelHistory::Points& before,
                                   const Step& first, const Step& second) {
    Zobraz other = model;
    other.points = before;
    NoTrace trace;
    replayStep(other, second, trace);
    replayStep(other, first, trace);
    return other.points;
}
