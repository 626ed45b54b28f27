// TaskSet: a folder of tasks a learner works through in order - the tasks in name order, where
// the learner is, each task's state and work - with the answers kept together in a folder of
// their own, one answer a task, written whenever its work changes and read back on reopening.
//
// The set works on the lesson it is given: going to a task keeps the work of the task left and
// opens the new one in the lesson with its own work back. The window tells the set when the
// work changed (after a step, an undo, a typed entry or a hint) through keep().
#pragma once

#include "session/Lesson.h"
#include "task/Task.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace kv {

enum class TaskState { NotTried, Tried, Solved };

// A task of the set as the learner left it.
struct SetTask {
    // The task file's name in the set's folder, e.g. "task-03.ktask".
    std::string fileName;
    // None when the file could not be read as a task; unreadable says why.
    std::optional<Task> task;
    std::string unreadable;
    TaskWork work;
    TaskState state = TaskState::NotTried;
    // Why an answer found in the answers folder could not be taken back; the file stays as it
    // is until the learner works on the task again.
    std::string answerProblem;
};

// The tasks of folder, its .ktask files in the order of their names (byte by byte), each read
// or named as unreadable with the reason. EInvalidOp when the folder cannot be listed or holds no
// task file.
std::vector<SetTask> readSetTasks(const std::string& folder);

class TaskSet {
public:
    // The answers folder a set gets by default: answers-LEARNER beside the set's folder.
    // EInvalidOp when learner is empty or no name a folder can have.
    static std::string answersFolderFor(const std::string& folder, const std::string& learner);

    // Opens the tasks of folder (readSetTasks) for learner, the answers kept in answersFolder,
    // made when missing (EWriteError when it cannot be); the answers there come back as each
    // task's work and state. No task is opened in lesson until go.
    TaskSet(Lesson& lesson, const std::string& folder, std::string learner,
            std::string answersFolder);

    const std::vector<SetTask>& tasks() const { return all; }
    // Where the learner is, or none before the first go.
    std::optional<std::size_t> current() const { return at; }
    const std::string& folder() const { return tasksFolder; }
    const std::string& learner() const { return name; }
    const std::string& answersFolder() const { return answers; }
    // The answer file of the task at index, whether written yet or not.
    std::string answerPath(std::size_t index) const;

    // Keeps the work of the task the learner leaves, then opens the task at index in the lesson
    // with its work back; an unreadable task closes the lesson's model and opens nothing.
    // EInvalidOp for an index beyond the set; EWriteError when the work left cannot be written.
    void go(std::size_t index);
    // The task before or after the current one; nothing at either end.
    void previous();
    void next();

    // Takes the lesson's work on the current task into the set and, when it changed, writes its
    // answer (or removes it when nothing is left of the work). Nothing when the lesson has no
    // task of the set open. EWriteError when the answer cannot be written.
    void keep();

    // Writes the answers folder as one zip beside it (answersFolder + ".zip"), every answer
    // written so far inside under the folder's name; returns its path. EWriteError when it cannot
    // be written.
    std::string handIn();

private:
    std::string pathOf(std::size_t index) const;
    void readAnswer(std::size_t index);
    void store(std::size_t index, const TaskWork& work);

    Lesson& lesson;
    std::string tasksFolder;
    std::string name;
    std::string answers;
    std::vector<SetTask> all;
    // The text of each task's answer file as written, empty where there is none.
    std::vector<std::string> written;
    std::optional<std::size_t> at;
};

// The answer as a set writes it: the header naming the task, its hints and the learner; for a
// goal pose the steps, else the entries as typed on their comment line and, when each is a
// number, the numbers as Save Answer writes them.
std::string setAnswerText(const Task& task, const std::string& taskFileName, const TaskWork& work,
                          const std::string& learner);
// The work an answer of the set holds: steps, entries and hints; EStepsFileError or
// EAnswerFileError where it is no answer to the task.
TaskWork workOfAnswer(const Task& task, std::string_view text);

} // namespace kv
