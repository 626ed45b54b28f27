// The work without a window for a teacher's checking: the answers of a folder checked against
// their task, or against the folder of tasks they answer.
#pragma once

#include "platform/qt/Language.h"

#include <QByteArray>
#include <vector>

// kvadrilon --check TASK [--csv] [--hint] ANSWER...: the task (a task file, or a folder of them
// as --make-tasks writes it) and the answers, each path the bytes given.
struct CheckRequest {
    QByteArray task;
    std::vector<QByteArray> answers;
    bool csv = false;
    // Each answer not solved gets the first hint the window would give it.
    bool hint = false;
};

// Checks each answer against the task as the window's Check does, one line an answer on standard
// output (a header row and one row an answer with csv). Where the task is a folder, each answer
// is checked against the task its header names in that folder; one without a header, or naming a
// task the folder does not hold or a name that is no file name of its own, is refused. Needs no
// display. Returns 0 when every answer is solved, 1 when any is not, was refused or the task was
// (its one line on standard error). Every line in language, the CSV's header and its solved
// column as the format has them.
int runCheck(const char* program, const CheckRequest& request, Language language);
