// The hint: for a goal pose the steps still missing, typeable into the panels and of the kinds the
// task allows, or what to undo where none leads on; for a goal matrix or point each step of the
// sequence in turn. And the hint in the learner's words.
#pragma once

#include "model/ModelHistory.h"
#include "task/Task.h"

#include <Eigen/Core>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

// A learner's step since the task opened, with the points before it: where an undo returns.
struct DoneStep {
    ModelHistory::Points before;
    Step step;
};

struct Hint {
    enum class Kind {
        // goal pose: nothing is missing, the model lies on the target.
        Nothing,
        // goal matrix or point: the typed answer was checked and found right.
        Solved,
        // goal pose: route is the steps to type, in order.
        Route,
        // goal pose: no allowed step leads on from here; undo the last undo steps, back to before
        // the learner's step from (from 1), undone, then type route.
        Undo,
        // goal pose: no route of typeable steps of the allowed kinds is found, even from the start.
        NoRoute,
        // goal matrix or point: the matrix of the sequence's step step (from 1), and what the
        // steps before it make: their product, or the point after them.
        SequenceStep,
        // goal matrix or point: every step of the sequence has been shown.
        NoMore,
    };
    Kind kind = Kind::Nothing;
    std::vector<Step> route;
    std::size_t undo = 0;
    std::size_t from = 0;
    Step undone;
    // SequenceStep.
    int step = 0;
    Eigen::Matrix4d matrix = Eigen::Matrix4d::Identity();
    Eigen::Matrix4d before = Eigen::Matrix4d::Identity();
    // goal point: its number, and where it is after the steps before step.
    int point = 0;
    Point3D pointBefore{};
};

// The pose hint from current: the route onto target, else the fewest of the learner's last steps
// (done, the oldest first) to undo so that one leads on from there.
Hint poseHint(const Task& task, const ModelHistory::Points& current,
              const ModelHistory::Points& target, std::span<const DoneStep> done);
// The hint of a goal matrix or point that shows its sequence's step step (from 1).
Hint sequenceHint(const Task& task, int step);

// The first hint the window would give the learner of a saved answer, as the batch check
// reads it: for a goal pose from where its steps leave the model, else the sequence's first step.
// EStepsFileError or EAnswerFileError where the answer cannot be read or its steps not done.
Hint answerHint(const Task& task, std::string_view answer);

// Whether the hint counts as one used: it tells something not yet told.
bool counts(const Hint& hint);
// The hint in the learner's words, in the language of the run, every value as the panel it is
// typed into takes it: "Missing: Posúvanie (0, -50, 100), then Posúvanie (0, -50, 0)".
std::string hintText(const Hint& hint);
// The same, numbered as the learner asked for it where it counts: "Hint 2. Missing: ...".
std::string numberedHintText(const Hint& hint, int number);

} // namespace kv
