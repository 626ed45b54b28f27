// Tasks through the real window: File > Open Task shows the task below the window and its target
// beneath the model; Check and Hint answer in the panel; Close Task ends the target; Save Answer
// writes the learner's steps under a header naming the task; a bad task file is refused; the
// task's window follows the main window, and the task dialogs start where the files were.
#include "model/Picture.h"
#include "model/StepsFile.h"
#include "platform/qt/Language.h"
#include "platform/qt/QtColors.h"
#include "task/Hint.h"
#include "task/TaskFile.h"
#include "task/Verdicts.h"
#include "window/FormFixture.h"
#include "window/WindowTestMain.h"
#include "windows/task/TaskPanel.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>

using namespace kv;

namespace {

// Drives the task feature through the real main window and its separate TaskPanel window: three
// task texts that share one model (a pose, a matrix and a point goal) are written into a temporary
// folder and opened. Each test then works through the side panels or types into the task window's
// fields, found by object name, and reads the verdict from its result label. QuestionAnswer polls
// for the modal Save/Discard/Cancel box on a timer, because the box blocks the call that opened
// it. cleanup requires the task window to be hidden after every test, so most tests end with Close
// Task.
const QByteArray cubeDigits = "000 100 100 110 110 010 010 000 001 101 101 111 111 011 011 001 "
                              "000 001 100 101 110 111 010 011";

// A cube tipped a quarter turn over its lower front edge, then moved toward the viewer by as much
// as the translation's fields take.
QByteArray poseTask() {
    return "kvadrilon-task 1\n"
           "title Tip the cube\n"
           "prompt Tip the cube over its front edge, then move it.\n"
           "model " +
           cubeDigits +
           "\n"
           "goal pose\n"
           "allow translate rotate-line\n"
           "at-most 4\n"
           "steps\n"
           "rotate-line 90 -150 250 320 -50 250 320\n"
           "translate 0 -50 50\n";
}

// Its answer is rightMatrix: scaling by 2 along x about the origin, then moving by 10 along y,
// gives a first row of 2 0 0 0 and a second row of 0 1 0 10.
QByteArray matrixTask() {
    return "kvadrilon-task 1\n"
           "title The matrix of a move\n"
           "prompt The cube is scaled by 2 along x about (0, 0, 0), then moved by 10 along y.\n"
           "model " +
           cubeDigits +
           "\n"
           "goal matrix\n"
           "steps\n"
           "scale 2 1 1 0 0 0\n"
           "translate 0 10 0\n";
}

// The answer is point 1's start moved by 100 along x; checkPointSaysRightOrHowFar takes that start
// from fixture.points()[0].
QByteArray pointTask() {
    return "kvadrilon-task 1\n"
           "title Follow a corner\n"
           "prompt The cube is moved by (100, 0, 0). Where does point 1 end up?\n"
           "model " +
           cubeDigits +
           "\n"
           "goal point 1\n"
           "steps\n"
           "translate 100 0 0\n";
}

// The task window is a top-level window of its own, not a child of the form, so it is found by
// scanning every top-level widget; the result is null until a task has been opened.
TaskPanel* panel() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<TaskPanel*>(window))
            return found;
    return nullptr;
}

// panel() is used without a null check, so this may only be called while a task window exists; it
// returns null when no child has that name and type.
template <typename Widget> Widget* panelPart(const char* name) {
    return panel()->findChild<Widget*>(QString::fromLatin1(name));
}

QString resultText() {
    return panelPart<QLabel>("taskResult")->text();
}

// Searches every QAction under the form, so it finds Task menu items such as OpenTask1 and
// ShowTask1 as well as File menu ones.
QAction* fileItem(const FormFixture& fixture, const char* name) {
    return fixture.form().findChild<QAction*>(QString::fromLatin1(name));
}

// Counts only pixels whose RGB exactly equals the colour's, so blended pixels are missed; the
// callers allow for this by asking for more than 100 rather than an exact number.
int countColour(const QImage& image, TColor color) {
    const QRgb rgb = rgbOf(color);
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == rgb ? 1 : 0;
    return count;
}

