// The work without a window for worksheets by the dozen: a model loaded, a steps file replayed on
// it, and the picture and the worksheet written.
#pragma once

#include "model/View.h"
#include "platform/qt/Language.h"

#include <QByteArray>
#include <optional>

// What the command line asks of that work. Every path is the bytes given (a file:// URL already
// made its local path), the model's made absolute as File > Open has it.
struct ReplayRequest {
    QByteArray model;
    std::optional<QByteArray> steps;
    std::optional<QByteArray> picture;
    std::optional<QByteArray> worksheet;
    // The picture's view: the designed picture, or Front, Top or Side over the start pose.
    kv::ViewKind view = kv::ViewKind::Designed;
};

// kvadrilon [--replay STEPS] [--picture OUT.png|OUT.svg [--view VIEW]] [--worksheet OUT.pdf] MODEL.
// Needs no display; standard error holds the program's own lines only. Returns the exit status: 0
// when everything asked for is written, 1 when a file is not available, not valid or cannot be
// written (an output that is an input, or is no regular file): one line on standard error, nothing
// written. Every line and the worksheet in language.
int runReplay(const char* program, const ReplayRequest& request, Language language);
