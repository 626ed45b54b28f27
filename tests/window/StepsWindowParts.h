// The Steps window and its parts, found as a user finds them: by the window's name among the
// program's windows, and each part by its name inside it.
#pragma once

#include <QApplication>
#include <QWidget>

inline QWidget* stepsWindow() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String("StepsWindow"))
            return window;
    return nullptr;
}

template <typename Widget> Widget* part(const char* name) {
    return stepsWindow()->findChild<Widget*>(QLatin1String(name));
}
