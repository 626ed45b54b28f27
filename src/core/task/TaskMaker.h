// Tasks by the dozen: drawn from a model and a seed, the same on every machine, with values a
// learner can work by hand and type into the panels, each inside the picture and unlike the
// others; and the learner's copy of a pose task, which shows the target but not the teacher's
// steps.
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

// What to make. Steps: moves by whole tens from -90 to 90 (what the Smer fields take), scalings
// by ½, 1.5, 2, 3 or −1 (along one axis or all three), turns about one axis or about a line,
// matrices of a shear or of factors from the same list with a move by whole tens. By default a
// turn's line runs along an axis or along one of the model's segments, and centres and line ends
// lie on the model's own points or on whole hundreds near it.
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
    // The sizes of turn drawn, whole degrees from 1 to 180, each turned either way; empty: quarter
    // and half turns.
    std::vector<int> angles;
    // Lines through any two of the model's points or of the whole tens near it, oblique ones
    // among them, and centres on any of those points: tasks for a calculator, not for paper.
    bool hard = false;
};

inline constexpr int mostTasks = 99;
inline constexpr int mostSteps = 9;
inline constexpr int mostAngle = 180;

// count tasks, titled and prompted in the language of the run with numbers in the user's decimal
// separator, every one read back by readTaskText. Every pose on the way, from the start to the
// target, lies inside the picture with a margin; no step leaves the model's segments where they
// were, and no two steps in a row together are one step of their kind or one move (two typed
// matrices of a matrix or point task excepted: their product is the question). No two tasks are
// alike: none has the target of another (as segments), the matrix of another, or, of two point
// tasks, the answer of the other. ETaskMakeError when the model does not lie inside the picture
// or does not give enough of them.
std::vector<Task> makeTasks(const TaskMaking& making);
// The prompt's lines the maker writes for a goal matrix or a goal point: where the point starts,
// the task's steps in turn and what to type; none for a goal pose.
std::vector<std::string> stepsPrompt(const Task& task);
// What a learner gets: for goal pose, the target points and the teacher's count of steps in
// place of the steps; any other task as it is.
Task learnerTask(const Task& task);

} // namespace kv
