// Tasks by the dozen: drawn from a model and a seed, the same on every machine, with values a
// learner can work by hand, each doable by its model and unlike the others; and the learner's
// copy of a pose task, which shows the target but not the teacher's steps.
#pragma once

#include "platform/Exceptions.h"
#include "task/Task.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kv {

// Tasks that cannot be made as asked: the model or the kinds leave too few different ones.
class ETaskMakeError : public Exception {
public:
    using Exception::Exception;
};

// What to make. Steps: translations by whole tens, scalings by ½, 1.5, 2, 3 or −1 (along one
// axis or all three), turns by multiples of 15° (90° and 45° most often) about one axis or about
// a line, matrices of a shear or of factors from the same list with a move by whole tens; centres
// and line ends on the model's own points or on whole hundreds near it.
struct TaskMaking {
    // The model's 72 digits, as a model file holds them.
    std::array<int, 72> model{};
    std::uint64_t seed = 0;
    // From 1 to mostTasks.
    int count = 1;
    // None: pose, matrix, pose, point, and again, so that half the tasks are poses.
    std::optional<TaskGoal> goal;
    // The kinds the steps are drawn from; empty: translate, scale, rotate and rotate-line. Given,
    // a pose task allows only these.
    std::vector<StepKind> kinds;
    // Each task's steps, from 1 to mostSteps.
    int steps = 2;
};

inline constexpr int mostTasks = 99;
inline constexpr int mostSteps = 9;

// count tasks, titled and prompted, every one read back by readTaskText, no two with the same
// steps, no step that leaves the model's segments where they were; ETaskMakeError when the model
// does not give enough of them.
std::vector<Task> makeTasks(const TaskMaking& making);
// The prompt's lines the maker writes for a goal matrix or a goal point: where the point starts,
// the task's steps in turn and what to type; none for a goal pose.
std::vector<std::string> stepsPrompt(const Task& task);
// What a learner gets: for goal pose, the target points and the teacher's count of steps in
// place of the steps; any other task as it is.
Task learnerTask(const Task& task);

} // namespace kv
