// The verdicts on a learner's work: the pose as segments against the target, the typed matrix
// entry by entry, the typed point, a saved answer; and their one-line texts.
#include "task/Verdicts.h"

#include "model/StepText.h"
#include "model/StepsFile.h"
#include "model/Zobraz.h"
#include "platform/Exceptions.h"
#include "platform/Lines.h"
#include "platform/Translation.h"
#include "task/AnswerFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace kv {

namespace {

using Points = ModelHistory::Points;

// Each segment k of a model runs from point 2k to point 2k + 1, which is how the loops below index
// both poses.
constexpr int segmentCount = Zobraz::SEGMENTS_PER_MODEL;

// Each float coordinate is widened to double before subtracting, so the difference and the length
// are taken in double.
double distance(const Point3D& a, const Point3D& b) {
    return std::hypot(double(a.x) - b.x, double(a.y) - b.y, double(a.z) - b.z);
}

// How far the segment from a to b lies from the one from c to d: the farther of the two ends,
// with the ends paired the nearer way.
double segmentDistance(const Point3D& a, const Point3D& b, const Point3D& c, const Point3D& d) {
    // A segment counts the same whichever way round its ends run: for a=(0,0,0), b=(10,0,0)
    // against c=(10,0,0), d=(0,0,1), the straight pairing gives max(10, 1) = 10, the crossed one
    // max(1, 0) = 1, and the result is 1.
    return std::min(std::max(distance(a, c), distance(b, d)),
                    std::max(distance(a, d), distance(b, c)));
}

// Compares the bytes of every point, so it is exact bitwise equality: no tolerance, and 0.0 and
// -0.0 count as different.
bool samePoints(const Points& a, const Points& b) {
    return std::memcmp(a.data(), b.data(), sizeof(Point3D) * Zobraz::POINTS_PER_MODEL) == 0;
}

// A sentence after the one before it.
std::string afterSentence(const std::string& sentence) {
    return " " + sentence;
}

// One sentence for each step the task does not allow, then the step limit only when it is both set
// and exceeded; empty when neither holds, so callers can append it unconditionally.
std::string limitsText(const PoseVerdict& verdict) {
    std::string text;
    for (const StepBreach& breach : verdict.notAllowed)
        text +=
            afterSentence(filled(translate("Task", "Step %1 is %2, which the task does not allow."),
                                 {std::to_string(breach.number), kindCaptionText(breach.kind)}));
    // One step gets a sentence of its own; any other count goes through the plural form.
    if (verdict.tooManySteps && verdict.atMost)
        text += afterSentence(
            *verdict.atMost == 1
                ? translate("Task", "The task allows at most 1 step.")
                : translate("Task", "The task allows at most %n steps.", nullptr, *verdict.atMost));
    return text;
}

} // namespace

// For each target segment, finds the nearest current segment. The pairing is not one to one: two
// target segments may both match the same current segment. farthest is the largest of those
// nearest distances and starts at 0.
SegmentMatch matchSegments(const Points& current, const Points& target, double tolerance) {
    SegmentMatch match;
    for (int k = 0; k < segmentCount; ++k) {
        // Starting at infinity makes the first current segment always become the nearest.
        double nearest = INFINITY;
        for (int j = 0; j < segmentCount; ++j)
            nearest = std::min(nearest, segmentDistance(target[2 * k], target[2 * k + 1],
                                                        current[2 * j], current[2 * j + 1]));
        if (nearest <= tolerance)
            ++match.onTarget;
        match.farthest = std::max(match.farthest, nearest);
    }
    return match;
}

PoseVerdict checkPose(const Task& task, const Points& current, std::span<const Step> learnerSteps) {
    PoseVerdict verdict;
    // A learner's copy carries the teacher's count in place of the steps; a full task counts its
    // own steps.
    verdict.teacherSteps =
        task.teacherSteps ? static_cast<std::size_t>(*task.teacherSteps) : task.steps.size();
    for (const Step& step : learnerSteps) {
        // Open steps are neither counted nor numbered, so a breach's number counts only the other
        // steps.
        if (step.kind == StepKind::Open)
            continue;
        ++verdict.steps;
        if (!isAllowed(task, step.kind))
            verdict.notAllowed.push_back({verdict.steps, step.kind});
    }
    verdict.atMost = task.atMost;
    // Without a limit, no step count is too many.
    verdict.tooManySteps = task.atMost && verdict.steps > static_cast<std::size_t>(*task.atMost);
    const SegmentMatch match = matchSegments(current, targetPoints(task), task.tolerance);
    verdict.segmentsOnTarget = match.onTarget;
    verdict.farthest = match.farthest;
    // The order matters. Solved needs every segment on target and at least one step. No steps, or
    // a pose bit-for-bit equal to the start, is NotTried even when the start already matches.
    // Anything else is Missed.
    if (match.onTarget == segmentCount && verdict.steps > 0)
        verdict.kind = PoseVerdict::Kind::Solved;
    else if (verdict.steps == 0 || samePoints(current, startPoints(task)))
        verdict.kind = PoseVerdict::Kind::NotTried;
    else
        verdict.kind = PoseVerdict::Kind::Missed;
    // Only a miss whose pictured pose matches the pictured target on all segments gets a depth
    // note: it looks right in the picture but is wrong in depth.
    if (verdict.kind == PoseVerdict::Kind::Missed &&
        matchSegments(pictured(current), pictured(targetPoints(task)), task.tolerance).onTarget ==
            segmentCount)
        verdict.depth = depthMiss(current, targetPoints(task), task.tolerance);
    return verdict;
}

