// Lesson: the learner's work, owned once - the model store, its history of steps, the line
// the picture shows and the task open, if any - and every operation on them: open a model or a
// task, run a command, undo, redo, close, replay a steps file, apply a typed matrix, and the
// scenes the picture can show. Windows
// and the batch run work through it; each view watches it through LessonWatcher and is told once
// per change.
#pragma once

#include "model/ModelHistory.h"
#include "model/Picture.h"
#include "model/StepsFile.h"
#include "model/Zobraz.h"
#include "session/TaskSession.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kv {

class TStrings;

// What a change of the lesson was, for its watchers.
enum class LessonChange {
    // A model file was read (whatever the reader reported); the picture draws it over itself.
    Opened,
    // A command, a typed matrix or a replay did steps.
    Stepped,
    // A command ran and moved no point: no step was recorded, and the picture is drawn again as
    // after a step.
    NoStep,
    // Undo or Redo put a state back.
    Restored,
    // File > Close: the history is empty and no model is in use.
    Closed,
    // A task was opened, its model with it and the history starting there.
    TaskOpened,
    // The task was closed; the model stays as it is.
    TaskClosed,
};

class LessonWatcher {
public:
    virtual void lessonChanged(LessonChange change) = 0;

protected:
    ~LessonWatcher() = default;
};

class Lesson {
public:
    // A command on the model store, returning the step it did.
    using Command = std::function<Step(Zobraz& model)>;

    // trace: where a replayed scaling writes its trace lines, as the panel's command does.
    // historyLimit: how many steps the history keeps (a batch run keeps all it is given).
    explicit Lesson(TStrings& trace, std::size_t historyLimit = ModelHistory::capacity);

    Zobraz& store() { return model; }
    const Zobraz& store() const { return model; }
    const ModelHistory& history() const { return steps; }
    // The line the picture shows beneath the model, after a rotation about a line.
    const std::optional<WholeLine>& shownLine() const { return line; }
    // Whether a model file has been opened since the start or the last close, whatever its load
    // reported: the commands work on the model only then.
    bool isOpen() const { return open; }
    // The task open, or none.
    const TaskSession* task() const { return shownTask ? &*shownTask : nullptr; }
    TaskSession* task() { return shownTask ? &*shownTask : nullptr; }

    void addWatcher(LessonWatcher& watcher);
    void removeWatcher(LessonWatcher& watcher);

    // What a model file that could not be read as a model is reported with: the reader's message,
    // before anything changes. A report that raises leaves the lesson as it was.
    using Report = std::function<void(const std::string& message)>;

    // Reads the model file at path (in the bytes the file system knows it by) as File > Open does:
    // a file that cannot be read or holds no model is given to report, and the points stay.
    void openModel(const std::string& path, const Report& report = {});
    // Runs command on the model and records its step; whether it recorded one: a command that
    // moved no point is no step, and one that raises changes nothing and is not recorded.
    bool run(const Command& command);
    void applyMatrix(const AffineEntries& entries);
    // Replays the steps through their commands, each a step Undo takes back, kept even where it
    // moves no point, so that the history numbers them as the file does; all of them or, when one
    // cannot be done (EStepsFileError naming its line), none.
    void replay(std::span<const FileStep> steps);
    void undo();
    void redo();
    // File > Close; a task open ends with it.
    void close();

    // Opens task, read from path, as File > Open opens a model: its model in use, the history
    // starting there with the open as its first step, and its target for a goal pose. Any task
    // open before ends; opening a model file ends one too.
    void openTask(const Task& task, const std::string& path);
    // Ends the task and its target; the model and its history stay.
    void closeTask();
    // The learner's steps since the task opened, as done (none when no task is open).
    std::vector<Step> taskSteps() const;
    // The open task's work, as a set keeps it while the learner is away. EInvalidOp when no task
    // is open.
    TaskWork taskWork() const;
    // Opens task as openTask does, with work back on it: its steps replayed, its entries typed,
    // its hints counted, and checked again where it was; the watchers are told once, as of an
    // open. Steps that cannot be done from the task's model raise EStepsFileError naming the
    // step, and nothing changes.
    void reopenTask(const Task& task, const std::string& path, const TaskWork& work);
    // The open task's verdict on the work now: the model and the steps since the task opened, or
    // the typed answer. EInvalidOp when no task is open.
    const TaskVerdict& checkTask();
    // The open task's answer as Save Answer writes it (TaskSession::answerText). EInvalidOp when no
    // task is open or a typed entry is no number.
    std::string answerText() const;
    // The open task's next hint from the model now, counted as used; for a goal matrix or a goal
    // point, the first step of the task's sequence. EInvalidOp when no task is open.
    Hint hint();
    // The work since the model in use was opened, as a task's model and solution: the model's 72
    // digits as the open read them and the steps done since, undone ones left out; the task's
    // other parts as a task without them has them. EInvalidOp saying why, in the user's words,
    // when no model is open, the history no longer holds its opening, or no step has been done
    // since.
    Task workAsTask() const;
    // The model file or the task file the model in use was opened from, or empty.
    std::string openedFrom() const;

    // What the picture shows now: the model over its line, over the target while a task is open.
    Scene currentScene() const;
    // The history entry's step t of the way through, 0 <= t <= 1.
    Scene frameScene(std::size_t entry, double t) const;
    // The entry's step and the one before it as done, over the model had they been done the other
    // way round in grey; a step that cannot be done the other way raises as its command does.
    Scene otherOrderScene(std::size_t entry) const;

private:
    bool record(const ModelHistory::State& before, const Step& step,
                ModelHistory::Unchanged unchanged);
    void restore(const ModelHistory::State& state);
    void tell(LessonChange change);
    void startTask(const Task& task, const std::string& path);
    void replaySteps(std::span<const FileStep> steps);
    std::optional<ModelHistory::Points> target() const;
    // The newest File > Open among the done steps, or none.
    std::optional<std::size_t> openEntry() const;

    TStrings& trace;
    Zobraz model;
    ModelHistory steps;
    std::optional<WholeLine> line;
    bool open = false;
    std::optional<TaskSession> shownTask;
    std::vector<LessonWatcher*> watchers;
};

} // namespace kv
