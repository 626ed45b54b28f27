// Pose tasks on the cube of the examples, and the points steps lead it to, for the tests of the
// verdicts and hints.
#pragma once

#include "model/StepsFile.h"
#include "model/Zobraz.h"
#include "platform/Lines.h"
#include "task/Task.h"
#include "task/TaskFile.h"

#include <string>
#include <vector>

// The steps of a steps file's body (without its header), as the panels would do them.
inline std::vector<kv::Step> stepsOf(const std::string& body) {
    std::vector<kv::Step> steps;
    for (const kv::FileStep& step : kv::readStepsText("kvadrilon-steps 1\n" + body))
        steps.push_back(step.step);
    return steps;
}

inline kv::ModelHistory::Points pointsAfter(const kv::Task& task,
                                            const std::vector<kv::Step>& steps) {
    kv::Zobraz model = kv::startModel(task);
    kv::NoTrace trace;
    for (const kv::Step& step : steps)
        kv::replayStep(model, step, trace);
    return model.points;
}

// A pose task on the cube whose target the steps make; allow: the allow line's kinds, or none.
inline kv::Task cubeTask(const std::string& steps, const std::string& allow = {}) {
    return kv::readTaskText("kvadrilon-task 1\ntitle t\n"
                            "model 000 100 100 110 110 010 010 000 001 101 101 111 111 011 011 001 "
                            "000 001 100 101 110 111 010 011\ngoal pose\n" +
                            (allow.empty() ? std::string() : "allow " + allow + "\n") + "steps\n" +
                            steps);
}
