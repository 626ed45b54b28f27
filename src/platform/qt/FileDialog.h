// FileDialog: every file the program asks its user for, in Qt's own dialog with the settings all
// its dialogs share, each kind of file starting in a folder of its own.
#pragma once

#include "platform/qt/Language.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>

class QFileDialog;
class QWidget;

// The kinds of file asked for, each with the folder its dialogs start in.
enum class FileKind {
    // Models, File > Open: the folder of the model opened last.
    Model,
    // Tasks and answers: the folder of the task or answer opened or saved last, else the models'.
    Task,
    // What the Steps window's tools save and open: the folder of the one chosen last, else that
    // of the file the work in use was opened from.
    Work,
};

// What a dialog asks.
struct FileQuestion {
    FileKind kind;
    QString title;
    // The name filters; a name typed without a suffix takes the chosen filter's.
    QStringList filters;
    bool save = false;
    // The name, or the path, a save offers; none for an open.
    QString offered = {};
};

// The suffix a filter's pattern names: "png" for "PNG picture (*.png)".
QString suffixOf(const QString& filter);

class FileDialogs {
public:
    // workFile: the file the work in use was opened from, or empty.
    explicit FileDialogs(std::function<QString()> workFile);

    // File > Open's dialog over parent, its child OpenDialog1, with the one filter given: the path
    // chosen, or empty when cancelled.
    QString askModel(QWidget& parent, const QString& filter);
    // A dialog of the question's kind over parent: the path chosen, or empty when cancelled.
    QString ask(QWidget& parent, const FileQuestion& question);
    // A folder of tasks chosen in a dialog over parent, starting where the tasks' dialogs start:
    // its path, or empty when cancelled.
    QString askTaskFolder(QWidget& parent, const QString& title);
    // A file of kind was opened or saved at path: that kind's dialogs start in its folder now.
    void remember(FileKind kind, const QString& path);

private:
    QString folderFor(FileKind kind) const;

    std::function<QString()> workFile;
    QString modelFolder;
    QString taskFolder;
    QString workFolder;
    // Made on the first File > Open and kept: building Qt's own file dialog costs more than the
    // rest of the window together, in start-up time and in memory.
    QPointer<QFileDialog> openDialog;
    Language openDialogLanguage = Language::Designed;
};
