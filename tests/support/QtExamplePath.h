// The sample model files' paths as the window's dialogs and the desktop's typing take them; needs
// only Qt Core, not the program.
#pragma once

#include "support/ExamplePath.h"

#include <QString>

inline QString examplePath(const char* name) {
    return QString::fromStdString(examplePath(std::string_view(name)));
}
