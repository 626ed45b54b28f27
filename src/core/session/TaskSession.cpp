// TaskSession: the checks and hints of the task open, on the work the lesson gives it.
#include "session/TaskSession.h"

#include "model/StepText.h"
#include "platform/Exceptions.h"
#include "platform/Translation.h"
#include "task/AnswerFile.h"

#include <algorithm>
#include <utility>

namespace kv {

namespace {

// A matrix is typed as 16 entries, row by row, and a point as x, y and z; a pose is reached by
// steps, so it types nothing.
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

// Where a typed entry stands, for a message: "x" of a point, "row 2, column 3" of a matrix.
std::string entryName(TaskGoal goal, std::size_t entry) {
    // Entry 6 of a matrix gives 6 / 4 + 1 = row 2 and 6 % 4 + 1 = column 3; for a point, entry
    // must be 0, 1 or 2.
    if (goal == TaskGoal::Point)
        return std::string(1, "xyz"[entry]);
    return filled(translate("Task", "row %1, column %2"),
                  {std::to_string(entry / 4 + 1), std::to_string(entry % 4 + 1)});
}

// True for an empty entry and for one of only spaces and tabs.
bool isBlank(const std::string& entry) {
    return entry.find_first_not_of(" \t") == std::string::npos;
}

} // namespace

// Typed entries must be exactly empty: an entry of spaces counts as work; whether the work was
// checked does not matter.
bool isUntouched(const TaskWork& work) {
    return work.steps.empty() && work.hints == 0 &&
           std::ranges::all_of(work.typed, [](const std::string& entry) { return entry.empty(); });
}

// Entries start empty, one per typed number; only a goal pose gets a target.
TaskSession::TaskSession(Task task, std::string path)
    : asked(std::move(task)), file(std::move(path)), entries(typedEntries(asked.goal)) {
    if (asked.goal == TaskGoal::Pose)
        reach = targetPoints(asked);
}

// at raises std::out_of_range for an index past the goal's count before anything changes; retyping
// the same text keeps the verdict.
void TaskSession::type(std::size_t entry, std::string text) {
    if (entries.at(entry) == text)
        return;
    entries[entry] = std::move(text);
    checked.reset();
}

// The verdict carries the hints used as of this check and replaces the one before; the returned
// reference lasts until the next check or forgetVerdict.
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
        // The point check may give something other than a PointVerdict; only a PointVerdict that
        // is right solves the task.
        verdict.solved =
            std::holds_alternative<PointVerdict>(point) && std::get<PointVerdict>(point).right;
        std::visit([&](const auto& of) { verdict.of = of; }, point);
        break;
    }
    }
    return checked.emplace(std::move(verdict));
}

std::string TaskSession::answerText(std::span<const Step> learnerSteps) const {
    // For a path with no slash, find_last_of gives npos and npos + 1 wraps to 0, so the whole path
    // is kept.
    const std::string header =
        answerHeader(file.substr(file.find_last_of('/') + 1), asked.title, hints);
    if (asked.goal == TaskGoal::Pose)
        return answerStepsText(header, learnerSteps);
    std::vector<double> numbers;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::optional<double> number = typedDouble(entries[i]);
        // The first entry that does not read as a number raises, named as empty or as not a
        // number.
        if (!number)
            throw EInvalidOp(filled(isBlank(entries[i])
                                        ? translate("Task", "The answer's %1 is empty.")
                                        : translate("Task", "The answer's %1 is not a number."),
                                    {entryName(asked.goal, i)}));
        numbers.push_back(*number);
    }
    return answerNumbersText(header, numbers);
}

std::string TaskSession::unreadText() const {
    std::string blank;
    std::string unread;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (typedDouble(entries[i]))
            continue;
        // Unread entries go to two lists joined with "; ": a point typed as "", "a" and "1" gives
        // "Empty: x. Not a number: y."
        std::string& names = isBlank(entries[i]) ? blank : unread;
        names += (names.empty() ? "" : "; ") + entryName(asked.goal, i);
    }
    std::string text;
    if (!blank.empty())
        text = filled(translate("Task", "Empty: %1."), {blank});
    if (!unread.empty())
        text +=
            (text.empty() ? "" : " ") + filled(translate("Task", "Not a number: %1."), {unread});
    return text;
}

Hint TaskSession::hint(const ModelHistory::Points& current, std::span<const DoneStep> done) {
    Hint given;
    // A goal pose hints from the current points; otherwise a solved verdict ends the hints, and
    // else the sequence's next hint is given, numbered one past the hints used.
    if (reach)
        given = poseHint(asked, current, *reach, done);
    else if (checked && checked->solved)
        given.kind = Hint::Kind::Solved;
    else
        given = sequenceHint(asked, hints + 1);
    // Only a hint that counts raises the tally that the next sequence hint and the next verdict
    // use.
    if (counts(given))
        ++hints;
    return given;
}

} // namespace kv
