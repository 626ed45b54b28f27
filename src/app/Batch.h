// The program's work without a window: a model loaded, a steps file replayed on it, and the
// picture and the worksheet written, for making worksheets by the dozen; and a folder of answers
// checked against their task.
#pragma once

#include <QByteArray>
#include <optional>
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
// written.
int runBatch(const char* program, const BatchRequest& request);

// kvadrilon --check TASK [--csv] ANSWER...: the task and the answers, each path the bytes given.
struct CheckRequest {
    QByteArray task;
    std::vector<QByteArray> answers;
    bool csv = false;
};

// Checks each answer against the task as the window's Check does, one line an answer on standard
// output (a header row and one row an answer with csv). Needs no display. Returns 0 when every
// answer is solved, 1 when any is not, was refused or the task was (its one line on standard
// error).
int runCheck(const CheckRequest& request);
