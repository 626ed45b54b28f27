// What a helper program writes to its standard output, for tests that read files through the
// tools their readers use (pdftoppm, pdftotext, pdfinfo).
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// program's standard output once it ends; empty when it does not end within a minute.
inline QString outputOf(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000))
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}
