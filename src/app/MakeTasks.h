// The work without a window for a class: tasks made by the dozen into a folder, with their
// solutions, the question sheet and the answer key.
#pragma once

#include "platform/qt/Language.h"
#include "task/Task.h"
#include "task/TaskMaker.h"

#include <QByteArray>
#include <filesystem>
#include <string>
#include <vector>

// kvadrilon --make-tasks N --seed S [--goal G] [--kinds KIND,...] [--steps K] --out DIR MODEL:
// making.model is filled from the model file, the model's path absolute, out the bytes given.
struct MakeTasksRequest {
    QByteArray model;
    QByteArray out;
    kv::TaskMaking making;
};

// Writes DIR/task-01.ktask ... (the learners' files: a pose task with its target, never its
// steps), DIR/solutions/task-01.ktask ... (the teacher's whole tasks), and DIR/sheet.pdf (the
// questions) and DIR/key.pdf (the answers). DIR is new, and made, or an empty folder (a mount
// point, a folder in a read-only parent, a link to one); a failure takes away what it wrote, so
// that it leaves nothing. Needs no display. Returns 0 when written, 1 when the model is not
// available or valid, DIR is not new or empty, the tasks cannot be made or not written (one line
// on standard error naming the cause). The line and the documents in language.
int runMakeTasks(const char* program, const MakeTasksRequest& request, Language language);

// Every file of a made folder, written into folder: the tasks whole, as made from the model file
// modelFileName. EWriteError naming the file and the system's reason when one cannot be written.
void writeTaskFolder(const std::filesystem::path& folder, const std::vector<kv::Task>& tasks,
                     const std::string& modelFileName);
