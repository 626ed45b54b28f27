// FileDialog: Qt's own file dialog, completing in place, with Enter on a typed file, the filters'
// suffixes and the folders the dialogs start in.
#include "platform/qt/FileDialog.h"

#include <QCompleter>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

// Enter in the name field on a typed path to an existing file chooses that file alone.
class EnterOnTypedFile : public QObject {
public:
    EnterOnTypedFile(QFileDialog& dialog, QLineEdit& name) : QObject(&dialog), dialog(dialog) {
        name.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        const QString typed =
            QFileInfo(dialog.directory(), static_cast<QLineEdit*>(watched)->text())
                .absoluteFilePath();
        if (!QFileInfo(typed).isFile() || dialog.selectedFiles() == QStringList{typed})
            return false;
        dialog.selectFile(typed);
        // QFileDialog's own accept, which checks the path as its button does.
        static_cast<QDialog&>(dialog).accept();
        return true;
    }

private:
    QFileDialog& dialog;
};

// Qt's own dialog, which returns a typed name of a missing file for the program to report. Its
// name field completes in the field itself, since a completion list would be a window of its own
// that takes the next click and can outlive the dialog. Enter on a typed path to an existing file
// chooses that file alone: the dialog's list may still hold a folder it selected while the path
// was typed, and would refuse the folder and the file together.
void useOwnSettings(QFileDialog& dialog) {
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    for (QCompleter* completer : dialog.findChildren<QCompleter*>())
        completer->setCompletionMode(QCompleter::InlineCompletion);
    if (auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        new EnterOnTypedFile(dialog, *name);
}

QString folderOf(const QString& path) {
    return QFileInfo(path).absolutePath();
}

// The dialogs' names, by which the tests find them.
QString dialogName(FileKind kind) {
    return kind == FileKind::Work ? QStringLiteral("stepsDialog") : QStringLiteral("taskDialog");
}

QString chosen(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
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
        openDialog = new QFileDialog(&parent);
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
    QFileDialog dialog(&parent, question.title);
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
