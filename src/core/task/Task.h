// A task a learner solves and the program checks: what it asks (the model, the goal, the limits,
// the teacher's steps or target), and the points it starts from and aims at.
#pragma once

#include "model/ModelFile.h"
#include "model/ModelHistory.h"
#include "model/Steps.h"
#include "model/StepsFile.h"

#include <Eigen/Core>
#include <array>
#include <optional>
#include <string>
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

} // namespace kv
