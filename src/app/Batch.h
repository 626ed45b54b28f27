// What the works without a window share: the one line that ends a run, Qt's messages kept off
// standard error, the application each needs, outputs refused over inputs, a file written whole.
#pragma once

#include "platform/qt/Language.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QString>
#include <array>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

// A translated pattern with its places filled by values in their bytes: a path keeps the bytes
// it was given.
std::string filledIn(const QString& pattern, std::initializer_list<std::string> values);

// A problem that ends the run: its one line, the file names in their bytes.
struct Failure {
    QByteArray line;
};

Failure fileError(const QByteArray& what);
// The failure whose line is pattern filled with values.
Failure fileError(const QString& pattern, std::initializer_list<std::string> values);
Failure notAvailable(const QByteArray& path);

// Says the failure's line on standard error; the run's exit status, 1.
int failed(const Failure& failure);

// Qt's own messages (a runtime folder it would like, a font it lacks) are not the program's; a
// fatal one ends the run with one line.
void dropQtMessages(QtMsgType type, const QMessageLogContext& context, const QString& text);

// A Qt application for fonts and colours, on the offscreen platform, which needs no display. It
// gets no argument of the command line, which it might take for one of its own. It installs the
// catalogs of the run's language.
class OffscreenApplication {
public:
    OffscreenApplication(const char* program, Language language);

private:
    static int& offscreen(int& count);

    int argc = 1;
    std::array<char*, 2> argv;
    QGuiApplication application;
};

// The application the catalogs of the run's language need, where no font or colour is needed:
// no display at all.
class TextApplication {
public:
    TextApplication(const char* program, Language language);

private:
    int argc = 1;
    std::array<char*, 2> argv;
    QCoreApplication application;
};

// Before anything is read or written: no output may replace an input or anything but a regular
// file. The failure names them.
void refuseOutputs(const std::vector<QByteArray>& outputs, const std::vector<QByteArray>& inputs);

// A file whole, or an EWriteError.
void writeWhole(const std::filesystem::path& path, const std::string& text);
