// The hint: the typeable route onto the target or what to undo, each step of a sequence in turn,
// and the words of each.
#include "task/Hint.h"

#include "model/StepText.h"
#include "model/StepsFile.h"
#include "platform/Conversions.h"
#include "platform/Lines.h"
#include "platform/Translation.h"
#include "task/Route.h"
#include "task/Verdicts.h"

#include <algorithm>

namespace kv {

namespace {

// How many of the learner's last steps an undo looks back over before it goes back to the start.
constexpr std::size_t undoLookBack = 8;

// A number as typed into the Typed Matrix: the shortest text that reads back as it, in the user's
// decimal separator.
std::string typedText(double value) {
    // exactText gives the shortest text that reads back the same. Only its first '.' is swapped,
    // so with a comma separator 0.5 becomes "0,5".
    std::string text = exactText(value);
    const std::size_t point = text.find('.');
    if (point != std::string::npos)
        text.replace(point, 1, decimalSeparator());
    return text;
}

// Writes only the top three rows, values 0 to 11 taken row by row: rows are joined by "; " and
// entries by the list separator, inside parentheses.
std::string matrixRowsText(const Step& step) {
    std::string text;
    for (int row = 0; row < 3; ++row) {
        text += row == 0 ? "(" : "; ";
        for (int column = 0; column < 4; ++column)
            text += (column == 0 ? "" : listSeparator()) + typedText(step.values[4 * row + column]);
    }
    return text + ")";
}

// A step as the learner types it: its panel's name with its values, a typed matrix with its rows.
std::string typedName(const Step& step) {
    if (step.kind == StepKind::Matrix)
        return kindCaptionText(step.kind) + " " + matrixRowsText(step);
    return stepName(step);
}

// Joins the steps in the order they are to be typed, with the translated ", then " between them;
// an empty route gives empty text.
std::string routeText(const std::vector<Step>& route) {
    std::string text;
    for (const Step& step : route)
        text += (text.empty() ? "" : translate("Task", ", then ")) + typedName(step);
    return text;
}

// A matrix as lines of four entries as shown for reading: what rounding leaves of a 0 reads 0, a
// cosine of 90 degrees no 6.12323e-17, and six significant digits keep a typed product well within
// a task's tolerance.
std::string matrixLines(const Eigen::Matrix4d& m) {
    std::string lines;
    for (int row = 0; row < 4; ++row) {
        // Entries are separated by three spaces, and there is no line end after the fourth row.
        for (int column = 0; column < 4; ++column)
            lines += (column > 0 ? "   " : "") + readableEntry(m, row, column);
        lines += row < 3 ? "\n" : "";
    }
    return lines;
}

std::string pointText(const Point3D& p) {
    const auto [x, y, z] = readableCoordinates(p.x, p.y, p.z);
    return "(" + x + listSeparator() + y + listSeparator() + z + ")";
}

std::string undoText(const Hint& hint) {
    const std::string then = routeText(hint.route);
    // A single undo uses the singular message. Otherwise %n is the number of steps, %1 is the
    // first undone step's number and %2 is that step.
    if (hint.undo == 1)
        return filled(translate("Task", "No step of the allowed kinds leads on from here. Undo the "
                                        "last step, %1; then: %2"),
                      {stepName(hint.undone), then});
    return filled(translate("Task",
                            "No step of the allowed kinds leads on from here. Undo the last %n "
                            "steps, back to before step %1, %2; then: %3",
                            nullptr, static_cast<int>(hint.undo)),
                  {std::to_string(hint.from), stepName(hint.undone), then});
}

std::string sequenceText(const Hint& hint) {
    const std::string matrix = matrixLines(hint.matrix);
    // For the first step, no earlier steps exist to show.
    if (hint.step == 1)
        return filled(translate("Task", "The first step's matrix:\n%1"), {matrix});
    // A point task shows where the point lies before this step; any other task shows the product
    // of the earlier steps instead.
    if (hint.point > 0)
        return filled(translate("Task", "Step %1's matrix:\n%2\nPoint %3 after the steps before "
                                        "it: %4"),
                      {std::to_string(hint.step), matrix, std::to_string(hint.point),
                       pointText(hint.pointBefore)});
    return filled(translate("Task", "Step %1's matrix:\n%2\nThe steps before it make:\n%3"),
                  {std::to_string(hint.step), matrix, matrixLines(hint.before)});
}

} // namespace

Hint poseHint(const Task& task, const ModelHistory::Points& current,
              const ModelHistory::Points& target, std::span<const DoneStep> done) {
    Hint hint;
    const std::optional<std::vector<Step>> route =
        typeableRoute(current, target, task.allowed, task.tolerance);
    if (route) {
        // An empty route means the model already lies on the target.
        hint.kind = route->empty() ? Hint::Kind::Nothing : Hint::Kind::Route;
        hint.route = *route;
        return hint;
    }
    // Back over the last few steps, then to the start.
    const std::size_t looked = std::min(done.size(), undoLookBack);
    for (std::size_t undo = 1; undo <= done.size(); ++undo) {
        // Tries undoing 1 up to 8 steps, then only the whole history. With 20 steps it tries 1 to
        // 8 and then 20; with 5 steps it tries 1 to 5. With no steps nothing is tried and the
        // result is NoRoute.
        if (undo > looked && undo != done.size())
            continue;
        // The pose before this step is the pose left once the last undo steps are undone.
        const DoneStep& back = done[done.size() - undo];
        const std::optional<std::vector<Step>> after =
            typeableRoute(back.before, target, task.allowed, task.tolerance);
        if (!after)
            continue;
        hint.kind = Hint::Kind::Undo;
        hint.undo = undo;
        // from is the 1-based number of the earliest undone step: with 20 steps and undo 3, it is
        // step 18.
        hint.from = done.size() - undo + 1;
        hint.undone = back.step;
        hint.route = *after;
        return hint;
    }
    hint.kind = Hint::Kind::NoRoute;
    return hint;
}

Hint sequenceHint(const Task& task, int step) {
    Hint hint;
    // step counts from 1; a step past the last gives NoMore.
    if (step > static_cast<int>(task.steps.size())) {
        hint.kind = Hint::Kind::NoMore;
        return hint;
    }
    hint.kind = Hint::Kind::SequenceStep;
    hint.step = step;
    for (int i = 0; i + 1 < step; ++i)
        hint.before = stepMatrix(task.steps[i].step) * hint.before;
    hint.matrix = stepMatrix(task.steps[step - 1].step);
    if (task.goal == TaskGoal::Point) {
        hint.point = task.point;
        // A copy cut to the first step - 1 steps gives the point as those steps leave it.
        Task before = task;
        before.steps.resize(static_cast<std::size_t>(step - 1));
        hint.pointBefore = taskPoint(before);
    }
    return hint;
}

Hint answerHint(const Task& task, std::string_view answer) {
    if (task.goal != TaskGoal::Pose)
        return sequenceHint(task, 1);
    const std::vector<FileStep> read = readStepsText(answer);
    Zobraz model = startModel(task);
    checkReplay(model, read);
    NoTrace trace;
    std::vector<DoneStep> done;
    for (const FileStep& step : read) {
        // Keeps each step's starting points with its replayed step, which poseHint needs to work
        // out undos; the hint starts from the points the whole answer leaves.
        const ModelHistory::Points before = model.points;
        done.push_back({before, replayStep(model, step.step, trace)});
    }
    return poseHint(task, model.points, targetPoints(task), done);
}

bool counts(const Hint& hint) {
    // Nothing, Solved and NoMore are not counted as hints given; numberedHintText shows these
    // without a number.
    return hint.kind != Hint::Kind::Nothing && hint.kind != Hint::Kind::Solved &&
           hint.kind != Hint::Kind::NoMore;
}

std::string hintText(const Hint& hint) {
    switch (hint.kind) {
    case Hint::Kind::Nothing:
        return translate("Task", "Nothing is missing: the model lies on the target.");
    case Hint::Kind::Solved:
        return translate("Task", "Nothing is missing: the answer is right.");
    case Hint::Kind::Route:
        return filled(translate("Task", "Missing: %1"), {routeText(hint.route)});
    case Hint::Kind::Undo:
        return undoText(hint);
    case Hint::Kind::NoRoute:
        return translate("Task", "No route of typeable steps of the allowed kinds is found from "
                                 "here: undo back to the task's start and follow the prompt.");
    case Hint::Kind::SequenceStep:
        return sequenceText(hint);
    case Hint::Kind::NoMore:
        return translate("Task", "No more hints: every step's matrix has been shown.");
    }
    // Reached only for a kind outside the listed ones.
    return {};
}

std::string numberedHintText(const Hint& hint, int number) {
    if (!counts(hint))
        return hintText(hint);
    // For example, number 2 with a route hint gives "Hint 2. Missing: …".
    return filled(translate("Task", "Hint %1. %2"), {std::to_string(number), hintText(hint)});
}

} // namespace kv
