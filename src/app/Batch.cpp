// What the works without a window share: their failures as one line, their applications, the
// check of their outputs and the whole write of a file.
#include "app/Batch.h"

#include "export/SaveFile.h"
#include "platform/Exceptions.h"
#include "platform/Translation.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

using namespace kv;

// Builds the one-line failures that end a windowless run, prints them to standard error, keeps
// Qt's non-fatal messages quiet and sets up the Qt application each run needs. fileError puts
// "kvadrilon: " before the text and a line end after it. Callers throw these Failures, and failed
// prints one and gives exit status 1. writeWhole throws EWriteError instead.
std::string filledIn(const QString& pattern, std::initializer_list<std::string> values) {
    return filled(pattern.toStdString(), values);
}

// The prefix "kvadrilon: " is 11 bytes, which the task reader in Check.cpp strips with mid(11) to
// reuse the rest as a refusal.
Failure fileError(const QByteArray& what) {
    return {"kvadrilon: " + what + '\n'};
}

Failure fileError(const QString& pattern, std::initializer_list<std::string> values) {
    return fileError(QByteArray::fromStdString(filledIn(pattern, values)));
}

Failure notAvailable(const QByteArray& path) {
    return fileError(QCoreApplication::translate("Batch", "%1 is not available"),
                     {path.toStdString()});
}

int failed(const Failure& failure) {
    std::fputs(failure.line.constData(), stderr);
    return 1;
}

void dropQtMessages(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type != QtFatalMsg)
        return;
    // Only the first line of the fatal text is kept; _Exit ends the process at once, with no
    // destructors or atexit handlers.
    std::fputs(("kvadrilon: " + text.section(QLatin1Char('\n'), 0, 0) + '\n').toUtf8(), stderr);
    std::_Exit(1);
}

// offscreen(argc) runs inside the application's initializer, so QT_QPA_PLATFORM is set before
// QGuiApplication reads it; argc and argv come earlier in the class, so they are ready by then.
OffscreenApplication::OffscreenApplication(const char* program, Language language)
    : argv{const_cast<char*>(program), nullptr}, application(offscreen(argc), argv.data()) {
    applyLanguage(language);
}

int& OffscreenApplication::offscreen(int& count) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return count;
}

TextApplication::TextApplication(const char* program, Language language)
    : argv{const_cast<char*>(program), nullptr}, application(argc, argv.data()) {
    applyLanguage(language);
}

void refuseOutputs(const std::vector<QByteArray>& outputs, const std::vector<QByteArray>& inputs) {
    std::vector<FilePath> inputPaths;
    for (const QByteArray& input : inputs)
        inputPaths.push_back(FilePath::fromBytes(input));
    try {
        for (const QByteArray& output : outputs) {
            // Every output is checked before anything is written: first that it is no input, then
            // that it is a regular file; the first EWriteError becomes a Failure.
            refuseOutputOverInput(FilePath::fromBytes(output), inputPaths);
            refuseNonRegularTarget(FilePath::fromBytes(output));
        }
    } catch (const EWriteError& error) {
        throw fileError(error.what());
    }
}

void writeWhole(const std::filesystem::path& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary);
    file << text;
    // Closing flushes the buffer, so a write that fails only on flushing still shows in the state
    // checked next.
    file.close();
    if (!file)
        throw EWriteError(filledIn(QCoreApplication::translate("Batch", "%1 cannot be written"),
                                   {path.string()}));
}
