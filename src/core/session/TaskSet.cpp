// TaskSet: the tasks of a folder in order, their work kept in the lesson while the learner is at
// one and in the set while away, and one answer file a task, written whole.
#include "session/TaskSet.h"

#include "model/StepText.h"
#include "model/StepsFile.h"
#include "platform/AtomicFile.h"
#include "platform/Exceptions.h"
#include "platform/RegularFileStream.h"
#include "platform/Translation.h"
#include "platform/ZipArchive.h"
#include "task/AnswerFile.h"
#include "task/TaskFile.h"
#include "task/Verdicts.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <system_error>

namespace kv {

namespace fs = std::filesystem;

namespace {

// Reads the whole file; only a stream gone bad raises, naming the path.
std::string textOf(const std::string& path) {
    RegularFileStream file(path);
    std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (file.bad())
        throw EReadError(filled(translate("Files", "Cannot read file %1"), {path}));
    return text;
}

std::size_t typedCount(TaskGoal goal) {
    // The same counts as the session's typed entries, used to match an answer's numbers to its
    // goal.
    return goal == TaskGoal::Matrix ? 16 : goal == TaskGoal::Point ? 3 : 0;
}

// The shortest text that reads back as number, as the answer's numbers are written.
std::string entryText(double number) {
    // 32 characters hold any double's shortest form; to_chars writes the fewest digits that read
    // back exactly, so 0.1 becomes "0.1".
    std::array<char, 32> text{};
    const auto end = std::to_chars(text.data(), text.data() + text.size(), number).ptr;
    return {text.data(), end};
}

TaskState stateOf(const Task& task, const std::string& answer) {
    if (answer.empty())
        return TaskState::NotTried;
    return checkAnswerText(task, answer).solved ? TaskState::Solved : TaskState::Tried;
}

std::string joined(const std::string& folder, const std::string& name) {
    return (fs::path(folder) / name).string();
}

} // namespace

std::vector<SetTask> readSetTasks(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    // An iterator error ends the loop and raises below; hidden names, names without the .ktask
    // extension and anything but a regular file are skipped.
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (name.starts_with('.') || entry->path().extension() != ".ktask" ||
            !entry->is_regular_file())
            continue;
        names.push_back(name);
    }
    if (error)
        throw EInvalidOp(filled(translate("TaskSet", "The folder %1 cannot be read."), {folder}));
    if (names.empty())
        throw EInvalidOp(filled(translate("TaskSet", "The folder %1 holds no task."), {folder}));
    // Sorted by bytes, so "10.ktask" comes before "2.ktask".
    std::ranges::sort(names);
    std::vector<SetTask> tasks;
    for (const std::string& name : names) {
        SetTask& task = tasks.emplace_back();
        task.fileName = name;
        // A task file that cannot be read still takes its place, with the reason, so the numbering
        // follows the folder.
        try {
            task.task = readTaskFile(joined(folder, name));
        } catch (const Exception& unreadable) {
            task.unreadable = unreadable.what();
        }
    }
    return tasks;
}

std::string setAnswerText(const Task& task, const std::string& taskFileName, const TaskWork& work,
                          const std::string& learner) {
    const std::string header = answerHeader(taskFileName, task.title, work.hints, learner);
    if (task.goal == TaskGoal::Pose)
        return answerStepsText(header, work.steps);
    // The typed entries always follow the header, so they come back as typed; the numbers follow
    // only when every entry reads as one, and otherwise the answer ends there.
    const std::string headed = header + "\n" + typedEntriesLine(work.typed);
    std::vector<double> numbers;
    for (const std::string& entry : work.typed) {
        const std::optional<double> number = typedDouble(entry);
        if (!number)
            return headed + "\n";
        numbers.push_back(*number);
    }
    return answerNumbersText(headed, numbers);
}

TaskWork workOfAnswer(const Task& task, std::string_view text) {
    TaskWork work;
    if (const std::optional<AnswerHeader> header = readAnswerHeader(text))
        work.hints = header->hints;
    if (task.goal == TaskGoal::Pose) {
        const std::vector<FileStep> steps = readStepsText(text);
        Zobraz start;
        start.segmentCount = Zobraz::SEGMENTS_PER_MODEL;
        start.points = startPoints(task);
        // The steps must be doable from the task's start, or this raises.
        checkReplay(start, steps);
        for (const FileStep& step : steps)
            work.steps.push_back(step.step);
        return work;
    }
    const std::size_t count = typedCount(task.goal);
    // The typed line is used when it holds exactly the goal's count; otherwise the numbers are
    // read and written back in their shortest form.
    if (std::optional<std::vector<std::string>> typed = readTypedEntries(text);
        typed && typed->size() == count) {
        work.typed = std::move(*typed);
        return work;
    }
    for (const double number : readAnswerNumbers(text, count))
        work.typed.push_back(entryText(number));
    return work;
}

