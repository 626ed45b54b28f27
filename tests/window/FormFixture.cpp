// FormFixture: creating, driving and reading the real window.
#include "window/FormFixture.h"

#include "platform/qt/QtColors.h"
#include "platform/qt/TImage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <algorithm>

using namespace kv;

namespace {

// Types text key by key; a character beyond ASCII arrives as a key that carries only its text,
// as from a keyboard layout that has it.
void typeKeys(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(widget, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

} // namespace

ShownForm::ShownForm() : owned(createForm(Form1)) {
    form().show();
    QVERIFY(QTest::qWaitForWindowExposed(&form()));
    form().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form()));
}

ShownForm::~ShownForm() {
    if (form().isVisible())
        form().close();
    owned.reset();
    Form1 = nullptr;
}

FormFixture::FormFixture() {
    // Modal dialogs run their own event loops; this timer answers them from inside.
    modalWatch.setInterval(5);
    QObject::connect(&modalWatch, &QTimer::timeout, [this] { answerModals(); });
    modalWatch.start();
}

FormFixture::FormFixture(const char* model) : FormFixture() {
    openFile(examplePath(model));
}

FormFixture::~FormFixture() {
    modalWatch.stop();
}

void FormFixture::openFile(const QString& path) {
    pathToType = path;
    fileMenu(Qt::Key_O);
}

void FormFixture::openAndCancel() {
    cancelDialog = true;
    fileMenu(Qt::Key_O);
}

void FormFixture::fileMenu(Qt::Key key) {
    // The keys go to the window the user would be typing in, once the last dialog has gone.
    form().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form()));
    QTest::keyClick(&form(), Qt::Key_F, Qt::AltModifier);
    QTRY_VERIFY2(qobject_cast<QMenu*>(QApplication::activePopupWidget()),
                 "Alt+F did not open the File menu");
    QTest::keyClick(QApplication::activePopupWidget(), key);
}

void ShownForm::click(const char* name) {
    auto* button = control<QAbstractButton>(name);
    QVERIFY2(button, name);
    QTest::mouseClick(button, Qt::LeftButton);
}

void ShownForm::typeInto(const char* edit, const QString& text) {
    auto* field = control<QLineEdit>(edit);
    QVERIFY2(field, edit);
    typeInto(field, text);
}

void ShownForm::typeInto(QLineEdit* field, const QString& text) {
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    typeKeys(field, text);
}

void ShownForm::typeFields(const QStringList& names, const QStringList& texts) {
    for (int i = 0; i < names.size(); ++i)
        typeInto(names[i].toLatin1().constData(), texts[i]);
}

QImage ShownForm::picture() const {
    return control<TImage>("Image1")->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

Points ShownForm::points() const {
    Points copy;
    std::copy_n(model->points.begin(), copy.size(), copy.begin());
    return copy;
}

void FormFixture::answerModals() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal)
        return;
    // Keys go where a user's keys go only once the modal is the active window; the open dialog
    // also keeps a typed name only while its name field has the focus.
    if (!modal->isActiveWindow()) {
        modal->activateWindow();
        return;
    }
    if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
        if (seeDialog)
            seeDialog(*dialog);
        // A dialog still open after its path was typed (a folder was entered) is cancelled.
        if (std::exchange(cancelDialog, false) || pathToType.isEmpty()) {
            dialog->reject();
            return;
        }
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        name->setFocus();
        // The dialog offers the last chosen name; the typed path replaces it.
        name->selectAll();
        QTest::keyClick(name, Qt::Key_Backspace);
        typeKeys(name, std::exchange(pathToType, QString()));
        // The name completer's list would take the Return key for itself.
        if (QWidget* completions = QApplication::activePopupWidget())
            QTest::keyClick(completions, Qt::Key_Escape);
        QTest::keyClick(name, Qt::Key_Return);
    } else if (auto* question = qobject_cast<QInputDialog*>(modal)) {
        // The learner's name, typed over the one offered.
        auto* field = question->findChild<QLineEdit*>();
        askedName << question->windowTitle();
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        typeKeys(field, learnerName);
        QTest::keyClick(field, Qt::Key_Return);
    } else if (auto* box = qobject_cast<MessageBox*>(modal)) {
        // A box the test answers itself is seen once, however long it stays open.
        if (box == answeredBox)
            return;
        answeredBox = box;
        messages << messageText(*box);
        if (answerMessage)
            answerMessage(*box);
        else
            QTest::mouseClick(okButton(*box), Qt::LeftButton);
    }
}

QString messageText(const MessageBox& box) {
    for (const QWidget* child : box.findChildren<QWidget*>())
        if (!child->accessibleName().isEmpty())
            return child->accessibleName();
    return {};
}

QPushButton* okButton(const MessageBox& box) {
    return box.findChild<QPushButton*>();
}

QByteArray exampleBytes(const char* name) {
    return QByteArray::fromStdString(fileBytes(examplePath(std::string_view(name))));
}

QString pathIn(const TemporaryFolder& folder, const QString& name) {
    const std::filesystem::path path =
        name.isEmpty() ? folder.path : folder.path / name.toStdString();
    return QString::fromStdString(path.string());
}

QString writeFile(const TemporaryFolder& folder, const QString& name, const QByteArray& bytes) {
    return QString::fromStdString(folder.write(name.toStdString(), bytes.toStdString()));
}

QByteArray readBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QRgb pictureBackground() {
    return rgbOf(clInfoBk);
}
