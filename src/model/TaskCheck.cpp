// The verdicts on a learner's work: the pose as segments against the target, the typed matrix
// entry by entry, the typed point; and the one-line texts of verdicts and hints.
#include "model/StepText.h"
#include "model/Task.h"
#include "model/Zobraz.h"
#include "platform/Exceptions.h"
#include "platform/Lines.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

using Points = ModelHistory::Points;

// Segment k runs from point 2k to point 2k+1, so the loops below index points up to 2 *
// segmentCount - 1.
constexpr int segmentCount = Zobraz::SEGMENTS_PER_MODEL;

double distance(const Point3D& a, const Point3D& b) {
    // The float coordinates are widened before subtracting, so a difference is not rounded to
    // single. Three-argument hypot avoids squaring each term separately by hand.
    return std::hypot(double(a.x) - b.x, double(a.y) - b.y, double(a.z) - b.z);
}

// How far the segment from a to b lies from the one from c to d: the farther of the two ends,
// with the ends paired the nearer way.
double segmentDistance(const Point3D& a, const Point3D& b, const Point3D& c, const Point3D& d) {
    // A segment drawn the other way still matches: for a=(0,0,0), b=(1,0,0) against c=b, d=a, the
    // direct pairing gives 1 but the crossed pairing gives 0.
    return std::min(std::max(distance(a, c), distance(b, d)),
                    std::max(distance(a, d), distance(b, c)));
}

bool samePoints(const Points& a, const Points& b) {
    // A byte comparison, so any change at all counts as a move, and 0 and -0 differ.
    return std::memcmp(a.data(), b.data(), sizeof(Point3D) * Zobraz::POINTS_PER_MODEL) == 0;
}

std::string stepsText(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " step" : " steps");
}

std::string limitsText(const PoseVerdict& verdict) {
    std::string text;
    // Each sentence starts with a space so that it can follow a verdict's text directly.
    // breach.number counts only the steps that are not Open.
    for (const StepBreach& breach : verdict.notAllowed)
        text += " Step " + std::to_string(breach.number) + " is " +
                std::string(kindRow(breach.kind).caption) + ", which the task does not allow.";
    if (verdict.tooManySteps && verdict.atMost)
        text += " The task allows at most " + stepsText(static_cast<std::size_t>(*verdict.atMost)) +
                ".";
    return text;
}

// The step's values in its name's pattern, each for reading.
std::string valuedName(const Step& step) {
    const StepKindRow& row = kindRow(step.kind);
    std::string text = std::string(row.caption) + " ";
    std::size_t value = 0;
    // Each # takes the next value in readable form whatever the row's forms say. Other characters,
    // ", " included, are copied as written.
    for (char c : row.namePattern) {
        if (c == '#')
            text += readableText(step.values[value++]);
        else
            text += c;
    }
    return text;
}

std::string matrixRowsText(const Step& step) {
    std::string text;
    // The first twelve values are read as three rows of four, row by row. For example, "(1, 0, 0,
    // 5; 0, 1, 0, 0; 0, 0, 1, 0)" results with a full-stop separator.
    for (int row = 0; row < 3; ++row) {
        text += row == 0 ? "(" : "; ";
        for (int column = 0; column < 4; ++column)
            text +=
                (column == 0 ? "" : listSeparator()) + readableText(step.values[4 * row + column]);
    }
    return text + ")";
}

} // namespace