// Rotation about the line through A and B by angle, through the side panel.
void rotateAboutLine(FormFixture& fixture, const QStringList& values) {
    fixture.click("s4");
    fixture.typeFields({"xx", "xy", "xz", "yx", "yy", "yz", "os"}, values);
    fixture.click("Button3");
}

// Each call adds one translation step to the history, which is what Check and Hint then judge.
void translate(FormFixture& fixture, const QStringList& offsets) {
    fixture.click("s1");
    fixture.typeFields({"edx", "edy", "edz"}, offsets);
    fixture.click("Apply");
}

// The teacher's solution of poseTask, done through the panels.
void solvePose(FormFixture& fixture) {
    // Done in the solution's order, rotation then translation; checkPoseSaysNotTriedMissedOrSolved
    // expects "Solved in 2 steps" from it.
    rotateAboutLine(fixture, {"-150", "250", "320", "-50", "250", "320", "90"});
    translate(fixture, {"0", "-50", "50"});
}

// Entries are given row by row: index i goes to field entry(row)(column) with row i / 4 + 1 and
// column i % 4 + 1, so i = 7 is entry24. The list must hold at least 16 values.
void typeMatrix(const QStringList& entries) {
    for (int i = 0; i < 16; ++i)
        ShownForm::typeInto(
            panelPart<QLineEdit>(
                QStringLiteral("entry%1%2").arg(i / 4 + 1).arg(i % 4 + 1).toLatin1()),
            entries[i]);
}

// Row-major, with the move of 10 along y in the second row's last entry.
const QStringList rightMatrix = {"2", "0", "0", "0", "0", "1", "0", "10",
                                 "0", "0", "1", "0", "0", "0", "0", "1"};

// Answers each question box (Save, Discard, Cancel) with the button given, once the box is the
// active window; its text is kept.
class QuestionAnswer {
public:
    // Polls every 5 ms, since the box runs its own event loop and the code that opens it does not
    // return until it is answered; beforeAnswer runs after the box is recorded and just before the
    // click.
    explicit QuestionAnswer(QMessageBox::StandardButton button,
                            std::function<void()> beforeAnswer = {})
        : button(button), beforeAnswer(std::move(beforeAnswer)) {
        QObject::connect(&watch, &QTimer::timeout, [this] { answer(); });
        watch.start(5);
    }

    // The text of each distinct box answered, in order.
    QStringList asked;
    // The buttons of the last question, and the one Enter presses.
    QList<QMessageBox::StandardButton> buttons;
    // NoButton until a box has been answered.
    QMessageBox::StandardButton enterPresses = QMessageBox::NoButton;

private:
    void answer() {
        // A box still on screen after its click is seen again on later ticks; seen keeps it from
        // being recorded and clicked twice.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box == seen)
            return;
        // Until the box is the active window it is only activated, and the answer waits for a
        // later tick.
        if (!box->isActiveWindow()) {
            box->activateWindow();
            return;
        }
        seen = box;
        asked << box->text();
        buttons.clear();
        for (QAbstractButton* shown : box->buttons())
            buttons << box->standardButton(shown);
        // Sorted so that the comparison with the expected buttons does not depend on the order the
        // platform lays them out in.
        std::sort(buttons.begin(), buttons.end());
        // The default button is the one Enter would press; theQuestionIsSaidInEachLanguage expects
        // Save.
        enterPresses = box->standardButton(box->defaultButton());
        if (beforeAnswer)
            beforeAnswer();
        // Clicks the chosen button, which closes the box and lets the interrupted open carry on.
        QTest::mouseClick(box->button(button), Qt::LeftButton);
    }

    QMessageBox::StandardButton button;
    std::function<void()> beforeAnswer;
    QTimer watch;
    // A QPointer, so it becomes null once the answered box is deleted and a later box is judged on
    // its own.
    QPointer<QMessageBox> seen;
};

} // namespace

class TaskWindowTest : public QObject {
    Q_OBJECT

private:
    // Shared by every test of the class; taskFile writes over a file of the same name.
    TemporaryFolder folder;

    QString taskFile(const char* name, const QByteArray& text) {
        return writeFile(folder, QString::fromLatin1(name), text);
    }

private slots:
    // Each test must leave the task window hidden, which is why tests close the task at their end.
    void cleanup() {
        if (TaskPanel* shown = panel())
            QCOMPARE(shown->isVisible(), false);
    }

