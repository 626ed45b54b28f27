// Task > Save Answer through the real window, for each goal: the work done or typed there, saved,
// and the file given to the real program's --check, which finds it solved or not as the window's
// own Check does; and Enter at once in the save dialogs, which saves the name offered.
#include "program/ProgramRun.h"
#include "task/Task.h"
#include "window/FormFixture.h"
#include "window/StepsWindowParts.h"
#include "window/WindowTestMain.h"
#include "windows/task/TaskPanel.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace kv;

namespace {

const QByteArray cubeDigits = "000 100 100 110 110 010 010 000 001 101 101 111 111 011 011 001 "
                              "000 001 100 101 110 111 010 011";

QByteArray taskText(const QByteArray& goal, const QByteArray& steps) {
    return "kvadrilon-task 1\ntitle Saved\nprompt Do it.\nmodel " + cubeDigits + "\ngoal " + goal +
           "\nsteps\n" + steps;
}

TaskPanel* panel() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<TaskPanel*>(window))
            return found;
    return nullptr;
}

QLineEdit* panelField(const QString& name) {
    return panel()->findChild<QLineEdit*>(name);
}

void translate(ShownForm& fixture, const QStringList& offsets) {
    fixture.click("s1");
    fixture.typeFields({"edx", "edy", "edz"}, offsets);
    fixture.click("Apply");
}

// The answer fields of a goal matrix (entry11 ... entry44) or a goal point, filled in turn.
void typeAnswer(const QStringList& fields, const QStringList& values) {
    for (int i = 0; i < fields.size(); ++i)
        ShownForm::typeInto(panelField(fields[i]), values[i]);
}

QStringList matrixFields() {
    QStringList names;
    for (int i = 0; i < 16; ++i)
        names << QStringLiteral("entry%1%2").arg(i / 4 + 1).arg(i % 4 + 1);
    return names;
}

// Presses Enter in each file dialog at once - once the folder it shows has loaded, as a user sees
// it - and on each question it asks, the question's text kept; a dialog still open after its
// question is closed with Escape.
class EnterAtOnce {
public:
    EnterAtOnce() {
        QObject::connect(&watch, &QTimer::timeout, [this] { press(); });
        watch.start(10);
    }

    QStringList questions;

private:
    void press() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isActiveWindow() || !QApplication::focusWidget()) {
            if (modal)
                modal->activateWindow();
            return;
        }
        Qt::Key key = Qt::Key_Return;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            if (box == asked)
                return;
            asked = box;
            questions << box->text();
        } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            auto* list = dialog->findChild<QListView*>(QStringLiteral("listView"));
            if (list->model()->rowCount(list->rootIndex()) == 0)
                return;
            if (dialog == pressed) {
                if (questions.size() == closedAfter)
                    return;
                closedAfter = questions.size();
                key = Qt::Key_Escape;
            }
            pressed = dialog;
        } else
            return;
        // Pressed once this call has returned: a question the key brings up runs an event loop
        // of its own, in which this timer must fire again.
        QTimer::singleShot(0, QApplication::focusWidget(),
                           [key] { QTest::keyClick(QApplication::focusWidget(), key); });
    }

    QTimer watch;
    QPointer<QWidget> asked;
    QPointer<QWidget> pressed;
    qsizetype closedAfter = 0;
};

// The names in folder, its subfolders' with them.
QStringList namesIn(const TemporaryFolder& folder) {
    return QDir(pathIn(folder, QString())).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
}

QAction* item(ShownForm& shown, const char* name) {
    return shown.form().findChild<QAction*>(QLatin1String(name));
}

} // namespace

