// The Steps window's saves into a folder its user may not write, through the real windows: each
// fails with the file and the reason in an error box and leaves the earlier file of
// that name whole. Run by run-unprivileged.sh, never as root, whom no permission stops.
#include "window/FormFixture.h"
#include "window/StepsWindowParts.h"
#include "window/WindowTestMain.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <unistd.h>

using namespace kv;

namespace {

// Answers Yes when the file dialog asks whether to replace the file, as a user who means to save
// over it does, and keeps the questions asked.
class ReplaceAnswer {
public:
    ReplaceAnswer() {
        watch.setInterval(5);
        QObject::connect(&watch, &QTimer::timeout, [this] { answer(); });
        watch.start();
    }

    QStringList questions;

private:
    void answer() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isActiveWindow())
            return;
        questions << box->text();
        QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
    }

    QTimer watch;
};

// The folder as its user may read it but not write in it, until the end of the scope.
class ReadOnly {
public:
    explicit ReadOnly(const std::filesystem::path& folder) : folder(folder) {
        using std::filesystem::perms;
        std::filesystem::permissions(folder, perms::owner_read | perms::owner_exec);
    }
    ~ReadOnly() { std::filesystem::permissions(folder, std::filesystem::perms::owner_all); }
    ReadOnly(const ReadOnly&) = delete;
    ReadOnly& operator=(const ReadOnly&) = delete;

private:
    std::filesystem::path folder;
};

// The example cube's twelve edges.
const QByteArray cube = "000 100\n100 110\n110 010\n010 000\n001 101\n101 111\n111 011\n011 001\n"
                        "000 001\n100 101\n110 111\n010 011\n";

// The model at path opened, moved once and the Steps window shown, as a learner who saves has it.
void openMovedWithSteps(FormFixture& fixture, const QString& path) {
    fixture.openFile(path);
    QCOMPARE(fixture.messages, QStringList());
    fixture.click("s1");
    fixture.typeFields({"edx", "edy", "edz"}, {"10", "20", "0"});
    fixture.click("Apply");
    fixture.form().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&fixture.form()));
    QTest::keyClick(&fixture.form(), Qt::Key_M, Qt::ControlModifier);
    QVERIFY(stepsWindow() && stepsWindow()->isVisible());
}

} // namespace

class ReadOnlySavesTest : public QObject {
    Q_OBJECT

private slots:
    void failsWithItsReasonAndKeepsTheOldFile_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("name");
        QTest::newRow("Save Picture as PNG keeps the old picture whole") << "savePicture"
                                                                         << "picture.png";
        QTest::newRow("Save Picture as SVG keeps the old picture whole") << "savePicture"
                                                                         << "picture.svg";
        QTest::newRow("Save Worksheet keeps the old worksheet whole") << "saveWorksheet"
                                                                      << "worksheet.pdf";
        QTest::newRow("Save Steps keeps the old steps file whole") << "saveSteps"
                                                                   << "work.ksteps";
    }
    void failsWithItsReasonAndKeepsTheOldFile() {
        QFETCH(QString, button);
        QFETCH(QString, name);
        QVERIFY2(geteuid() != 0, "run as root, the folder would be writable");
        // The unprivileged user may not reach the source tree's examples: the cube is written
        // where that user may read it.
        TemporaryFolder models;
        FormFixture fixture;
        openMovedWithSteps(fixture, writeFile(models, "cube.asc", cube));
        if (QTest::currentTestFailed())
            return;
        TemporaryFolder folder;
        const QByteArray earlier("the earlier file, which a failed save leaves as it is");
        const QString path = writeFile(folder, name, earlier);
        ReplaceAnswer replace;
        {
            const ReadOnly readOnly(folder.path);
            fixture.answerNextDialog(path);
            QTest::mouseClick(part<QPushButton>(button.toLatin1().constData()), Qt::LeftButton);
        }
        QCOMPARE(replace.questions.size(), 1);
        QCOMPARE(fixture.messages.size(), 1);
        const QString message = fixture.messages.front();
        QVERIFY2(message.startsWith(path + " cannot be written: "), qPrintable(message));
        QVERIFY2(message.contains("Permission denied"), qPrintable(message));
        QCOMPARE(readBytes(path), earlier);
        QCOMPARE(QDir(pathIn(folder, {})).entryList(QDir::Files | QDir::Hidden), QStringList{name});
    }

    // A save never writes over the model it was made from, whatever the model's name: the
    // model file stays as it was, and the box says why.
    void savesNeverReplaceTheModel_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("name");
        QTest::newRow("Save Picture over a model named as a picture") << "savePicture"
                                                                      << "model.png";
        QTest::newRow("Save Worksheet over a model named as a worksheet") << "saveWorksheet"
                                                                          << "model.pdf";
        QTest::newRow("Save Steps over a model named as steps") << "saveSteps"
                                                                << "model.ksteps";
    }
    void savesNeverReplaceTheModel() {
        QFETCH(QString, button);
        QFETCH(QString, name);
        TemporaryFolder folder;
        const QString path = writeFile(folder, name, cube);
        FormFixture fixture;
        openMovedWithSteps(fixture, path);
        if (QTest::currentTestFailed())
            return;
        ReplaceAnswer replace;
        fixture.answerNextDialog(path);
        QTest::mouseClick(part<QPushButton>(button.toLatin1().constData()), Qt::LeftButton);
        QCOMPARE(fixture.messages.size(), 1);
        QVERIFY2(fixture.messages.front().startsWith(path + " cannot be written: it is the input "
                                                            "file"),
                 qPrintable(fixture.messages.front()));
        QCOMPARE(readBytes(path), cube);
        QCOMPARE(QDir(pathIn(folder, {})).entryList(QDir::Files | QDir::Hidden), QStringList{name});
    }
};

KVADRILON_WINDOW_TEST_MAIN(ReadOnlySavesTest)
#include "ReadOnlySavesTest.moc"