    // answerFields counts the line edits inside the task window's taskAnswer widget: none for a
    // pose goal, one per matrix entry, one per coordinate for a point.
    void openTaskShowsTheTaskAndItsAnswerFields_data() {
        QTest::addColumn<QByteArray>("task");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("answerFields");
        QTest::newRow("pose asks no typing") << poseTask() << "Tip the cube" << 0;
        QTest::newRow("matrix asks all 16 entries") << matrixTask() << "The matrix of a move" << 16;
        QTest::newRow("point asks three coordinates") << pointTask() << "Follow a corner" << 3;
    }
    void openTaskShowsTheTaskAndItsAnswerFields() {
        QFETCH(QByteArray, task);
        QFETCH(QString, title);
        QFETCH(int, answerFields);
        FormFixture fixture;
        // With no task open, Close Task is disabled.
        QVERIFY(!fileItem(fixture, "CloseTask1")->isEnabled());
        fixture.answerNextDialog(taskFile("opened.ktask", task));
        fileItem(fixture, "OpenTask1")->trigger();
        QVERIFY(panel() && panel()->isVisible());
        QCOMPARE(panelPart<QLabel>("taskTitle")->text(), title);
        QCOMPARE(panelPart<QWidget>("taskAnswer")->findChildren<QLineEdit*>().size(), answerFields);
        QVERIFY(fileItem(fixture, "CloseTask1")->isEnabled());
        QVERIFY(fileItem(fixture, "SaveAnswer1")->isEnabled());
        // The task's model is in use: the panels' tools work on it.
        QVERIFY(fixture.control<QWidget>("s1")->isEnabled());
        // Opening the task leaves a history of exactly one entry.
        QCOMPARE(fixture.form().lesson().history().entries().size(), std::size_t{1});
        fileItem(fixture, "CloseTask1")->trigger();
    }

    // A task file given as a model path (the command line, a drop, File > Open) opens as a task.
    void aTaskFileOpenedAsAModelOpensTheTask() {
        FormFixture fixture;
        // The upper-case extension still opens as a task, with no message.
        fixture.openFile(taskFile("typed.KTASK", poseTask()));
        QVERIFY(fixture.messages.isEmpty());
        QVERIFY(fixture.form().lesson().task());
        QVERIFY(panel()->isVisible());
        // The File menu's C item ends the task, so cleanup finds the window hidden.
        fixture.fileMenu(Qt::Key_C);
    }

    void aBadTaskFileIsRefusedNamingTheFileAndLine() {
        FormFixture fixture("cube.asc");
        // The picture is kept so the refusal can be shown to leave the drawn model untouched.
        const QImage before = fixture.picture();
        QByteArray bad = poseTask();
        bad.replace("goal pose", "goal somewhere");
        const QString path = taskFile("bad.ktask", bad);
        fixture.openFile(path);
        QCOMPARE(fixture.messages.size(), 1);
        QVERIFY2(fixture.messages.front().contains(path) &&
                     fixture.messages.front().contains(QLatin1String("line 5")),
                 qPrintable(fixture.messages.front()));
        QVERIFY(!fixture.form().lesson().task());
        QCOMPARE(fixture.picture(), before);
    }

    void theTargetIsDrawnBeneathTheModelUntilTheTaskCloses() {
        FormFixture fixture;
        fixture.openFile(taskFile("ghost.ktask", poseTask()));
        // More than 100 pixels of the target colour means the target is drawn.
        QVERIFY(countColour(fixture.picture(), targetColor) > 100);
        // Every redraw keeps it: a step, then Undo.
        translate(fixture, {"10", "0", "0"});
        QVERIFY(countColour(fixture.picture(), targetColor) > 100);
        // Undo redraws as well, and the target must survive it.
        fixture.form().Undo1Click();
        QVERIFY(countColour(fixture.picture(), targetColor) > 100);
        fileItem(fixture, "CloseTask1")->trigger();
        QCOMPARE(countColour(fixture.picture(), targetColor), 0);
        QVERIFY(!panel()->isVisible());
        // The model stays, drawn as the same model opened from its file draws.
        const QImage ended = fixture.picture();
        fixture.fileMenu(Qt::Key_C);
        fixture.openFile(examplePath("cube.asc"));
        QCOMPARE(ended, fixture.picture());
    }

