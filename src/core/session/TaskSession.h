// TaskSession: the task open in a lesson - the task and the file it came from, its target, the
// hints used, the answer typed for a goal matrix or point, and the verdict of the last check.
// The lesson owns it and gives it the work to check; the task window shows it.
#pragma once

#include "model/ModelHistory.h"
#include "task/Hint.h"
#include "task/Task.h"
#include "task/Verdicts.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kv {

// The work on a task as a set keeps it while the learner is at another of its tasks.
struct TaskWork {
    // The learner's steps since the task opened, as done.
    std::vector<Step> steps;
    // The entries typed for a goal matrix or point, as typed; none for a goal pose.
    std::vector<std::string> typed;
    int hints = 0;
    // Whether the work had been checked since it last changed.
    bool checked = false;
};
// Whether work holds nothing the learner did.
bool isUntouched(const TaskWork& work);

class TaskSession {
public:
    // path: the task file, in the bytes the file system knows it by.
    TaskSession(Task task, std::string path);

    const Task& task() const { return asked; }
    const std::string& path() const { return file; }
    // goal pose: the points to reach.
    const std::optional<ModelHistory::Points>& target() const { return reach; }
    int hintsUsed() const { return hints; }
    // The hints counted as used earlier, when work on the task comes back.
    void restoreHints(int used) { hints = used; }

    // The answer typed for a goal matrix (16 entries, row by row) or a goal point (x, y, z), each
    // as typed; none for a goal pose.
    const std::vector<std::string>& typed() const { return entries; }
    // A typed entry changed: the verdict, given for the answer before, is gone.
    void type(std::size_t entry, std::string text);

    // The verdict of the last check, or none before the first and since the work changed.
    const std::optional<TaskVerdict>& verdict() const { return checked; }
    // The work the verdict was given for changed.
    void forgetVerdict() { checked.reset(); }
    // Checks the work: the pose current reached by learnerSteps (the steps since the task
    // opened), or the typed answer.
    const TaskVerdict& check(const ModelHistory::Points& current,
                             std::span<const Step> learnerSteps);
    // The answer as Save Answer writes it and the batch check reads it, its first comment line
    // naming the task's file and the hints used: for a goal pose the learner's steps, else the
    // typed numbers with a full stop. EInvalidOp naming the entry where one is empty or no number.
    std::string answerText(std::span<const Step> learnerSteps) const;
    // The typed entries no check can read, named: "Empty: row 1, column 2. Not a number: x.";
    // nothing where every entry reads as a number.
    std::string unreadText() const;
    // The next hint from current, which done (the learner's steps since the task opened) reached;
    // counted as used where it tells something new.
    Hint hint(const ModelHistory::Points& current, std::span<const DoneStep> done);

private:
    Task asked;
    std::string file;
    std::optional<ModelHistory::Points> reach;
    int hints = 0;
    std::vector<std::string> entries;
    std::optional<TaskVerdict> checked;
};

} // namespace kv
