// Tasks a learner solves and the program checks: the task file (.ktask), what it asks, the
// verdicts and hints the window and the batch check give, and the answer files they read.
//
// The task file: UTF-8, one item a line, the first "kvadrilon-task 1"; a leading byte-order mark,
// blank lines and lines whose first non-blank is '#' are skipped, runs of spaces and tabs separate
// values. Lines: title TEXT, prompt TEXT (repeats, one line of the prompt each), model D D D ...
// (72 digits), goal pose | matrix | point N, optional allow KIND ..., at-most N, tolerance T,
// teacher-steps N, target X Y Z ... (goal pose: the 24 target points, 72 numbers in the panels'
// units, each the shortest text with a full stop that reads back the same), and last the line
// steps followed by steps lines exactly as in a steps file. A pose task
// has its steps or its target, not both: a target task hands the learner the pose without the
// teacher's solution, whose length teacher-steps gives. teacher-steps belongs to goal pose; with
// steps it must equal their count.
#pragma once

#include "model/ModelHistory.h"
#include "model/Steps.h"
#include "model/StepsFile.h"

#include <Eigen/Core>
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

enum class TaskGoal { Pose, Matrix, Point };

struct Task {
    std::string title;
    // One line of the prompt each, in order.
    std::vector<std::string> prompt;
    // The 72 digits of the model, as a model file holds them (x, y, z of 24 points).
    std::array<int, 72> model{};
    TaskGoal goal = TaskGoal::Pose;
    // goal point: the point's number, 1 to 24.
    int point = 0;
    // goal pose: the teacher's solution (empty where target is given); goal matrix / point: the
    // sequence asked about.
    std::vector<FileStep> steps;
    // goal pose without steps: the 24 points to reach.
    std::optional<std::array<Point3D, Zobraz::POINTS_PER_MODEL>> target;
    // goal pose: the length of the teacher's solution, where the task says it.
    std::optional<int> teacherSteps;
    // The step kinds the learner may use, in the file's order; empty: all.
    std::vector<StepKind> allowed;
    std::optional<int> atMost;
    // In the panels' units (one model-file unit is 100).
    double tolerance = 0.5;
};

// The tolerance a task file without a tolerance line has.
inline constexpr double defaultTolerance = 0.5;

// Every line of text, or ETaskFileError naming the first bad line; a task whose steps cannot be
// done from its own model is refused naming the step's line.
Task readTaskText(std::string_view text);
// The same for the file at path (its name in bytes); EStreamError when it cannot be read.
Task readTaskFile(const std::string& path);
// The task as a task file that reads back the same.
std::string taskFileText(const Task& task);

// Whether a learner may use the kind of step (File > Open is always allowed: it is no step).
bool isAllowed(const Task& task, StepKind kind);

// The model's points fitted as a loaded model file (Zobraz::fitToScreen); 24 in use.
ModelHistory::Points startPoints(const Task& task);
// A model store holding the start points, as File > Open leaves it.
Zobraz startModel(const Task& task);
// The task's target, or the points after the task's steps, done through their commands from
// startPoints.
ModelHistory::Points targetPoints(const Task& task);
// goal matrix: the composite of the steps, the first to act rightmost.
Eigen::Matrix4d taskMatrix(const Task& task);
// goal point: the point after the steps.
Point3D taskPoint(const Task& task);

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

// The step still missing from current to target.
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
};
Hint hintToward(const ModelHistory::Points& current, const ModelHistory::Points& target,
                double tolerance = defaultTolerance);
// The hint for goal matrix: the first step's matrix.
Eigen::Matrix4d firstStepMatrix(const Task& task);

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
// The hint in the panel's terms, e.g. "Posúvanie (10, 0, -5)", or the map to type.
std::string hintText(const Hint& hint);

// The first comment line of a saved answer (a comment, so that the answer stays a steps file),
// naming the task's file name and title and the hints used:
//   # kvadrilon-answer hints 2 task "turn.ktask" title "Turn the cube"
// with '"' and '\' in the names escaped by '\', a line end as \n. A steps answer holds it on its
// second line, after "kvadrilon-steps 1"; a numbers answer on its first.
struct AnswerHeader {
    std::string taskFileName;
    std::string title;
    int hints = 0;
};
std::string answerHeader(const std::string& taskFileName, const std::string& title, int hints);
// The header on the first comment line of text, before any step or number, or none.
std::optional<AnswerHeader> readAnswerHeader(std::string_view text);
// The steps as a steps file with header as its first comment line, as Save Answer writes them.
std::string answerStepsText(const std::string& header, std::span<const Step> steps);

// The answer to goal matrix (16 numbers, row by row) or goal point (3): numbers with a full stop,
// separated by blanks and line ends, lines whose first non-blank is '#' skipped. Anything else,
// or another count, raises EAnswerFileError naming the line.
std::vector<double> readAnswerNumbers(std::string_view text, std::size_t count);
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

// Numbers as such a file: the header line first when not empty, then four a line (three for a
// point), each the shortest text that reads back the same.
std::string answerNumbersText(const std::string& header, std::span<const double> numbers);

} // namespace kv