    void checkPoseSaysNotTriedMissedOrSolved() {
        FormFixture fixture;
        fixture.openFile(taskFile("check.ktask", poseTask()));
        // With no steps taken Check says "Not tried yet"; the translation alone then lands only
        // part of the 12 segments on the target.
        QTest::mouseClick(panelPart<QPushButton>("checkButton"), Qt::LeftButton);
        QVERIFY2(resultText().startsWith(QLatin1String("Not tried yet")), qPrintable(resultText()));
        translate(fixture, {"0", "-50", "50"});
        QTest::mouseClick(panelPart<QPushButton>("checkButton"), Qt::LeftButton);
        QVERIFY2(resultText().contains(QLatin1String("of 12 segments lie on the target")),
                 qPrintable(resultText()));
        // Undo removes the partial translation, so the full solution afterwards counts exactly 2
        // steps.
        fixture.form().Undo1Click();
        solvePose(fixture);
        QTest::mouseClick(panelPart<QPushButton>("checkButton"), Qt::LeftButton);
        QVERIFY2(resultText().startsWith(QLatin1String("Solved in 2 steps")),
                 qPrintable(resultText()));
        QVERIFY2(resultText().contains(QLatin1String("0 hints used")), qPrintable(resultText()));
        fileItem(fixture, "CloseTask1")->trigger();
    }

    void checkPoseNamesAKindNotAllowed() {
        FormFixture fixture;
        fixture.openFile(taskFile("kinds.ktask", poseTask()));
        // The s3 panel's rotation by 90 is a kind the task's allow line leaves out, so Check names
        // step 1 by that step's name.
        fixture.click("s3");
        fixture.typeFields({"alfa", "beta", "gamma", "sx", "sy", "sz"},
                           {"0", "0", "90", "0", "0", "0"});
        fixture.click("Button2");
        QTest::mouseClick(panelPart<QPushButton>("checkButton"), Qt::LeftButton);
        QVERIFY2(resultText().contains(QStringLiteral("Step 1 is Otočenie")),
                 qPrintable(resultText()));
        fileItem(fixture, "CloseTask1")->trigger();
    }

    void hintNamesTheMissingStepAndIsCounted() {
        FormFixture fixture;
        fixture.openFile(taskFile("hint.ktask", poseTask()));
        // After the rotation only the translation is missing, and the hint names it with its
        // offsets separated by non-breaking spaces.
        rotateAboutLine(fixture, {"-150", "250", "320", "-50", "250", "320", "90"});
        QTest::mouseClick(panelPart<QPushButton>("hintButton"), Qt::LeftButton);
        QVERIFY2(resultText().startsWith(
                     QStringLiteral("Hint 1. Missing: Posúvanie (0,\u00a0-50,\u00a050)")),
                 qPrintable(resultText()));
        translate(fixture, {"0", "-50", "50"});
        // The second hint has nothing to add; the later Check showing "1 hint used" proves it was
        // not counted.
        QTest::mouseClick(panelPart<QPushButton>("hintButton"), Qt::LeftButton);
        // Nothing new to tell, so it is not counted.
        QVERIFY2(resultText().startsWith(QLatin1String("Nothing is missing")),
                 qPrintable(resultText()));
        QTest::mouseClick(panelPart<QPushButton>("checkButton"), Qt::LeftButton);
        QVERIFY2(resultText().contains(QLatin1String("1 hint used")), qPrintable(resultText()));
        fileItem(fixture, "CloseTask1")->trigger();
    }

