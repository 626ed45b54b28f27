// The real program run as the tests run it: settings of its own, so that a choice the user made
// in the window (the language) never changes what a test sees; for the work without a window, no
// display and the locale a test names; ended by its id when it does not end in time.
#pragma once

#include <QByteArray>
#include <QList>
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

inline ProgramRun finished(QProcess& program) {
    if (!program.waitForFinished(60000)) {
        program.kill();
        program.waitForFinished(10000);
        return {-1, {}, "the program did not end"};
    }
    if (program.exitStatus() != QProcess::NormalExit)
        return {-1, {}, "the program crashed"};
    return {program.exitCode(), program.readAllStandardOutput(), program.readAllStandardError()};
}

// The program at KVADRILON_PROGRAM run in folder.
inline ProgramRun runKvadrilon(const QString& folder, const QStringList& arguments,
                               const QProcessEnvironment& environment = batchEnvironment()) {
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(folder);
    program.start(QStringLiteral(KVADRILON_PROGRAM), arguments);
    return finished(program);
}

// The same with each argument the bytes given, as a terminal gives them (a name that is no
// UTF-8 included): a shell's printf makes each one from its octal escapes.
inline ProgramRun
runKvadrilonWithBytes(const QString& folder, const QList<QByteArray>& arguments,
                      const QProcessEnvironment& environment = batchEnvironment()) {
    QString command = QStringLiteral("exec \"$0\"");
    for (const QByteArray& argument : arguments) {
        QByteArray escaped;
        for (const char byte : argument)
            escaped += QByteArray("\\") + QByteArray::number(static_cast<unsigned char>(byte), 8);
        command += QStringLiteral(" \"$(printf '%1')\"").arg(QString::fromLatin1(escaped));
    }
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(folder);
    program.start(QStringLiteral("/bin/sh"),
                  {QStringLiteral("-c"), command, QStringLiteral(KVADRILON_PROGRAM)});
    return finished(program);
}
