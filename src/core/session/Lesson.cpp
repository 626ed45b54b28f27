// Lesson: each operation changes the store, the history and the shown line together, then tells
// the watchers once.
#include "session/Lesson.h"

#include "model/Commands.h"
#include "model/OrderComparison.h"
#include "model/StepMotion.h"
#include "platform/Exceptions.h"
#include "platform/Translation.h"
#include "task/Task.h"

#include <algorithm>

namespace kv {

namespace {} // namespace

// The history keeps at most historyLimit steps; trace is held by reference, so the caller's
// TStrings must outlive the lesson.
Lesson::Lesson(TStrings& trace, std::size_t historyLimit) : trace(trace), steps(historyLimit) {}

// Only the pointer is kept, so a watcher must remove itself before it is destroyed; one added
// twice is told twice until removeWatcher erases both.
void Lesson::addWatcher(LessonWatcher& watcher) {
    watchers.push_back(&watcher);
}

void Lesson::removeWatcher(LessonWatcher& watcher) {
    std::erase(watchers, &watcher);
}

// Looping over a copy keeps the loop valid when the vector changes, the find skips a watcher
// removed earlier in the same round, and a watcher added during the round is first told of the
// next change.
void Lesson::tell(LessonChange change) {
    // A watcher may stop watching while it is told.
    for (LessonWatcher* watcher : std::vector(watchers))
        if (std::ranges::find(watchers, watcher) != watchers.end())
            watcher->lessonChanged(change);
}

// The shown line follows the step even when the history does not record it; only a recorded step
// forgets the task's verdict.
bool Lesson::record(const ModelHistory::State& before, const Step& step,
                    ModelHistory::Unchanged unchanged) {
    line = redLineOf(step);
    const bool recorded = steps.record(before, {model.points, line}, step, unchanged);
    if (recorded && shownTask)
        shownTask->forgetVerdict();
    return recorded;
}

// The file is read and reported before anything changes, so a report that raises leaves the lesson
// as it was; an open task is closed first, so watchers hear TaskClosed before Opened.
void Lesson::openModel(const std::string& path, const Report& report) {
    const ModelFileRead read = readModelFile(path);
    if (!read.digits && report)
        report(read.message);
    if (shownTask)
        closeTask();
    const ModelHistory::State before{model.points, line};
    model.segmentCount = Zobraz::SEGMENTS_PER_MODEL;
    // An unreadable file leaves the points as they were, yet its open step is still given to the
    // history and the lesson counts as open.
    if (read.digits)
        std::ranges::copy(fittedPoints(*read.digits), model.points.begin());
    record(before, openStep(path, read.digits), ModelHistory::Unchanged::Dropped);
    open = true;
    tell(LessonChange::Opened);
}

bool Lesson::run(const Command& command) {
    const ModelHistory::State before{model.points, line};
    // A command that raises is not recorded and no watcher is told.
    const bool recorded = record(before, command(model), ModelHistory::Unchanged::Dropped);
    tell(recorded ? LessonChange::Stepped : LessonChange::NoStep);
    return recorded;
}

void Lesson::applyMatrix(const AffineEntries& entries) {
    // Goes through run, so it records and tells as a command does; whether a step was recorded is
    // not passed on.
    run([&](Zobraz& m) { return applyMatrixModel(m, entries); });
}

void Lesson::replay(std::span<const FileStep> fileSteps) {
    // The steps are checked on the model first, so one that cannot be done raises before the
    // history holds any of them.
    checkReplay(model, fileSteps);
    replaySteps(fileSteps);
    tell(LessonChange::Stepped);
}

void Lesson::replaySteps(std::span<const FileStep> fileSteps) {
    // No watcher is told here: replay and reopenTask each tell once after all the steps.
    for (const FileStep& step : fileSteps) {
        const ModelHistory::State before{model.points, line};
        record(before, replayStep(model, step.step, trace), ModelHistory::Unchanged::Kept);
    }
}

void Lesson::restore(const ModelHistory::State& state) {
    // segmentCount is not part of a history state and stays as it is.
    model.points = state.points;
    line = state.line;
    if (shownTask)
        shownTask->forgetVerdict();
    tell(LessonChange::Restored);
}

void Lesson::undo() {
    // With nothing to undo or redo, no watcher is told.
    if (steps.canUndo())
        restore(steps.undo());
}

void Lesson::redo() {
    if (steps.canRedo())
        restore(steps.redo());
}

void Lesson::close() {
    // The task ends without a TaskClosed telling; the points stay in the store while the history
    // and the line are gone.
    shownTask.reset();
    steps.clear();
    line.reset();
    open = false;
    tell(LessonChange::Closed);
}

void Lesson::openTask(const Task& task, const std::string& path) {
    startTask(task, path);
    tell(LessonChange::TaskOpened);
}

void Lesson::startTask(const Task& task, const std::string& path) {
    // The old task ends without telling anyone; openTask and reopenTask tell TaskOpened once.
    shownTask.reset();
    steps.clear();
    model.points = startPoints(task);
    model.segmentCount = Zobraz::SEGMENTS_PER_MODEL;
    line.reset();
    // Undo goes back no further than the task's own model.
    steps.record({model.points, line}, {model.points, line}, openStep(path, task.model),
                 ModelHistory::Unchanged::Kept);
    steps.keepFirst();
    open = true;
    // Made last, after the open step is recorded directly on the history rather than through
    // record, so the new session starts with no verdict.
    shownTask.emplace(task, path);
}

void Lesson::closeTask() {
    if (!shownTask)
        return;
    shownTask.reset();
    tell(LessonChange::TaskClosed);
}

std::vector<Step> Lesson::taskSteps() const {
    // Only done entries count and Open entries are skipped: with entries Open, A, B, C after one
    // undo, doneCount is 3 and the result is A, B.
    std::vector<Step> done;
    if (!shownTask)
        return done;
    for (std::size_t i = 0; i < steps.doneCount(); ++i)
        if (steps.entries()[i].step.kind != StepKind::Open)
            done.push_back(steps.entries()[i].step);
    return done;
}

TaskWork Lesson::taskWork() const {
    if (!shownTask)
        throw EInvalidOp(translate("Lesson", "no task is open"));
    return {taskSteps(), shownTask->typed(), shownTask->hintsUsed(),
            shownTask->verdict().has_value()};
}

void Lesson::reopenTask(const Task& task, const std::string& path, const TaskWork& work) {
    std::vector<FileStep> replayed;
    for (const Step& step : work.steps)
        replayed.push_back({static_cast<int>(replayed.size() + 1), step});
    Zobraz start;
    start.segmentCount = Zobraz::SEGMENTS_PER_MODEL;
    start.points = startPoints(task);
    // Checked from a fresh start model before startTask, so steps that cannot be done raise while
    // the lesson is still untouched.
    checkReplay(start, replayed);
    startTask(task, path);
    replaySteps(replayed);
    // Copies only as many entries as both lists hold, so a longer or shorter typed list is cut to
    // fit.
    for (std::size_t i = 0; i < std::min(work.typed.size(), shownTask->typed().size()); ++i)
        shownTask->type(i, work.typed[i]);
    shownTask->restoreHints(work.hints);
    // Checked after the replay, whose records forgot any verdict, so the check sees the restored
    // model and steps.
    if (work.checked)
        shownTask->check(model.points, taskSteps());
    tell(LessonChange::TaskOpened);
}

const TaskVerdict& Lesson::checkTask() {
    if (!shownTask)
        throw EInvalidOp(translate("Lesson", "no task is open"));
    return shownTask->check(model.points, taskSteps());
}

std::string Lesson::answerText() const {
    if (!shownTask)
        throw EInvalidOp(translate("Lesson", "no task is open"));
    return shownTask->answerText(taskSteps());
}

Hint Lesson::hint() {
    if (!shownTask)
        throw EInvalidOp(translate("Lesson", "no task is open"));
    // Each DoneStep pairs a done step with the points it started from; Open entries are left out.
    std::vector<DoneStep> done;
    for (std::size_t i = 0; i < steps.doneCount(); ++i)
        if (const ModelHistory::Entry& entry = steps.entries()[i];
            entry.step.kind != StepKind::Open)
            done.push_back({entry.before.points, entry.step});
    return shownTask->hint(model.points, done);
}

std::optional<std::size_t> Lesson::openEntry() const {
    // i runs from doneCount down to 1 and indexes i - 1, so the unsigned count never wraps below
    // zero.
    for (std::size_t i = steps.doneCount(); i > 0; --i)
        if (steps.entries()[i - 1].step.kind == StepKind::Open)
            return i - 1;
    return std::nullopt;
}

std::string Lesson::openedFrom() const {
    const std::optional<std::size_t> entry = openEntry();
    return entry ? steps.entries()[*entry].step.fileName : std::string();
}

// The opening's own state holds the points as read: a later change of the file changes nothing.
Task Lesson::workAsTask() const {
    if (!open || steps.entries().empty())
        throw EInvalidOp(translate("Lesson", "No model is open."));
    const std::optional<std::size_t> entry = openEntry();
    // The history's step limit fills the %n of the message below.
    const int kept = static_cast<int>(steps.stepLimit());
    if (!entry)
        throw EInvalidOp(translate("Lesson",
                                   "The history no longer holds the opening of the model: it keeps "
                                   "the last %n steps.",
                                   nullptr, kept));
    const std::optional<ModelDigits>& digits = steps.entries()[*entry].step.digits;
    if (!digits)
        throw EInvalidOp(
            translate("Lesson", "The model in use is not a model as a file holds it."));
    Task task;
    task.model = *digits;
    // Only done steps after the newest Open go in, renumbered from 1; steps an undo left for redo
    // are left out.
    for (std::size_t i = *entry + 1; i < steps.doneCount(); ++i)
        task.steps.push_back({static_cast<int>(task.steps.size() + 1), steps.entries()[i].step});
    if (task.steps.empty())
        throw EInvalidOp(translate("Lesson", "No step has been done since the model was opened."));
    return task;
}

Scene Lesson::currentScene() const {
    return {model, line, std::nullopt, target()};
}

Scene Lesson::frameScene(std::size_t entry, double t) const {
    const ModelHistory::Entry& shown = steps.entries()[entry];
    Scene scene{model, redLineOf(shown.step), std::nullopt, target()};
    scene.model.points = framePoints(shown, t, 2 * model.segmentCount);
    return scene;
}

Scene Lesson::otherOrderScene(std::size_t entry) const {
    // Needs an entry before it, so entry must be at least 1 and below the entry count; the grey
    // model starts from the first step's points before it.
    const ModelHistory::Entry& first = steps.entries()[entry - 1];
    const ModelHistory::Entry& second = steps.entries()[entry];
    Scene scene{model, second.after.line,
                swappedPoints(model, first.before.points, first.step, second.step), target()};
    scene.model.points = second.after.points;
    return scene;
}

std::optional<ModelHistory::Points> Lesson::target() const {
    return shownTask ? shownTask->target() : std::nullopt;
}

} // namespace kv