    void checkMatrixMarksEachWrongEntry() {
        FormFixture fixture;
        fixture.openFile(taskFile("matrix.ktask", matrixTask()));
        // Entry 3 (entry14) gets 5 where 0 is right and entry 7 (entry24) gets text that is not a
        // number, so 14 of 16 are right and only those two fields get a style sheet.
        QStringList typed = rightMatrix;
        typed[3] = "5";
        typed[7] = "ten";
        typeMatrix(typed);
        QTest::mouseClick(panelPart<QPushButton>("checkButton"), Qt::LeftButton);
        QVERIFY2(resultText().startsWith(QLatin1String("14 of 16 entries are right")),
                 qPrintable(resultText()));
        for (int i = 0; i < 16; ++i) {
            const auto* field = panelPart<QLineEdit>(
                QStringLiteral("entry%1%2").arg(i / 4 + 1).arg(i % 4 + 1).toLatin1());
            QCOMPARE(!field->styleSheet().isEmpty(), i == 3 || i == 7);
        }
        // Hint shows the first step's matrix, not the answer.
        QTest::mouseClick(panelPart<QPushButton>("hintButton"), Qt::LeftButton);
        // The first step is the scale, so its matrix holds 2, 1 and 0 but no 10; a 10 in the hint
        // would give away the translation.
        QVERIFY2(resultText().startsWith(QLatin1String("Hint 1. The first step's matrix")) &&
                     !resultText().contains(QLatin1String("10")),
                 qPrintable(resultText()));
        typeMatrix(rightMatrix);
        QTest::mouseClick(panelPart<QPushButton>("checkButton"), Qt::LeftButton);
        QVERIFY2(resultText().startsWith(QLatin1String("Solved")), qPrintable(resultText()));
        QTest::mouseClick(panelPart<QPushButton>("hintButton"), Qt::LeftButton);
        QVERIFY2(resultText().startsWith(QLatin1String("Nothing is missing: the answer is right")),
                 qPrintable(resultText()));
        fileItem(fixture, "CloseTask1")->trigger();
    }

    void checkPointSaysRightOrHowFar() {
        FormFixture fixture;
        fixture.openFile(taskFile("point.ktask", pointTask()));
        // The right answer is (start.x + 100, start.y, start.z); z is typed 3 too high, so the
        // check reports a distance of 3.
        const Point3D start = fixture.points()[0];
        const QString x = QString::number(start.x + 100), y = QString::number(start.y),
                      z = QString::number(start.z);
        ShownForm::typeInto(panelPart<QLineEdit>("pointX"), x);
        ShownForm::typeInto(panelPart<QLineEdit>("pointY"), y);
        ShownForm::typeInto(panelPart<QLineEdit>("pointZ"), QString::number(start.z + 3));
        // Return in the last field checks just as the Check button does.
        QTest::keyClick(panelPart<QLineEdit>("pointZ"), Qt::Key_Return);
        QVERIFY2(resultText().startsWith(QLatin1String("Not right: the point is 3 away")),
                 qPrintable(resultText()));
        ShownForm::typeInto(panelPart<QLineEdit>("pointZ"), z);
        QTest::mouseClick(panelPart<QPushButton>("checkButton"), Qt::LeftButton);
        QVERIFY2(resultText().startsWith(QLatin1String("Solved")), qPrintable(resultText()));
        fileItem(fixture, "CloseTask1")->trigger();
    }

    void saveAnswerWritesTheStepsUnderTheTasksHeader() {
        FormFixture fixture;
        fixture.openFile(taskFile("answer.ktask", poseTask()));
        // The hint taken before solving is why the saved header says hints 1.
        QTest::mouseClick(panelPart<QPushButton>("hintButton"), Qt::LeftButton);
        solvePose(fixture);
        const QString saved = pathIn(folder, QStringLiteral("saved-answer.ksteps"));
        fixture.answerNextDialog(saved);
        fileItem(fixture, "SaveAnswer1")->trigger();
        QVERIFY(fixture.messages.isEmpty());
        const QByteArray text = readBytes(saved);
        // The header names the task by its file name and its title, and the steps follow in the
        // order they were done.
        QCOMPARE(
            text,
            QByteArray("kvadrilon-steps 1\n"
                       "# kvadrilon-answer hints 1 task \"answer.ktask\" title \"Tip the cube\"\n"
                       "rotate-line 90 -150 250 320 -50 250 320\n"
                       "translate 0 -50 50\n"));
        // A steps file that Open Steps reads, and that the batch's check finds solved.
        QCOMPARE(readStepsText(text.toStdString()).size(), 2u);
        const AnswerVerdict verdict =
            checkAnswerText(readTaskText(poseTask().toStdString()), text.toStdString());
        QVERIFY(verdict.solved);
        QCOMPARE(verdict.hints, std::optional<int>(1));
        fileItem(fixture, "CloseTask1")->trigger();
    }

