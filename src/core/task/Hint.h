// The hint: the affine map from the model's points to the target's, fitted by least squares and
// read as one of the program's own steps, and the hint in the learner's words.
#pragma once

#include "task/Task.h"

#include <Eigen/Core>
#include <string>

namespace kv {

// The step still missing from current to target; for a goal matrix or point, the first step of
// the sequence asked about.
struct Hint {
    // The least-squares affine map over the 24 points, matched by number (exact where the map
    // is affine); where current's points do not span space, the map nearest the identity.
    Eigen::Matrix4d map = Eigen::Matrix4d::Identity();
    // A translation (dx, dy, dz); a rotation about a line (the angle in degrees, then the line's
    // ends A and B: A the axis point nearest current's centre, B 100 units or so along the axis,
    // whole where the axis allows); a scaling about a centre; or a Matrix step with the map's
    // top three rows. Values as exact as they come, in double: the panels take whole numbers
    // and whole degrees, so a learner may need to round.
    Step step;
    // Nothing is missing: current lies on target as segments, within tolerance.
    bool none = false;
    // Whether the map carries every point of current within tolerance of its target point; not,
    // where no affine map can (current collapsed to fewer dimensions than target): then only Undo
    // helps, and step is the map nearest to it.
    bool reaches = true;
    // The hint gives the first step of the task's own sequence as its matrix (goal matrix or
    // point), not a step missing toward a target.
    bool firstStep = false;
};
Hint hintToward(const ModelHistory::Points& current, const ModelHistory::Points& target,
                double tolerance = defaultTolerance);
// The hint a task gives from current: toward its target for a goal pose, else its first step.
Hint taskHint(const Task& task, const ModelHistory::Points& current);
// The hint in the learner's words, e.g. "Missing: Posúvanie (10, 0, -5)", the map to type, or
// the first step's matrix in lines of four; in the language of the run.
std::string hintText(const Hint& hint);
// The same numbered as the learner asked for it: "Hint 2. Missing: ...".
std::string numberedHintText(const Hint& hint, int number);

} // namespace kv