SegmentMatch matchSegments(const Points& current, const Points& target, double tolerance) {
    SegmentMatch match;
    // Each target segment is matched with its nearest current segment, and two target segments may
    // match the same current one. farthest keeps the worst of these nearest distances, so it can
    // be large even when most segments lie on the target.
    for (int k = 0; k < segmentCount; ++k) {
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
    // A count the task gives overrides the length of its own step list.
    verdict.teacherSteps =
        task.teacherSteps ? static_cast<std::size_t>(*task.teacherSteps) : task.steps.size();
    for (const Step& step : learnerSteps) {
        // Open steps are neither counted nor numbered, so the numbers in notAllowed count moves
        // only.
        if (step.kind == StepKind::Open)
            continue;
        ++verdict.steps;
        if (!isAllowed(task, step.kind))
            verdict.notAllowed.push_back({verdict.steps, step.kind});
    }
    verdict.atMost = task.atMost;
    verdict.tooManySteps = task.atMost && verdict.steps > static_cast<std::size_t>(*task.atMost);
    const SegmentMatch match = matchSegments(current, targetPoints(task), task.tolerance);
    verdict.segmentsOnTarget = match.onTarget;
    verdict.farthest = match.farthest;
    // Solved is tested first and ignores the limits, which isSolved adds. A learner who moves and
    // then returns exactly to the start points gets NotTried even though steps were made.
    if (match.onTarget == segmentCount && verdict.steps > 0)
        verdict.kind = PoseVerdict::Kind::Solved;
    else if (verdict.steps == 0 || samePoints(current, startPoints(task)))
        verdict.kind = PoseVerdict::Kind::NotTried;
    else
        verdict.kind = PoseVerdict::Kind::Missed;
    return verdict;
}

bool isSolved(const PoseVerdict& verdict) {
    return verdict.kind == PoseVerdict::Kind::Solved && verdict.notAllowed.empty() &&
           !verdict.tooManySteps;
}

Eigen::Matrix4d firstStepMatrix(const Task& task) {
    // task.steps must not be empty, since front() is read unchecked.
    return stepMatrix(task.steps.front().step);
}

MatrixVerdict checkMatrix(const Task& task, const std::array<double, 16>& typed) {
    const Eigen::Matrix4d exact = taskMatrix(task);
    MatrixVerdict verdict;
    for (int i = 0; i < 16; ++i) {
        // The typed entries are row-major: i = 6 is row 1, column 2.
        const double value = exact(i / 4, i % 4);
        // An entry up to 1 in size must be within 0.001. Above that the bound is 0.1% of the exact
        // value, so for 250 anything from 249.75 to 250.25 is right.
        verdict.right[i] = std::fabs(typed[i] - value) <= 0.001 * std::max(1.0, std::fabs(value));
        verdict.rightCount += verdict.right[i];
    }
    return verdict;
}

PointVerdict checkPoint(const Task& task, Point3D typed) {
    PointVerdict verdict;
    verdict.distance = distance(typed, taskPoint(task));
    verdict.right = verdict.distance <= task.tolerance;
    return verdict;
}

std::string poseVerdictText(const PoseVerdict& verdict) {
    switch (verdict.kind) {
    case PoseVerdict::Kind::NotTried:
        return "Not tried yet: the model has not moved since the task opened.";
    case PoseVerdict::Kind::Solved:
        // A teacher count of 0 leaves out the comparison with the teacher's solution.
        if (isSolved(verdict) && verdict.teacherSteps == 0)
            return "Solved in " + stepsText(verdict.steps) + ".";
        if (isSolved(verdict))
            return "Solved in " + stepsText(verdict.steps) + "; the teacher's solution takes " +
                   std::to_string(verdict.teacherSteps) + ".";
        return "On the target in " + stepsText(verdict.steps) + ", but not within the limits." +
               limitsText(verdict);
    case PoseVerdict::Kind::Missed:
        // Missed falls out of the switch to the segment count below.
        break;
    }
    return std::to_string(verdict.segmentsOnTarget) + " of 12 segments lie on the target; " +
           "the farthest point is " + readableText(verdict.farthest) + " away." +
           limitsText(verdict);
}

std::string matrixVerdictText(const MatrixVerdict& verdict) {
    if (verdict.rightCount == 16)
        return "Solved: all 16 entries are right.";
    return std::to_string(verdict.rightCount) + " of 16 entries are right.";
}

std::string pointVerdictText(const PointVerdict& verdict) {
    if (verdict.right)
        return "Solved: the point is right.";
    return "Not right: the point is " + readableText(verdict.distance) + " away.";
}

std::string hintText(const Hint& hint) {
    // none is tested before reaches, so a model already on the target never gets the flattening
    // text.
    if (hint.none)
        return "Nothing is missing: the model lies on the target.";
    if (!hint.reaches)
        return "No step reaches the target from here: the model has lost a dimension the "
               "target has. Undo the step that flattened it.";
    // A Matrix step is shown by its three rows rather than through its kind's pattern.
    if (hint.step.kind == StepKind::Matrix)
        return "Missing: Matica " + matrixRowsText(hint.step);
    return "Missing: " + valuedName(hint.step);
}

AnswerVerdict checkAnswerText(const Task& task, std::string_view text) {
    AnswerVerdict verdict;
    if (const auto header = readAnswerHeader(text))
        verdict.hints = header->hints;
    try {
        switch (task.goal) {
        case TaskGoal::Pose: {
            // The pose judged is the one that replaying the read steps from the task's start model
            // produces. checkReplay sees the whole list before any step is replayed.
            const std::vector<FileStep> read = readStepsText(text);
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
            std::copy(read.begin(), read.end(), typed.begin());
            const MatrixVerdict matrix = checkMatrix(task, typed);
            verdict.solved = matrix.rightCount == 16;
            verdict.result = matrixVerdictText(matrix);
            break;
        }
        case TaskGoal::Point: {
            const std::vector<double> read = readAnswerNumbers(text, 3);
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
        verdict.result = std::string("refused: ") + error.what();
    } catch (const EAnswerFileError& error) {
        verdict.refused = true;
        verdict.result = std::string("refused: ") + error.what();
    }
    return verdict;
}
