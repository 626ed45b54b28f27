// The points a task starts from and aims at, and what its goal asks.
#include "task/Task.h"

#include "model/Commands.h"
#include "model/Zobraz.h"
#include "platform/Lines.h"

#include <algorithm>

namespace kv {

namespace {

using Points = ModelHistory::Points;

} // namespace

// Open passes before the list is consulted. An empty list lets every kind through, so only a
// non-empty allow list limits the learner.
bool isAllowed(const Task& task, StepKind kind) {
    return kind == StepKind::Open || task.allowed.empty() ||
           std::ranges::find(task.allowed, kind) != task.allowed.end();
}

Zobraz startModel(const Task& task) {
    Zobraz model;
    model.segmentCount = Zobraz::SEGMENTS_PER_MODEL;
    // Point i reads entries 3i, 3i+1 and 3i+2 of model as x, y and z: point index 2 takes entries
    // 6, 7 and 8. All points are filled before fitToScreen runs on them.
    for (int i = 0; i < Zobraz::POINTS_PER_MODEL; ++i)
        model.points[i] = {static_cast<float>(task.model[3 * i]),
                           static_cast<float>(task.model[3 * i + 1]),
                           static_cast<float>(task.model[3 * i + 2])};
    model.fitToScreen();
    return model;
}

Points startPoints(const Task& task) {
    return startModel(task).points;
}

Points targetPoints(const Task& task) {
    // A given target wins over any steps. With neither a target nor steps, the loop below does
    // nothing and the start points come back.
    if (task.target) {
        Points points{};
        std::ranges::copy(*task.target, points.begin());
        return points;
    }
    Zobraz model = startModel(task);
    NoTrace trace;
    for (const FileStep& step : task.steps)
        replayStep(model, step.step, trace);
    return model.points;
}

Eigen::Matrix4d taskMatrix(const Task& task) {
    Eigen::Matrix4d product = Eigen::Matrix4d::Identity();
    // Each later step multiplies on the left, so steps A then B give B·A, and a point multiplied
    // by it undergoes A first.
    for (const FileStep& step : task.steps)
        product = stepMatrix(step.step) * product;
    return product;
}

Point3D taskPoint(const Task& task) {
    // task.point counts from 1, so point 1 is index 0.
    return targetPoints(task)[task.point - 1];
}

} // namespace kv
