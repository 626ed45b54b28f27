// TaskSession: the checks and hints of the task open, on the work the lesson gives it.
#include "session/TaskSession.h"

#include <utility>

namespace kv {

namespace {

std::size_t typedEntries(TaskGoal goal) {
    switch (goal) {
    case TaskGoal::Pose:
        return 0;
    case TaskGoal::Matrix:
        return 16;
    case TaskGoal::Point:
        return 3;
    }
    return 0;
}

} // namespace

TaskSession::TaskSession(Task task, std::string path)
    : asked(std::move(task)), file(std::move(path)), entries(typedEntries(asked.goal)) {
    if (asked.goal == TaskGoal::Pose)
        reach = targetPoints(asked);
}

void TaskSession::type(std::size_t entry, std::string text) {
    entries.at(entry) = std::move(text);
}

const TaskVerdict& TaskSession::check(const ModelHistory::Points& current,
                                      std::span<const Step> learnerSteps) {
    TaskVerdict verdict;
    verdict.hintsUsed = hints;
    switch (asked.goal) {
    case TaskGoal::Pose: {
        const PoseVerdict pose = checkPose(asked, current, learnerSteps);
        verdict.solved = isSolved(pose);
        verdict.of = pose;
        break;
    }
    case TaskGoal::Matrix: {
        const MatrixVerdict matrix = checkTypedMatrix(asked, entries);
        verdict.solved = matrix.rightCount == 16;
        verdict.of = matrix;
        break;
    }
    case TaskGoal::Point: {
        const auto point = checkTypedPoint(asked, entries);
        verdict.solved =
            std::holds_alternative<PointVerdict>(point) && std::get<PointVerdict>(point).right;
        std::visit([&](const auto& of) { verdict.of = of; }, point);
        break;
    }
    }
    return checked.emplace(std::move(verdict));
}

Hint TaskSession::hint(const ModelHistory::Points& current, std::span<const DoneStep> done) {
    Hint given;
    if (reach)
        given = poseHint(asked, current, *reach, done);
    else if (checked && checked->solved)
        given.kind = Hint::Kind::Solved;
    else
        given = sequenceHint(asked, hints + 1);
    if (counts(given))
        ++hints;
    return given;
}

} // namespace kv