class SaveAnswerTest : public QObject {
    Q_OBJECT

private slots:
    void theSavedAnswerIsCheckedAsTheWindowChecksIt_data() {
        QTest::addColumn<QByteArray>("task");
        QTest::addColumn<QStringList>("fields");
        // The offsets translated by, for a goal pose; for a goal point, the offsets from the
        // point's start of the coordinates typed; the entries typed, for a goal matrix.
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<bool>("solved");
        const QByteArray pose = taskText("pose", "translate 0 -50 50\n");
        const QByteArray matrix = taskText("matrix", "scale 2 1 1 0 0 0\ntranslate 0 10 0\n");
        const QByteArray point = taskText("point 2", "translate 100 0 0\n");
        const QStringList right = {"2", "0", "0", "0", "0", "1", "0", "10",
                                   "0", "0", "1", "0", "0", "0", "0", "1"};
        QStringList wrong = right;
        wrong[7] = "-10";
        const QStringList xyz = {"pointX", "pointY", "pointZ"};
        QTest::newRow("a pose reached")
            << pose << QStringList() << QStringList{"0", "-50", "50"} << true;
        QTest::newRow("a pose missed")
            << pose << QStringList() << QStringList{"0", "50", "50"} << false;
        QTest::newRow("a matrix right") << matrix << matrixFields() << right << true;
        QTest::newRow("a matrix wrong") << matrix << matrixFields() << wrong << false;
        QTest::newRow("a point right") << point << xyz << QStringList{"100", "0", "0"} << true;
        QTest::newRow("a point wrong") << point << xyz << QStringList{"100", "0", "1"} << false;
    }
    void theSavedAnswerIsCheckedAsTheWindowChecksIt() {
        QFETCH(QByteArray, task);
        QFETCH(QStringList, fields);
        QFETCH(QStringList, values);
        QFETCH(bool, solved);
        const TemporaryFolder folder;
        const QString taskPath = writeFile(folder, QStringLiteral("saved.ktask"), task);
        FormFixture fixture;
        fixture.openFile(taskPath);
        QVERIFY(panel() && panel()->isVisible());
        if (fields.isEmpty())
            translate(fixture, values);
        else if (fields.size() == 3) {
            const Point3D start = fixture.points()[1];
            const float from[] = {start.x, start.y, start.z};
            QStringList typed;
            for (int i = 0; i < 3; ++i)
                typed << QString::number(from[i] + values[i].toFloat());
            typeAnswer(fields, typed);
        } else
            typeAnswer(fields, values);
        QTest::mouseClick(panel()->findChild<QPushButton*>(QStringLiteral("checkButton")),
                          Qt::LeftButton);
        const QString verdict = panel()->findChild<QLabel*>(QStringLiteral("taskResult"))->text();
        QCOMPARE(verdict.startsWith(QLatin1String("Solved")), solved);

        const QString answer = pathIn(folder, QStringLiteral("answer"));
        fixture.answerNextDialog(answer);
        fixture.form().findChild<QAction*>(QStringLiteral("SaveAnswer1"))->trigger();
        QVERIFY2(fixture.messages.isEmpty(), qPrintable(fixture.messages.join('\n')));
        // The dialog's filter gave the bare name its suffix.
        const QString saved = answer + (fields.isEmpty() ? ".ksteps" : ".txt");
        QVERIFY2(QFileInfo::exists(saved), qPrintable(saved));
        QVERIFY(readBytes(saved).contains("# kvadrilon-answer hints 0 task \"saved.ktask\""));

        const ProgramRun run =
            runKvadrilon(pathIn(folder, QString()), {QStringLiteral("--check"), taskPath, saved});
        QVERIFY2(run.status == (solved ? 0 : 1), run.output + run.errors);
        QCOMPARE(run.output.contains(": Solved"), solved);
        fixture.form().CloseTask1Click();
    }

