// FormFixture: the main window created as the program creates it, driven as a user drives it -
// menu keys, typed texts, mouse clicks, the open dialog and the message boxes - with the model's
// points and the picture's pixels read back. The window benchmarks drive it through ShownForm.
#pragma once

#include "platform/qt/MessageBox.h"
#include "platform/qt/TApplication.h"
#include "support/PointBits.h"
#include "support/QtExamplePath.h"
#include "support/TestFiles.h"
#include "windows/main/Main.h"

#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>

// The model's endpoints in use.
using Points = std::array<kv::Point3D, kv::Zobraz::POINTS_PER_MODEL>;

// The main window, shown and active, with its controls found by name, clicked and typed into.
class ShownForm {
public:
    ShownForm();
    ~ShownForm();
    ShownForm(const ShownForm&) = delete;
    ShownForm& operator=(const ShownForm&) = delete;

    TForm1& form() const { return *Form1; }

    template <typename Widget> Widget* control(const char* name) const {
        return form().findChild<Widget*>(QString::fromLatin1(name));
    }

    void click(const char* name);
    // Replaces the text of an edit box by typing it.
    void typeInto(const char* edit, const QString& text);
    // The same for a field of any window.
    static void typeInto(QLineEdit* field, const QString& text);
    // Types texts[i] into the edit box names[i].
    void typeFields(const QStringList& names, const QStringList& texts);

    // The picture as the control paints it.
    QImage picture() const;
    Points points() const;

private:
    std::unique_ptr<TForm1> owned;
};

// The shown window with its File menu and the dialogs it opens answered as a user answers them.
class FormFixture : public ShownForm {
public:
    FormFixture();
    // The window with the example model of this name opened.
    explicit FormFixture(const char* model);
    ~FormFixture();
    FormFixture(const FormFixture&) = delete;
    FormFixture& operator=(const FormFixture&) = delete;

    // File > Open through the menu keys; the path is typed into the dialog and accepted, and
    // every message box shown meanwhile is answered with OK and its text kept in messages.
    void openFile(const QString& path);
    // The next file dialog gets path typed in and accepted.
    void answerNextDialog(const QString& path) { pathToType = path; }
    // File > Open, then Cancel in the dialog.
    void openAndCancel();
    // File > <key> through the menu keys (O, C or E).
    void fileMenu(Qt::Key key);

    QStringList messages;
    // What a question for a name (the learner's, before a set opens) is answered with, and the
    // titles of the questions asked.
    QString learnerName = QStringLiteral("Ada");
    QStringList askedName;
    // Answers each message box in place of the automatic OK, once the box is the active window;
    // its text is still kept in messages.
    std::function<void(MessageBox& box)> answerMessage;
    // Sees each file dialog as it is about to be answered.
    std::function<void(QFileDialog& dialog)> seeDialog;

private:
    void answerModals();

    QTimer modalWatch;
    QPointer<MessageBox> answeredBox;
    QString pathToType;
    bool cancelDialog = false;
};

// What a message box shows, as a screen reader reads it, and its one button.
QString messageText(const MessageBox& box);
QPushButton* okButton(const MessageBox& box);

// The bytes of an example model file.
QByteArray exampleBytes(const char* name);

// The path of name inside folder, or of the folder itself for an empty name; writeFile also
// writes bytes there.
QString pathIn(const TemporaryFolder& folder, const QString& name);
QString writeFile(const TemporaryFolder& folder, const QString& name, const QByteArray& bytes);
// The bytes of the file at path, or none where it cannot be read.
QByteArray readBytes(const QString& path);

// The picture's background colour: the tooltip colour of the current palette.
QRgb pictureBackground();
