// The answer a learner saves who does the teacher's steps (goal pose) or types the exact values.
#pragma once

#include "task/AnswerFile.h"
#include "task/Task.h"

#include <string>
#include <vector>

// taskFileName is the task file the answer's header names.
inline std::string solutionAnswer(const std::string& taskFileName, const kv::Task& task) {
    const std::string header = kv::answerHeader(taskFileName, task.title, 0);
    if (task.goal == kv::TaskGoal::Pose) {
        std::vector<kv::Step> steps;
        for (const kv::FileStep& step : task.steps)
            steps.push_back(step.step);
        return kv::answerStepsText(header, steps);
    }
    std::vector<double> numbers;
    if (task.goal == kv::TaskGoal::Matrix) {
        const Eigen::Matrix4d m = kv::taskMatrix(task);
        for (int i = 0; i < 16; ++i)
            numbers.push_back(m(i / 4, i % 4));
    } else {
        const kv::Point3D p = kv::taskPoint(task);
        numbers = {p.x, p.y, p.z};
    }
    return kv::answerNumbersText(header, numbers);
}