// A pose on target still fails when any step is of a kind not allowed or there are too many steps.
bool isSolved(const PoseVerdict& verdict) {
    return verdict.kind == PoseVerdict::Kind::Solved && verdict.notAllowed.empty() &&
           !verdict.tooManySteps;
}

MatrixVerdict checkMatrix(const Task& task, const std::array<double, 16>& typed) {
    const Eigen::Matrix4d exact = taskMatrix(task);
    MatrixVerdict verdict;
    // Entry i is row i / 4, column i % 4, so typed holds the matrix row by row.
    for (int i = 0; i < 16; ++i) {
        const double value = exact(i / 4, i % 4);
        // The tolerance grows with the entry: for 250 it is 0.25, but for 0.5 or 0 it stays at
        // 0.001, because the scale never drops below 1.
        verdict.right[i] = std::fabs(typed[i] - value) <= 0.001 * std::max(1.0, std::fabs(value));
        verdict.rightCount += verdict.right[i];
    }
    return verdict;
}

PointVerdict checkPoint(const Task& task, Point3D typed) {
    PointVerdict verdict;
    // Unlike matrix entries, the point's tolerance is an absolute distance taken from the task.
    verdict.distance = distance(typed, taskPoint(task));
    verdict.right = verdict.distance <= task.tolerance;
    return verdict;
}

// The verdict of a pose on the target, by how many steps it took.
std::string onTargetText(const PoseVerdict& verdict) {
    const int steps = static_cast<int>(verdict.steps);
    const std::string teacher = std::to_string(verdict.teacherSteps);
    // With no teacher count to compare against, the text leaves out the teacher's solution.
    if (isSolved(verdict) && verdict.teacherSteps == 0)
        return steps == 1 ? translate("Task", "Solved in 1 step.")
                          : translate("Task", "Solved in %n steps.", nullptr, steps);
    if (isSolved(verdict))
        return filled(
            steps == 1 ? translate("Task", "Solved in 1 step; the teacher's solution takes %1.")
                       : translate("Task", "Solved in %n steps; the teacher's solution takes %1.",
                                   nullptr, steps),
            {teacher});
    // Reached for a Solved kind that isSolved rejects, that is, on target but outside the limits;
    // limitsText appends the reasons.
    return (steps == 1 ? translate("Task", "On the target in 1 step, but not within the limits.")
                       : translate("Task", "On the target in %n steps, but not within the limits.",
                                   nullptr, steps)) +
           limitsText(verdict);
}

std::string poseVerdictText(const PoseVerdict& verdict) {
    switch (verdict.kind) {
    case PoseVerdict::Kind::NotTried:
        return translate("Task", "Not tried yet: the model has not moved since the task opened.");
    case PoseVerdict::Kind::Solved:
        return onTargetText(verdict);
    case PoseVerdict::Kind::Missed:
        break;
    }
    // A miss reports how many segments match, the farthest distance, the depth note when there is
    // one, and any limit breaches.
    return filled(translate("Task",
                            "%n of 12 segments lie on the target; the farthest point is %1 away.",
                            nullptr, verdict.segmentsOnTarget),
                  {readableText(verdict.farthest)}) +
           (verdict.depth ? afterSentence(depthMissText(*verdict.depth)) : std::string()) +
           limitsText(verdict);
}

std::string matrixVerdictText(const MatrixVerdict& verdict) {
    if (verdict.rightCount == 16)
        return translate("Task", "Solved: all 16 entries are right.");
    return translate("Task", "%n of 16 entries are right.", nullptr, verdict.rightCount);
}

std::string pointVerdictText(const PointVerdict& verdict) {
    if (verdict.right)
        return translate("Task", "Solved: the point is right.");
    return filled(translate("Task", "Not right: the point is %1 away."),
                  {readableText(verdict.distance)});
}

