// The real program run as the tests run it: settings of its own, so that a choice the user made
// in the window (the language) never changes what a test sees; for the work without a window, no
// display and the locale a test names; ended by its id when it does not end in time.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// environment with its settings folder (XDG_CONFIG_HOME) an empty one, kept for the test's life.
inline QProcessEnvironment withoutUserSettings(QProcessEnvironment environment) {
    static const QTemporaryDir settings;
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), settings.path());
    return environment;
}

// No display of any kind and the numbers of locale.
inline QProcessEnvironment batchEnvironment(const QString& locale = QStringLiteral("C.UTF-8")) {
    QProcessEnvironment environment = withoutUserSettings(QProcessEnvironment::systemEnvironment());
    for (const char* name :
         {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR", "LC_NUMERIC", "LANG"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("LC_ALL"), locale);
    return environment;
}

// status -1: the program did not end within a minute or crashed, as errors says.
struct ProgramRun {
    int status = -1;
    QByteArray output;
    QByteArray errors;
};

// The program at KVADRILON_PROGRAM run in folder.
inline ProgramRun runKvadrilon(const QString& folder, const QStringList& arguments,
                               const QProcessEnvironment& environment = batchEnvironment()) {
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(folder);
    program.start(QStringLiteral(KVADRILON_PROGRAM), arguments);
    if (!program.waitForFinished(60000)) {
        program.kill();
        program.waitForFinished(10000);
        return {-1, {}, "the program did not end"};
    }
    if (program.exitStatus() != QProcess::NormalExit)
        return {-1, {}, "the program crashed"};
    return {program.exitCode(), program.readAllStandardOutput(), program.readAllStandardError()};
}