    // The task's window closed by its own close button: Show Task brings it back, and so do the
    // Check and Hint keys before they act, so that no hint is counted unseen.
    void aClosedTaskWindowComesBack_data() {
        // Each key is pressed with Control on the main window; Return is the Check key.
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("said");
        QTest::newRow("Show Task by its key") << int(Qt::Key_T) << QString();
        QTest::newRow("Hint") << int(Qt::Key_H) << QStringLiteral("Hint 1.");
        QTest::newRow("Check") << int(Qt::Key_Return) << QStringLiteral("Not tried yet");
    }
    void aClosedTaskWindowComesBack() {
        QFETCH(int, key);
        QFETCH(QString, said);
        FormFixture fixture;
        QAction* show = fileItem(fixture, "ShowTask1");
        QVERIFY(!show->isEnabled());
        fixture.openFile(taskFile("back.ktask", poseTask()));
        QVERIFY(show->isEnabled());
        // Closing the window hides it but leaves the task open, as the next check shows.
        panel()->close();
        QVERIFY(!panel()->isVisible());
        QVERIFY(fixture.form().lesson().task());
        // The main window must be active for its shortcut to reach it.
        fixture.form().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&fixture.form()));
        QTest::keyClick(&fixture.form(), Qt::Key(key), Qt::ControlModifier);
        QTRY_VERIFY(panel()->isVisible());
        QVERIFY2(resultText().startsWith(said), qPrintable(resultText()));
        // Only the Hint key counts a hint, and only once the window is shown again.
        QCOMPARE(fixture.form().lesson().task()->hintsUsed(), key == Qt::Key_H ? 1 : 0);
        fileItem(fixture, "CloseTask1")->trigger();
        QVERIFY(!show->isEnabled());
    }

    // Work on a task - steps done or entries typed - is not lost to File > Open, Open Task or a
    // dropped file unasked: Save saves the answer first, Discard drops it, Cancel keeps it all.
    void openingAnotherFileAsksBeforeWorkIsLost_data() {
        // next is the file to open: a drop: prefix opens the named example directly as a drop
        // does, a .ktask name goes through Open Task, anything else through File > Open; button 0
        // means no box is expected.
        QTest::addColumn<QByteArray>("task");
        QTest::addColumn<bool>("work");
        QTest::addColumn<QString>("next");
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("ends");
        QTest::addColumn<bool>("saved");
        const int save = QMessageBox::Save, discard = QMessageBox::Discard,
                  cancel = QMessageBox::Cancel;
        QTest::newRow("no work, nothing asked")
            << poseTask() << false << "pyramid.asc" << 0 << true << false;
        QTest::newRow("steps done, Save saves the answer, then opens")
            << poseTask() << true << "pyramid.asc" << save << true << true;
        QTest::newRow("steps done, Discard opens")
            << poseTask() << true << "pyramid.asc" << discard << true << false;
        QTest::newRow("steps done, Cancel keeps the task and its steps")
            << poseTask() << true << "pyramid.asc" << cancel << false << false;
        QTest::newRow("entries typed, Open Task of another, Cancel keeps them")
            << matrixTask() << true << "other.ktask" << cancel << false << false;
        QTest::newRow("entries typed, Open Task of another, Save saves them")
            << matrixTask() << true << "other.ktask" << save << true << true;
        QTest::newRow("entries typed, a dropped model, Discard opens it")
            << matrixTask() << true << "drop:pyramid.asc" << discard << true << false;
    }
    void openingAnotherFileAsksBeforeWorkIsLost() {
        QFETCH(QByteArray, task);
        QFETCH(bool, work);
        QFETCH(QString, next);
        QFETCH(int, button);
        QFETCH(bool, ends);
        QFETCH(bool, saved);
        // A folder of this row's own, so an answer saved by one row cannot be found by the next.
        const TemporaryFolder own;
        FormFixture fixture;
        fixture.openFile(writeFile(own, QStringLiteral("work.ktask"), task));
        // Typing matrix entries adds no step, so the matrix task's work is typed entries and the
        // pose task's is one translation.
        const bool matrix = task == matrixTask();
        if (work && matrix)
            typeMatrix(rightMatrix);
        else if (work)
            translate(fixture, {"0", "-50", "50"});
        // Kept to show that Cancel leaves the model's points exactly as they were.
        const Points before = fixture.points();
        const QString answer = pathIn(own, QStringLiteral("kept"));
        // The answer path is queued just before the button is clicked, so the save dialog that
        // Save brings up gets it.
        QuestionAnswer question(QMessageBox::StandardButton(button),
                                [&] { fixture.answerNextDialog(answer); });
        if (next.startsWith(QLatin1String("drop:")))
            fixture.form().openFile(
                QFile::encodeName(examplePath(next.mid(5).toLatin1().constData())).toStdString());
        else if (next.endsWith(QLatin1String(".ktask"))) {
            // The other task is a point task, so when the first task ends the one left open must
            // be titled "Follow a corner".
            fixture.answerNextDialog(writeFile(own, next, pointTask()));
            fileItem(fixture, "OpenTask1")->trigger();
        } else
            fixture.openFile(examplePath(next.toLatin1().constData()));
        QCOMPARE(question.asked.size(), work ? 1 : 0);
        if (work) {
            QVERIFY2(
                question.asked.front().contains(matrix ? "The matrix of a move" : "Tip the cube"),
                qPrintable(question.asked.front()));
            QList<QMessageBox::StandardButton> offered = {QMessageBox::Save, QMessageBox::Discard,
                                                          QMessageBox::Cancel};
            std::sort(offered.begin(), offered.end());
            QCOMPARE(question.buttons, offered);
        }
        const TaskSession* open = fixture.form().lesson().task();
        if (ends)
            QVERIFY(!open || open->task().title == "Follow a corner");
        else {
            QVERIFY(open);
            QVERIFY(sameBits(fixture.points(), before));
            // After Cancel the pose task still has its one translation and the matrix task no
            // steps.
            QCOMPARE(fixture.form().lesson().taskSteps().size(), std::size_t(work && !matrix));
            // For the matrix task the typed entries must survive Cancel too.
            if (matrix)
                QCOMPARE(QString::fromStdString(open->typed().front()), rightMatrix.front());
        }
        // The saved file gets .txt for the matrix answer and .ksteps for the steps answer, added
        // to the name given.
        const QString file = answer + (matrix ? ".txt" : ".ksteps");
        QCOMPARE(QFile::exists(file), saved);
        if (saved)
            QVERIFY(readBytes(file).contains("kvadrilon-answer"));
        // Closed directly so cleanup finds the window hidden, whether or not the task ended.
        if (fixture.form().lesson().task())
            fixture.form().CloseTask1Click();
    }

    // Saved, the answer is no work lost: nothing is asked until it changes again.
    void anAnswerSavedIsNotAskedFor() {
        const TemporaryFolder own;
        FormFixture fixture;
        fixture.openFile(writeFile(own, QStringLiteral("saved.ktask"), poseTask()));
        translate(fixture, {"0", "-50", "50"});
        fixture.answerNextDialog(pathIn(own, QStringLiteral("saved-answer.ksteps")));
        // Saving marks the work as kept, so the File > Open below must not ask.
        fileItem(fixture, "SaveAnswer1")->trigger();
        // Had the box appeared, Cancel would have kept the task open, and the last check would
        // fail.
        QuestionAnswer question(QMessageBox::Cancel);
        fixture.openFile(examplePath("pyramid.asc"));
        QVERIFY(question.asked.isEmpty());
        QVERIFY(!fixture.form().lesson().task());
    }

    // The question in each language, Enter saving.
    void theQuestionIsSaidInEachLanguage_data() {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("said");
        QTest::newRow("English") << Language::English
                                 << "The answer to the task “Tip the cube” is not saved. Save it "
                                    "before the task ends?";
        QTest::newRow("Slovak") << Language::Slovak
                                << "Odpoveď na úlohu „Tip the cube“ nie je uložená. Uložiť ju "
                                   "pred koncom úlohy?";
    }
    void theQuestionIsSaidInEachLanguage() {
        QFETCH(Language, language);
        QFETCH(QString, said);
        FormFixture fixture;
        fixture.openFile(taskFile("said.ktask", poseTask()));
        translate(fixture, {"0", "-50", "50"});
        // The language is put back right after the open, before any comparison can fail and leave
        // later tests in another language.
        const Language before = appliedLanguage();
        applyLanguage(language);
        QuestionAnswer question(QMessageBox::Cancel);
        // As a drop opens it: the menus' mnemonics are the language's own.
        fixture.form().openFile(QFile::encodeName(examplePath("pyramid.asc")).toStdString());
        applyLanguage(before);
        QCOMPARE(question.asked, QStringList{said});
        // Enter must save, not discard.
        QCOMPARE(question.enterPresses, QMessageBox::Save);
        fixture.form().CloseTask1Click();
    }

    // File > Open of a model ends the task, its target with it.
    void openingAModelEndsTheTask() {
        FormFixture fixture;
        fixture.openFile(taskFile("ended.ktask", poseTask()));
        fixture.openFile(examplePath("pyramid.asc"));
        QVERIFY(!fixture.form().lesson().task());
        QCOMPARE(countColour(fixture.picture(), targetColor), 0);
        QVERIFY(!fileItem(fixture, "CloseTask1")->isEnabled());
    }

    // Below the main window, whose frame it meets and does not cover, as wide as it, the main
    // window at the top of the screen; and below it still where its user moves it.
    void theTaskWindowLiesBelowTheMainWindowAndFollowsIt() {
        FormFixture fixture;
        fixture.openFile(taskFile("below.ktask", poseTask()));
        const QWidget& main = fixture.form();
        // Below means the task window's frame starts on the pixel row just under the main frame,
        // with the same left edge and width.
        const auto below = [&] {
            const QRect frame = main.frameGeometry();
            const QRect task = panel()->frameGeometry();
            return task.top() == frame.bottom() + 1 && task.left() == frame.left() &&
                   task.width() == frame.width();
        };
        QTRY_VERIFY(below());
        // The main window is placed at the top of the screen's available area.
        QCOMPARE(main.frameGeometry().top(), main.screen()->availableGeometry().top());
        // Moved 30 pixels right; the task window follows later, so the left edges are waited for
        // before the full check is repeated.
        fixture.form().move(main.frameGeometry().topLeft() + QPoint(30, 0));
        QTRY_COMPARE(panel()->frameGeometry().left(), main.frameGeometry().left());
        QVERIFY(below());
        fileItem(fixture, "CloseTask1")->trigger();
    }

    // Task > Open Task starts in the folder of the model opened, then in that of the task.
    void openTaskStartsBesideTheLastTaskElseTheModel() {
        TemporaryFolder models;
        FormFixture fixture;
        fixture.openFile(writeFile(models, "cube.asc", exampleBytes("cube.asc")));
        QString name;
        QString start;
        // Records the name and start folder of each file dialog shown.
        fixture.seeDialog = [&](QFileDialog& dialog) {
            name = dialog.objectName();
            start = dialog.directory().absolutePath();
        };
        // No answer is queued for this dialog; only its name and start folder are looked at, and
        // no task opens.
        fileItem(fixture, "OpenTask1")->trigger();
        QCOMPARE(name, QStringLiteral("taskDialog"));
        QCOMPARE(start, QDir(pathIn(models, "")).absolutePath());
        fixture.answerNextDialog(taskFile("started.ktask", poseTask()));
        fileItem(fixture, "OpenTask1")->trigger();
        QVERIFY(fixture.form().lesson().task());
        // Now that a task from folder is open, the dialog starts in folder rather than in that of
        // the model.
        fileItem(fixture, "OpenTask1")->trigger();
        QCOMPARE(start, QDir(pathIn(folder, "")).absolutePath());
        fileItem(fixture, "CloseTask1")->trigger();
    }
};

KVADRILON_WINDOW_TEST_MAIN(TaskWindowTest)
#include "TaskWindowTest.moc"