std::string TaskSet::answersFolderFor(const std::string& folder, const std::string& learner) {
    // Empty, "." and ".." are refused, as is any name with a slash or a NUL; the two-byte string
    // lets find_first_of see the NUL.
    if (learner.empty() || learner == "." || learner == ".." ||
        learner.find_first_of(std::string("/\0", 2)) != std::string::npos)
        throw EInvalidOp(translate("TaskSet", "A learner's name is needed, without a slash."));
    fs::path tasks = fs::path(folder).lexically_normal();
    // A folder given with a trailing slash has an empty last part: "sets/one/" becomes "sets/one",
    // so the answers go to "sets/answers-L".
    if (tasks.filename().empty())
        tasks = tasks.parent_path();
    return (tasks.parent_path() / ("answers-" + learner)).string();
}

// written starts with an empty text per task, meaning no answer file; answers already on disk are
// read only for readable tasks.
TaskSet::TaskSet(Lesson& lesson, const std::string& folder, std::string learner,
                 std::string answersFolder)
    : lesson(lesson), tasksFolder(folder), name(std::move(learner)),
      answers(std::move(answersFolder)), all(readSetTasks(folder)), written(all.size()) {
    std::error_code error;
    // The is_directory check also refuses a path that exists as something other than a folder.
    fs::create_directories(answers, error);
    if (error || !fs::is_directory(answers))
        throw EWriteError(
            filled(translate("TaskSet", "The answers folder %1 cannot be made."), {answers}));
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i].task)
            readAnswer(i);
}

std::string TaskSet::pathOf(std::size_t index) const {
    return joined(tasksFolder, all[index].fileName);
}

std::string TaskSet::answerPath(std::size_t index) const {
    return joined(answers, answerFileName(all[index].fileName));
}

// Without an answer file the task keeps the state the folder gave it.
void TaskSet::readAnswer(std::size_t index) {
    SetTask& task = all[index];
    const std::string path = answerPath(index);
    if (!fs::exists(path))
        return;
    try {
        // written is set first, so an answer whose text was read but could not be taken back is
        // still known, and store leaves it until there is work to write.
        written[index] = textOf(path);
        task.work = workOfAnswer(*task.task, written[index]);
        task.state = stateOf(*task.task, written[index]);
    } catch (const Exception& problem) {
        task.answerProblem = problem.what();
        task.state = TaskState::Tried;
    }
}

void TaskSet::go(std::size_t index) {
    if (index >= all.size())
        throw EInvalidOp(
            filled(translate("TaskSet", "The set has no task %1."), {std::to_string(index + 1)}));
    // The work of the task being left is kept before at moves; a task file that could not be read
    // closes the lesson instead.
    keep();
    at = index;
    if (!all[index].task) {
        lesson.close();
        return;
    }
    lesson.reopenTask(*all[index].task, pathOf(index), all[index].work);
}

void TaskSet::previous() {
    if (at && *at > 0)
        go(*at - 1);
}

void TaskSet::next() {
    // Before any task, next goes to the first; at the last task it stays.
    if (!at)
        go(0);
    else if (*at + 1 < all.size())
        go(*at + 1);
}

void TaskSet::keep() {
    // Only work on the set's current task is kept: a task opened from elsewhere, or none, is left
    // alone.
    if (!at || !lesson.task() || lesson.task()->path() != pathOf(*at))
        return;
    store(*at, lesson.taskWork());
}

// An answer that could not be taken back stays until there is work to write over it.
void TaskSet::store(std::size_t index, const TaskWork& work) {
    SetTask& task = all[index];
    task.work = work;
    // Untouched work gives an empty text, which means the answer file is removed.
    const std::string text =
        isUntouched(work) ? std::string() : setAnswerText(*task.task, task.fileName, work, name);
    if (text == written[index] || (text.empty() && !task.answerProblem.empty()))
        return;
    const std::string path = answerPath(index);
    // A failed remove raises only when the file is still there, so a file already gone is no
    // error.
    if (text.empty() && std::remove(path.c_str()) != 0 && fs::exists(path))
        throw EWriteError(filled(translate("Files", "Cannot write file %1"), {path}));
    if (!text.empty())
        writeFileAtomically(path, text);
    written[index] = text;
    task.answerProblem.clear();
    task.state = stateOf(*task.task, text);
}

std::string TaskSet::handIn() {
    // The current work is written first so that it is handed in too.
    keep();
    const std::string zipPath = fs::path(answers).lexically_normal().string();
    // "answers-L/" and "answers-L" both give "answers-L.zip", whose entries sit in a folder
    // "answers-L" inside it.
    const std::string path =
        (zipPath.ends_with('/') ? zipPath.substr(0, zipPath.size() - 1) : zipPath) + ".zip";
    const std::string inside = fs::path(path).stem().string();
    if (std::ranges::all_of(written, &std::string::empty))
        throw EInvalidOp(translate("TaskSet", "There is no answer to hand in yet."));
    std::vector<ZipEntry> entries;
    for (std::size_t i = 0; i < all.size(); ++i)
        if (!written[i].empty())
            entries.push_back({inside + "/" + answerFileName(all[i].fileName), written[i]});
    std::string archive;
    try {
        // A compression failure is reported as the zip file that cannot be written.
        archive = zipArchive(entries);
    } catch (const EWriteError&) {
        throw EWriteError(filled(translate("Files", "Cannot write file %1"), {path}));
    }
    writeFileAtomically(path, archive);
    return path;
}

} // namespace kv
