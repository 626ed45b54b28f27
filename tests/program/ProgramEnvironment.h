// The settings of a program a test starts: a folder of its own, so that a choice the user made in
// the window (the language) never changes what a test sees.
#pragma once

#include <QProcessEnvironment>
#include <QTemporaryDir>

// environment with its settings folder (XDG_CONFIG_HOME) an empty one, kept for the test's life.
inline QProcessEnvironment withoutUserSettings(QProcessEnvironment environment) {
    static const QTemporaryDir settings;
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), settings.path());
    return environment;
}
