// FileDialog: Qt's own file dialog, completing in place, and Enter on a typed file.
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

} // namespace

void useOwnSettings(QFileDialog& dialog) {
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    for (QCompleter* completer : dialog.findChildren<QCompleter*>())
        completer->setCompletionMode(QCompleter::InlineCompletion);
    if (auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        new EnterOnTypedFile(dialog, *name);
}