AnswerVerdict checkAnswerText(const Task& task, std::string_view text) {
    AnswerVerdict verdict;
    // Hints are read from the header before the body is checked, so a refused answer still keeps
    // them.
    if (const auto header = readAnswerHeader(text))
        verdict.hints = header->hints;
    try {
        switch (task.goal) {
        case TaskGoal::Pose: {
            const std::vector<FileStep> read = readStepsText(text);
            // Each saved step is replayed on a fresh start model after checkReplay, so the verdict
            // judges the pose those steps actually reach.
            Zobraz model = startModel(task);
            checkReplay(model, read);
            NoTrace trace;
            std::vector<Step> steps;
            for (const FileStep& step : read)
                steps.push_back(replayStep(model, step.step, trace));
            const PoseVerdict pose = checkPose(task, model.points, steps);
            verdict.solved = isSolved(pose);
            verdict.result = poseVerdictText(pose);
            verdict.steps = pose.steps;
            break;
        }
        case TaskGoal::Matrix: {
            const std::vector<double> read = readAnswerNumbers(text, 16);
            std::array<double, 16> typed;
            // The copy relies on readAnswerNumbers having been asked for exactly 16 numbers.
            std::copy(read.begin(), read.end(), typed.begin());
            const MatrixVerdict matrix = checkMatrix(task, typed);
            verdict.solved = matrix.rightCount == 16;
            verdict.result = matrixVerdictText(matrix);
            break;
        }
        case TaskGoal::Point: {
            const std::vector<double> read = readAnswerNumbers(text, 3);
            // Coordinates are narrowed to float because Point3D holds floats.
            const PointVerdict point =
                checkPoint(task, {static_cast<float>(read[0]), static_cast<float>(read[1]),
                                  static_cast<float>(read[2])});
            verdict.solved = point.right;
            verdict.result = pointVerdictText(point);
            break;
        }
        }
    } catch (const EStepsFileError& error) {
        verdict.refused = true;
        verdict.result = filled(translate("Task", "refused: %1"), {error.what()});
    } catch (const EAnswerFileError& error) {
        verdict.refused = true;
        verdict.result = filled(translate("Task", "refused: %1"), {error.what()});
    }
    return verdict;
}

// An unreadable entry is checked as 0 and then forced wrong. For example, an empty field where the
// exact entry is 0 would pass as 0, but read[i] is false, so it counts wrong; rightCount is then
// recounted from the corrected flags.
MatrixVerdict checkTypedMatrix(const Task& task, std::span<const std::string> typed) {
    std::array<double, 16> numbers{};
    std::array<bool, 16> read{};
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const std::optional<double> value = typedDouble(typed[i]);
        read[i] = value.has_value();
        numbers[i] = value.value_or(0);
    }
    MatrixVerdict verdict = checkMatrix(task, numbers);
    verdict.rightCount = 0;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        verdict.right[i] = verdict.right[i] && read[i];
        verdict.rightCount += verdict.right[i];
    }
    return verdict;
}

// Stops at the first coordinate that does not read as a number and returns its index, 0 for x to 2
// for z, without checking the others.
std::variant<PointVerdict, UnreadCoordinate> checkTypedPoint(const Task& task,
                                                             std::span<const std::string> typed) {
    Point3D point{};
    float* coordinates[] = {&point.x, &point.y, &point.z};
    for (std::size_t i = 0; i < 3; ++i) {
        const std::optional<double> value = typedDouble(typed[i]);
        if (!value)
            return UnreadCoordinate{static_cast<int>(i)};
        *coordinates[i] = static_cast<float>(*value);
    }
    return checkPoint(task, point);
}

std::string verdictText(const TaskVerdict& verdict) {
    struct Words {
        std::string operator()(const PoseVerdict& pose) const { return poseVerdictText(pose); }
        std::string operator()(const MatrixVerdict& matrix) const {
            // A matrix that is not fully right adds a note that the wrong entries are marked,
            // since the typed panel marks them.
            return matrixVerdictText(matrix) +
                   (matrix.rightCount < 16 ? translate("Task", " The wrong ones are marked.") : "");
        }
        std::string operator()(const PointVerdict& point) const { return pointVerdictText(point); }
        std::string operator()(const UnreadCoordinate& unread) const {
            return filled(translate("Task", "Not right: %1 is no number."),
                          {std::string(1, "xyz"[unread.coordinate])});
        }
    };
    const int hints = verdict.hintsUsed;
    // One hint in words of its own, as the designed text has it; any other count by the plural.
    const std::string used = hints == 1 ? translate("Task", "1 hint used.")
                                        : translate("Task", "%n hints used.", nullptr, hints);
    // The verdict for whichever alternative is held comes first, then the hint count, joined by a
    // space.
    return std::visit(Words{}, verdict.of) + " " + used;
}

} // namespace kv
