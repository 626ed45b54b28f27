// The command line read into what the run is: the window, one of the works without a window, or
// an end at once with what it prints. Reading prints nothing; the entry does.
#pragma once

#include "app/Check.h"
#include "app/MakeTasks.h"
#include "app/Replay.h"
#include "platform/qt/Language.h"

#include <QByteArray>
#include <QList>
#include <optional>
#include <string>
#include <variant>

// The window, with the file to open at start-up if any: its full path in the bytes given, as
// the open dialog gives it.
struct WindowRequest {
    std::optional<std::string> file;
};

// A run that ends at once: after --help or --version what standard output gets and status 0;
// after a mistake what standard error gets and status 2, or 1 for an output refused for what
// its name says it is.
struct Ending {
    QByteArray output;
    QByteArray errors;
    int status = 0;
};

using Run = std::variant<WindowRequest, ReplayRequest, CheckRequest, MakeTasksRequest, Ending>;

// Every argument is the bytes given, the program's name not among them: a name that is not
// UTF-8 still names its file, a file:// URL names its local file, and after -- every argument
// is a file.

// The language --lang asks for, given once with a name it takes; none otherwise, and the run
// speaks the one the settings keep.
std::optional<Language> askedLanguage(const QList<QByteArray>& arguments);

// What the arguments ask for, its texts in the language applied. --help and --version win over
// every work asked for, not over a mistake.
Run readCommandLine(const QList<QByteArray>& arguments);
