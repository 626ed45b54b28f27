// Routes to a target a learner can type: the steps of the kinds a task allows, each value fitting
// the panel's field it is typed into, that carry the model onto the target within the tolerance.
// The model is paired with the target by its segments, not by its points' numbers, so that a pose
// the model's own symmetry makes equal is the same pose.
#pragma once

#include "model/ModelHistory.h"
#include "model/Steps.h"

#include <Eigen/Core>
#include <optional>
#include <span>
#include <vector>

namespace kv {

// The panels' fields as they are laid out: Smer X/Y/Z take three characters, so a move from -99
// to 999; a factor and a rotation's angle take four.
inline constexpr int leastMove = -99;
inline constexpr int mostMove = 999;
inline constexpr int factorCharacters = 4;
inline constexpr int angleCharacters = 4;

// Whether every value of step fits the field of its panel it is typed into, as the text the
// program shows for it (the user's decimal separator).
bool fitsPanels(const Step& step);

// A move as the steps the Smer fields take: one, or where an offset lies beyond -99 ... 999, that
// offset shared out over as few moves as it needs while the others go in the first.
std::vector<Step> typeableMoves(WholePoint offset);

// The affine maps that carry current onto target as segments: every segment of current onto one of
// target's, ends in either order, each point within tolerance. One map a way the model's shape
// allows (a cube has 48); none where current is no affine image of the target's shape (a model
// collapsed by a scaling by 0) or holds no four points that span space.
std::vector<Eigen::Matrix4d> segmentMaps(const ModelHistory::Points& current,
                                         const ModelHistory::Points& target, double tolerance);

// The route of fewest typeable steps of the allowed kinds (none: every kind but File > Open) that,
// done through the commands from current, leaves the model on target within tolerance; of equal
// routes the one of the simplest kinds, in the order translation, rotation about a line, rotation,
// scaling, matrix. None where no such route of at most four steps exists. An empty route: current
// lies on target already.
std::optional<std::vector<Step>> typeableRoute(const ModelHistory::Points& current,
                                               const ModelHistory::Points& target,
                                               std::span<const StepKind> allowed, double tolerance);

} // namespace kv
