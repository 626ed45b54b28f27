// The verdicts on a learner's work: the pose as segments against the target, the typed matrix
// entry by entry, the typed point, a saved answer as the batch check reads it; and their words.
#pragma once

#include "task/Depth.h"
#include "task/Task.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kv {

// goal pose: the current points against the target as segments.
struct StepBreach {
    // From 1, counting the learner's steps since the task opened (File > Open left out).
    std::size_t number;
    StepKind kind;
};
struct PoseVerdict {
    enum class Kind { NotTried, Solved, Missed };
    Kind kind = Kind::NotTried;
    // Of the 12 target segments, how many have a model segment within the tolerance (ends in
    // either order).
    int segmentsOnTarget = 0;
    // The largest distance from a target endpoint to the model endpoint matched with it, each
    // target segment taking its nearest model segment.
    double farthest = 0;
    // The learner's steps (File > Open left out) and the teacher's (0: a target task that does
    // not say).
    std::size_t steps = 0;
    std::size_t teacherSteps = 0;
    // The steps of a kind the task does not allow, and whether there are more than it allows.
    std::vector<StepBreach> notAllowed;
    bool tooManySteps = false;
    // The task's limit, for the result's text.
    std::optional<int> atMost;
    // Missed where the designed picture shows the model on the target.
    std::optional<DepthMiss> depth;
};
// current: the model's points now; learnerSteps: the steps done since the task opened.
PoseVerdict checkPose(const Task& task, const ModelHistory::Points& current,
                      std::span<const Step> learnerSteps);
// On the target and within the limits.
bool isSolved(const PoseVerdict& verdict);
// How many segments of current lie on target within tolerance, and the farthest point.
struct SegmentMatch {
    int onTarget = 0;
    double farthest = 0;
};
SegmentMatch matchSegments(const ModelHistory::Points& current, const ModelHistory::Points& target,
                           double tolerance);

// goal matrix: each of the 16 entries, row by row, right within 0.001 of the exact value
// (relative to its size above 1).
struct MatrixVerdict {
    std::array<bool, 16> right{};
    int rightCount = 0;
};
MatrixVerdict checkMatrix(const Task& task, const std::array<double, 16>& typed);

// goal point: right within the tolerance, or how far.
struct PointVerdict {
    bool right = false;
    double distance = 0;
};
PointVerdict checkPoint(const Task& task, Point3D typed);

// The one-line results, as the window and the batch check show them; numbers in the user's
// decimal separator.
std::string poseVerdictText(const PoseVerdict& verdict);
std::string matrixVerdictText(const MatrixVerdict& verdict);
std::string pointVerdictText(const PointVerdict& verdict);

// A saved answer checked against the task, as the batch check reports it: a steps file replayed
// from the start points through the commands (goal pose), or the numbers of the typed matrix or
// point.
struct AnswerVerdict {
    bool solved = false;
    // The answer could not be read or its steps not done: result says where and why.
    bool refused = false;
    // The verdict's text, or "refused: line N: what".
    std::string result;
    // goal pose: the learner's steps.
    std::optional<std::size_t> steps;
    // The hints its header records, when it has one.
    std::optional<int> hints;
};
AnswerVerdict checkAnswerText(const Task& task, std::string_view text);

// A check in the window: the verdict on the work, the typed answer read as the window's fields
// read a number. An entry that is no number is wrong; a typed point with a coordinate that is no
// number is not checked further.
struct UnreadCoordinate {
    // 0, 1 or 2: x, y or z.
    int coordinate = 0;
};
struct TaskVerdict {
    bool solved = false;
    std::variant<PoseVerdict, MatrixVerdict, PointVerdict, UnreadCoordinate> of;
    // The hints used when the check was made.
    int hintsUsed = 0;
};
// goal matrix: the 16 typed entries, row by row, each as typed.
MatrixVerdict checkTypedMatrix(const Task& task, std::span<const std::string> typed);
// goal point: the typed x, y and z.
std::variant<PointVerdict, UnreadCoordinate> checkTypedPoint(const Task& task,
                                                             std::span<const std::string> typed);
// The verdict's words and the hints used, e.g. "Solved in 2 steps. 1 hint used."; the wrong
// entries of a matrix are said to be marked.
std::string verdictText(const TaskVerdict& verdict);

} // namespace kv
