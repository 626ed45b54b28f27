// The program's work without a window: a model loaded, a steps file replayed on it, and the
// picture and the worksheet written, for making worksheets by the dozen; and a folder of answers
// checked against their task or against the folder of tasks they answer; and tasks made by the
// dozen into a folder for a class.
#pragma once

#include "platform/qt/Language.h"
#include "task/TaskMaker.h"

#include <QByteArray>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// What the command line asks of that work. Every path is the bytes given (a file:// URL already
// made its local path), the model's made absolute as File > Open has it.
struct BatchRequest {
    QByteArray model;
    std::optional<QByteArray> steps;
    std::optional<QByteArray> picture;
    std::optional<QByteArray> worksheet;
};

// kvadrilon [--replay STEPS] [--picture OUT.png|OUT.svg] [--worksheet OUT.pdf] MODEL. Needs no
// display; standard error holds the program's own lines only. Returns the exit status: 0 when
// everything asked for is written, 1 when a file is not available, not valid or cannot be written
// (an output that is an input, or is no regular file): one line on standard error, nothing
// written. Every line and the worksheet in language.
int runBatch(const char* program, const BatchRequest& request, Language language);

// kvadrilon --check TASK [--csv] ANSWER...: the task (a task file, or a folder of them as
// --make-tasks writes it) and the answers, each path the bytes given.
struct CheckRequest {
    QByteArray task;
    std::vector<QByteArray> answers;
    bool csv = false;
};

// Checks each answer against the task as the window's Check does, one line an answer on standard
// output (a header row and one row an answer with csv). Where the task is a folder, each answer
// is checked against the task its header names in that folder; one without a header, or naming a
// task the folder does not hold or a name that is no file name of its own, is refused. Needs no
// display. Returns 0 when every answer is solved, 1 when any is not, was refused or the task was
// (its one line on standard error). Every line in language, the CSV's header and its solved
// column as the format has them.
int runCheck(const char* program, const CheckRequest& request, Language language);

// kvadrilon --make-tasks N --seed S [--goal G] [--kinds KIND,...] [--steps K] --out DIR MODEL:
// making.model is filled from the model file, the model's path absolute, out the bytes given.
struct MakeTasksRequest {
    QByteArray model;
    QByteArray out;
    kv::TaskMaking making;
};

// Writes DIR/task-01.ktask ... (the learners' files: a pose task with its target, never its
// steps), DIR/solutions/task-01.ktask ... (the teacher's whole tasks), and DIR/sheet.pdf (the
// questions) and DIR/key.pdf (the answers). Everything is made in a
// folder beside DIR and moved into place at the end, so that a failure leaves nothing; DIR is new
// or an empty folder. Needs no display. Returns 0 when written, 1 when the model is not available
// or valid, DIR is not new or empty, the tasks cannot be made or not written (one line on
// standard error). The line and the documents in language.
int runMakeTasks(const char* program, const MakeTasksRequest& request, Language language);

// Every file of a made folder, written into folder (the staging folder, moved into place once
// this returns): the tasks whole, as made from the model file modelFileName. EWriteError when one
// cannot be written.
void writeTaskFolder(const std::filesystem::path& folder, const std::vector<kv::Task>& tasks,
                     const std::string& modelFileName);
