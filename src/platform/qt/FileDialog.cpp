// FileDialog: Qt's own file dialog, completing in place, choosing the name typed, with the
// filters' suffixes and the folders the dialogs start in.
#include "platform/qt/FileDialog.h"

#include <QCompleter>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <memory>

namespace {

// Qt's own dialog, which returns a typed name of a missing file for the program to report. The
// name in the name field is the one chosen: the dialog's list may hold a selection the user never
// made - Qt selects the first entry once a folder has loaded, and keeps a folder it selected
// while a path was typed - and would choose it over the name Enter was pressed on, or refuse a
// folder and a file together. A file the user clicks in the list is put in the name field, so it
// is still the one chosen.
class OwnFileDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override {
        auto* name = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        auto* list = findChild<QListView*>(QStringLiteral("listView"));
        if (name && list && list->selectionModel() && !name->text().trimmed().isEmpty())
            list->selectionModel()->clearSelection();
        QFileDialog::accept();
    }
};

// Its name field completes in the field itself, since a completion list would be a window of its
// own that takes the next click and can outlive the dialog.
void useOwnSettings(QFileDialog& dialog) {
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    for (QCompleter* completer : dialog.findChildren<QCompleter*>())
        completer->setCompletionMode(QCompleter::InlineCompletion);
}

// Once a folder has loaded, Qt's save dialog selects its first entry and puts that name in the
// name field, where Enter would save over it (or save a file named after a subfolder): the name
// offered is put back, unless its user has typed in the field meanwhile.
void keepOfferedName(QFileDialog& dialog) {
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    auto* list = dialog.findChild<QListView*>(QStringLiteral("listView"));
    auto* files = dialog.findChild<QFileSystemModel*>();
    if (!name || !list || !files)
        return;
    auto typed = std::make_shared<bool>(false);
    QObject::connect(name, &QLineEdit::textEdited, name, [typed] { *typed = true; });
    QObject::connect(
        files, &QFileSystemModel::directoryLoaded, name,
        [name, list, typed, offered = name->text()] {
            if (*typed)
                return;
            if (list->selectionModel())
                list->selectionModel()->clearSelection();
            name->setText(offered);
        },
        Qt::QueuedConnection);
}

QString folderOf(const QString& path) {
    return QFileInfo(path).absolutePath();
}

// The dialogs' names, by which the tests find them.
QString dialogName(FileKind kind) {
    return kind == FileKind::Work ? QStringLiteral("stepsDialog") : QStringLiteral("taskDialog");
}

// The file as the dialog chose it when accepted: what it says it holds selected once closed may
// have changed since.
QString chosen(QFileDialog& dialog) {
    QString file;
    const auto choice = QObject::connect(&dialog, &QFileDialog::fileSelected,
                                         [&file](const QString& selected) { file = selected; });
    const bool accepted = dialog.exec() == QDialog::Accepted;
    QObject::disconnect(choice);
    return accepted ? file : QString();
}

} // namespace

QString suffixOf(const QString& filter) {
    const qsizetype dot = filter.lastIndexOf(QLatin1String("*."));
    return filter.mid(dot + 2).chopped(1);
}

FileDialogs::FileDialogs(std::function<QString()> workFile) : workFile(std::move(workFile)) {}

// Qt's dialog says its own texts anew only in part: one made in another language is made afresh.
QString FileDialogs::askModel(QWidget& parent, const QString& filter) {
    if (openDialog && openDialogLanguage != appliedLanguage())
        delete openDialog;
    if (!openDialog) {
        openDialog = new OwnFileDialog(&parent);
        openDialog->setObjectName(QStringLiteral("OpenDialog1"));
        useOwnSettings(*openDialog);
        openDialog->setFileMode(QFileDialog::AnyFile);
        openDialog->setAcceptMode(QFileDialog::AcceptOpen);
        openDialog->setNameFilter(filter);
        openDialogLanguage = appliedLanguage();
    }
    openDialog->setDirectory(folderFor(FileKind::Model));
    return chosen(*openDialog);
}

QString FileDialogs::ask(QWidget& parent, const FileQuestion& question) {
    OwnFileDialog dialog(&parent, question.title);
    dialog.setObjectName(dialogName(question.kind));
    useOwnSettings(dialog);
    dialog.setAcceptMode(question.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(question.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilters(question.filters);
    dialog.setDefaultSuffix(suffixOf(question.filters.front()));
    QObject::connect(
        &dialog, &QFileDialog::filterSelected, &dialog,
        [&dialog](const QString& filter) { dialog.setDefaultSuffix(suffixOf(filter)); });
    dialog.setDirectory(folderFor(question.kind));
    if (!question.offered.isEmpty())
        dialog.selectFile(question.offered);
    if (question.save)
        keepOfferedName(dialog);
    return chosen(dialog);
}

QString FileDialogs::askTaskFolder(QWidget& parent, const QString& title) {
    OwnFileDialog dialog(&parent, title);
    dialog.setObjectName(QStringLiteral("setDialog"));
    useOwnSettings(dialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setDirectory(folderFor(FileKind::Task));
    return chosen(dialog);
}

void FileDialogs::remember(FileKind kind, const QString& path) {
    const QString folder = folderOf(path);
    switch (kind) {
    case FileKind::Model:
        modelFolder = folder;
        return;
    case FileKind::Task:
        taskFolder = folder;
        return;
    case FileKind::Work:
        workFolder = folder;
        return;
    }
}

QString FileDialogs::folderFor(FileKind kind) const {
    QString folder;
    switch (kind) {
    case FileKind::Model:
        folder = modelFolder;
        break;
    case FileKind::Task:
        folder = !taskFolder.isEmpty() ? taskFolder : modelFolder;
        break;
    case FileKind::Work: {
        const QString file = workFile();
        folder = !workFolder.isEmpty() ? workFolder : file.isEmpty() ? QString() : folderOf(file);
        break;
    }
    }
    return folder.isEmpty() ? QDir::currentPath() : folder;
}
