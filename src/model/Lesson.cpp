// Lesson: each operation changes the store, the history and the shown line together, then tells
// the watchers once.
#include "model/Lesson.h"

#include "model/Commands.h"
#include "model/OrderComparison.h"
#include "model/StepMotion.h"

#include <algorithm>

// trace is held by reference and used only by replay; historyLimit sets how many steps the history
// keeps.
Lesson::Lesson(TStrings& trace, std::size_t historyLimit) : trace(trace), steps(historyLimit) {}

void Lesson::addWatcher(LessonWatcher& watcher) {
    watchers.push_back(&watcher);
}

void Lesson::removeWatcher(LessonWatcher& watcher) {
    std::erase(watchers, &watcher);
}

// Iterating over a copy keeps the loop valid when a watcher is removed, and the find check skips a
// watcher that an earlier one removed.
void Lesson::tell(LessonChange change) {
    // A watcher may stop watching while it is told.
    for (LessonWatcher* watcher : std::vector(watchers))
        if (std::ranges::find(watchers, watcher) != watchers.end())
            watcher->lessonChanged(change);
}

void Lesson::record(const ModelHistory::State& before, const Step& step,
                    ModelHistory::Unchanged unchanged) {
    // line is updated before the after state is taken, so that state carries the new red line,
    // while the caller has already captured the before state.
    line = redLineOf(step);
    steps.record(before, {model.points, line}, step, unchanged);
}

void Lesson::openModel(const std::string& path) {
    const ModelHistory::State before{model.points, line};
    // fileName is set before load, which reads it, and open becomes true only after the step is
    // recorded.
    fileName = path;
    model.load(fileName);
    record(before, openStep(fileName), ModelHistory::Unchanged::Dropped);
    open = true;
    tell(LessonChange::Opened);
}

void Lesson::run(const Command& command) {
    const ModelHistory::State before{model.points, line};
    record(before, command(model), ModelHistory::Unchanged::Dropped);
    tell(LessonChange::Stepped);
}

void Lesson::applyMatrix(const AffineEntries& entries) {
    run([&](Zobraz& m) { return applyMatrixModel(m, entries); });
}

// Every step is checked before any is replayed; unchanged steps are kept in the list, and the
// watchers are told once, after all the steps.
void Lesson::replay(std::span<const FileStep> fileSteps) {
    checkReplay(model, fileSteps);
    for (const FileStep& step : fileSteps) {
        const ModelHistory::State before{model.points, line};
        record(before, replayStep(model, step.step, trace), ModelHistory::Unchanged::Kept);
    }
    tell(LessonChange::Stepped);
}

// Only the model and the line change here; the history's position is moved by undo or redo before
// this is called.
void Lesson::restore(const ModelHistory::State& state) {
    model.points = state.points;
    line = state.line;
    tell(LessonChange::Restored);
}

void Lesson::undo() {
    if (steps.canUndo())
        restore(steps.undo());
}

void Lesson::redo() {
    if (steps.canRedo())
        restore(steps.redo());
}

// The history and the red line are cleared, but the model's points are left as they are.
void Lesson::close() {
    steps.clear();
    line.reset();
    open = false;
    tell(LessonChange::Closed);
}

Scene Lesson::currentScene() const {
    return {model, line, std::nullopt};
}

// The points come from framePoints with t for the model's 2 * segmentCount points, and the red
// line comes from that entry's step.
Scene Lesson::frameScene(std::size_t entry, double t) const {
    const ModelHistory::Entry& shown = steps.entries()[entry];
    Scene scene{model, redLineOf(shown.step), std::nullopt};
    scene.model.points = framePoints(shown, t, 2 * model.segmentCount);
    return scene;
}

// entry must be at least 1: it pairs entry - 1 with entry, shows the second step's result, and
// adds as the ghost the two steps replayed in swapped order.
Scene Lesson::otherOrderScene(std::size_t entry) const {
    const ModelHistory::Entry& first = steps.entries()[entry - 1];
    const ModelHistory::Entry& second = steps.entries()[entry];
    Scene scene{model, second.after.line,
                swappedPoints(model, first.before.points, first.step, second.step)};
    scene.model.points = second.after.points;
    return scene;
}