    // An entry that is no number is said, naming it, and no file is asked for.
    void anAnswerThatIsNoNumberIsSaidAndNotSaved() {
        const TemporaryFolder folder;
        FormFixture fixture;
        fixture.openFile(writeFile(folder, QStringLiteral("point.ktask"),
                                   taskText("point 2", "translate 100 0 0\n")));
        typeAnswer({"pointX", "pointY", "pointZ"}, {"0", "zero", "0"});
        bool asked = false;
        fixture.seeDialog = [&](QFileDialog&) { asked = true; };
        fixture.form().findChild<QAction*>(QStringLiteral("SaveAnswer1"))->trigger();
        QVERIFY(!asked);
        QCOMPARE(fixture.messages.size(), 1);
        QVERIFY2(fixture.messages.front().contains(QLatin1String("is not a number")),
                 qPrintable(fixture.messages.front()));
        fixture.form().CloseTask1Click();
    }

    // Enter at once saves the name the dialog offers, whatever the folder's list holds; and where
    // that file is there already, Enter on the question keeps it.
    void enterAtOnceSavesTheOfferedName_data() {
        QTest::addColumn<bool>("answer");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("subfolder");
        QTest::addColumn<QString>("offered");
        QTest::addColumn<bool>("there");
        const QStringList files = {"a.ksteps", "b.txt", "c.asc"};
        QTest::newRow("Save Answer in a folder of files")
            << true << files << QString() << "saved-answer.ksteps" << false;
        QTest::newRow("Save Answer in a folder with a subfolder") << true << QStringList() << "aaa"
                                                                  << "saved-answer.ksteps" << false;
        QTest::newRow("Save Answer over an answer there keeps it")
            << true << QStringList{"saved-answer.ksteps"} << QString() << "saved-answer.ksteps"
            << true;
        QTest::newRow("Save Steps in a folder of files")
            << false << files << QString() << "saved.ksteps" << false;
        QTest::newRow("Save Steps in a folder with a subfolder") << false << QStringList() << "aaa"
                                                                 << "saved.ksteps" << false;
        QTest::newRow("Save Steps over steps there keeps them")
            << false << QStringList{"saved.ksteps"} << QString() << "saved.ksteps" << true;
    }
    void enterAtOnceSavesTheOfferedName() {
        QFETCH(bool, answer);
        QFETCH(QStringList, files);
        QFETCH(QString, subfolder);
        QFETCH(QString, offered);
        QFETCH(bool, there);
        const TemporaryFolder folder;
        const QByteArray before = "kept\n";
        for (const QString& name : files)
            writeFile(folder, name, before);
        if (!subfolder.isEmpty())
            QVERIFY(QDir(pathIn(folder, QString())).mkdir(subfolder));
        const QString opened =
            answer ? writeFile(folder, QStringLiteral("saved.ktask"),
                               taskText("pose", "translate 0 -50 50\n"))
                   : writeFile(folder, QStringLiteral("saved.asc"), exampleBytes("cube.asc"));
        ShownForm shown;
        shown.form().openFile(QFile::encodeName(opened).toStdString());
        translate(shown, {"0", "-50", "50"});
        const QStringList expected = [&] {
            QStringList names = namesIn(folder);
            if (!names.contains(offered))
                names << offered;
            names.sort();
            return names;
        }();
        {
            const EnterAtOnce enter;
            if (answer)
                item(shown, "SaveAnswer1")->trigger();
            else {
                item(shown, "StepsAndMatrices1")->trigger();
                QTest::mouseClick(part<QPushButton>("saveSteps"), Qt::LeftButton);
            }
            QCOMPARE(enter.questions.size(), there ? 1 : 0);
            if (there)
                QVERIFY2(enter.questions.front().contains(offered),
                         qPrintable(enter.questions.front()));
        }
        QCOMPARE(namesIn(folder), expected);
        const QByteArray saved = readBytes(pathIn(folder, offered));
        if (there)
            QCOMPARE(saved, before);
        else
            QVERIFY2(saved.contains("translate 0 -50 50"), saved.constData());
        if (shown.form().lesson().task())
            shown.form().CloseTask1Click();
    }
};

KVADRILON_WINDOW_TEST_MAIN(SaveAnswerTest)
#include "SaveAnswerTest.moc"
