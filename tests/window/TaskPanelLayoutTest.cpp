// The task window shows the whole task: every line of a made task's prompt, its goal, its answer's
// fields, Check and Hint and the result lie inside the window, which lies on the screen and over
// neither the main window nor the Steps window - on a laptop's screen, at a scale of 1.5, for a
// task after a longer one, and after a Check and a Hint. A verdict is said only of the work it was
// given for; a pasted block fills the matrix' fields; only what holds for a task is said of it.
#include "model/StepText.h"
#include "platform/qt/Language.h"
#include "support/CubeDigits.h"
#include "task/TaskFile.h"
#include "task/TaskMaker.h"
#include "window/FormFixture.h"
#include "window/StepsWindowParts.h"
#include "window/WindowTestMain.h"
#include "windows/task/TaskPanel.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <cmath>

using namespace kv;

namespace {

TaskPanel* panel() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<TaskPanel*>(window))
            return found;
    return nullptr;
}

template <typename Widget> Widget* panelPart(const char* name) {
    return panel()->findChild<Widget*>(QString::fromLatin1(name));
}

// The first of the tasks a teacher makes from the cube with seed 1, of goal and steps.
QByteArray madeTask(TaskGoal goal, int steps) {
    const std::vector<Task> tasks = makeTasks({cubeDigits(), 1, 12, goal, {}, steps, {}, false});
    return QByteArray::fromStdString(taskFileText(learnerTask(tasks.front())));
}

// Why the task window does not show the task whole, or nothing where it does.
QString unshown() {
    TaskPanel& window = *panel();
    const QRect inside = window.rect();
    for (QWidget* part : window.findChildren<QWidget*>()) {
        if (!part->isVisibleTo(&window))
            continue;
        const QRect placed(part->mapTo(&window, QPoint(0, 0)), part->size());
        if (!inside.contains(placed))
            return part->objectName() + QStringLiteral(" lies outside the window");
        if (auto* label = qobject_cast<QLabel*>(part);
            label && label->heightForWidth(label->width()) > label->height())
            return label->objectName() + QStringLiteral(" is cut: %1 of %2 pixels shown")
                                             .arg(label->height())
                                             .arg(label->heightForWidth(label->width()));
    }
    return {};
}

QString placeOf(const QRect& frame) {
    return QStringLiteral("%1,%2 %3x%4")
        .arg(frame.x())
        .arg(frame.y())
        .arg(frame.width())
        .arg(frame.height());
}

// Why the task window does not lie apart from the other windows on the screen, or nothing.
QString placement(const QWidget& main) {
    const QRect task = panel()->frameGeometry();
    // At a fractional scale a window's edge is rounded to the device's pixel, a logical pixel on.
    const qreal scale = main.devicePixelRatioF();
    const int rounding = scale == std::floor(scale) ? 0 : 1;
    const QRect screen = main.screen()->availableGeometry().adjusted(0, 0, 0, rounding);
    if (!screen.contains(task))
        return QStringLiteral("the task window leaves the screen");
    if (task.intersects(main.frameGeometry()))
        return QStringLiteral("the task window lies over the main window");
    if (QWidget* steps = stepsWindow(); steps && steps->isVisible()) {
        if (task.intersects(steps->frameGeometry()))
            return QStringLiteral("the task window lies over the Steps window");
        if (!screen.contains(steps->frameGeometry()))
            return QStringLiteral("the Steps window leaves the screen");
    }
    return {};
}

// The same, with where the windows lie.
QString misplaced(const QWidget& main) {
    const QWidget* steps = stepsWindow();
    const QString where = QStringLiteral(" (task %1, main %2, steps %3)")
                              .arg(placeOf(panel()->frameGeometry()), placeOf(main.frameGeometry()),
                                   steps ? placeOf(steps->frameGeometry()) : QString());
    return placement(main).isEmpty() ? QString() : placement(main) + where;
}

// One move by 10 along x.
const QByteArray moveTask =
    "kvadrilon-task 1\ntitle Move it\nmodel 000 100 100 110 110 010 010 000 "
    "001 101 101 111 111 011 011 001 000 001 100 101 110 111 010 011\n"
    "goal pose\nsteps\ntranslate 10 0 0\n";
// Where point 1 goes after the same move.
const QByteArray pointTask = "kvadrilon-task 1\ntitle Follow it\nmodel 000 100 100 110 110 010 010 "
                             "000 001 101 101 111 111 011 011 001 000 001 100 101 110 111 010 011\n"
                             "goal point 1\nsteps\ntranslate 10 0 0\n";
// The matrix of a scaling by 2 along x, then a move by 10 along y.
const QByteArray matrixTask = "kvadrilon-task 1\ntitle Name it\nmodel 000 100 100 110 110 010 010 "
                              "000 001 101 101 111 111 011 011 001 000 001 100 101 110 111 010 "
                              "011\ngoal matrix\nsteps\nscale 2 1 1 0 0 0\ntranslate 0 10 0\n";

QLineEdit* entry(int i) {
    return panelPart<QLineEdit>(
        QStringLiteral("entry%1%2").arg(i / 4 + 1).arg(i % 4 + 1).toLatin1());
}

QString result() {
    return panelPart<QLabel>("taskResult")->text();
}

// What the check says of an entry it cannot read, in the language of the run.
QString unread(const char* saying, int row, int column) {
    return QCoreApplication::translate("Task", saying)
        .arg(QCoreApplication::translate("Task", "row %1, column %2").arg(row).arg(column));
}

// A text of the task window in the language of the run.
QString panelText(const char* source) {
    return QCoreApplication::translate("TaskPanel", source);
}

} // namespace

class TaskPanelLayoutTest : public QObject {
    Q_OBJECT

    TemporaryFolder folder;

    // Task > Open Task, the file's path typed into the dialog.
    void open(FormFixture& fixture, const char* name, const QByteArray& task) {
        fixture.answerNextDialog(writeFile(folder, QString::fromLatin1(name), task));
        fixture.form().findChild<QAction*>(QStringLiteral("OpenTask1"))->trigger();
        QVERIFY(panel() && panel()->isVisible());
    }

    static void showSteps(FormFixture& fixture) {
        fixture.form().findChild<QAction*>(QStringLiteral("StepsAndMatrices1"))->setChecked(true);
        QTRY_VERIFY(stepsWindow() && stepsWindow()->isVisible());
    }

    static void expectWhole(const QWidget& main) {
        QTRY_COMPARE(unshown(), QString());
        QTRY_COMPARE(misplaced(main), QString());
    }

private slots:
    // Under a Slovak locale the window speaks Slovak, with its decimal comma.
    void initTestCase() {
        if (QLocale::system().language() == QLocale::Slovak)
            applyLanguage(Language::Slovak);
    }

    void cleanup() {
        if (TaskPanel* shown = panel())
            shown->close();
    }

    void theWholeTaskShows_data() {
        QTest::addColumn<QByteArray>("task");
        QTest::addColumn<bool>("steps");
        QTest::newRow("a made matrix task, the Steps window shown")
            << madeTask(TaskGoal::Matrix, 2) << true;
        QTest::newRow("a made matrix task of many steps, the Steps window shown")
            << madeTask(TaskGoal::Matrix, 6) << true;
        QTest::newRow("a made point task, the Steps window shown")
            << madeTask(TaskGoal::Point, 2) << true;
        QTest::newRow("a made pose task, the Steps window shown")
            << madeTask(TaskGoal::Pose, 2) << true;
        QTest::newRow("a made pose task alone") << madeTask(TaskGoal::Pose, 1) << false;
        QTest::newRow("a made point task alone") << madeTask(TaskGoal::Point, 2) << false;
        QTest::newRow("a made matrix task alone") << madeTask(TaskGoal::Matrix, 2) << false;
    }

    // And after a Check and a Hint, whose words may take more lines than the task's.
    void theWholeTaskShows() {
        QFETCH(QByteArray, task);
        QFETCH(bool, steps);
        FormFixture fixture;
        if (steps)
            showSteps(fixture);
        open(fixture, "whole.ktask", task);
        expectWhole(fixture.form());
        panelPart<QPushButton>("checkButton")->click();
        expectWhole(fixture.form());
        panelPart<QPushButton>("hintButton")->click();
        expectWhole(fixture.form());
    }

    // With a set open, its row too: where the learner is, the tasks to pick from, Previous and
    // Next.
    void aSetShowsWhole_data() {
        QTest::addColumn<bool>("steps");
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<QByteArray>("second");
        QTest::newRow("the Steps window shown")
            << true << madeTask(TaskGoal::Matrix, 6) << madeTask(TaskGoal::Pose, 2);
        QTest::newRow("alone") << false << madeTask(TaskGoal::Pose, 1)
                               << madeTask(TaskGoal::Point, 1);
    }

    void aSetShowsWhole() {
        QFETCH(bool, steps);
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, second);
        const QString set = pathIn(folder, QStringLiteral("set"));
        QDir().mkpath(set);
        writeFile(folder, QStringLiteral("set/task-01.ktask"), first);
        writeFile(folder, QStringLiteral("set/task-02.ktask"), second);
        FormFixture fixture;
        if (steps)
            showSteps(fixture);
        fixture.form().openGiven(QFile::encodeName(set).toStdString());
        QTRY_VERIFY(panel() && panel()->isVisible());
        QVERIFY(panelPart<QWidget>("taskSet")->isVisible());
        expectWhole(fixture.form());
        panelPart<QPushButton>("nextButton")->click();
        expectWhole(fixture.form());
    }

    // A task open before the Steps window shows goes in its column once it shows.
    void theStepsWindowShownAfterTheTask() {
        FormFixture fixture;
        open(fixture, "first.ktask", madeTask(TaskGoal::Matrix, 2));
        showSteps(fixture);
        QTRY_COMPARE(panel()->frameGeometry().left(), stepsWindow()->frameGeometry().left());
        expectWhole(fixture.form());
    }

    // The window is fitted to each task: a short one after a long one takes no more room than
    // its own lines.
    void aTaskAfterALongerOneIsFittedToItsOwnLines() {
        FormFixture fixture;
        showSteps(fixture);
        open(fixture, "long.ktask", madeTask(TaskGoal::Matrix, mostSteps));
        expectWhole(fixture.form());
        const int longHeight = panel()->height();
        open(fixture, "short.ktask", moveTask);
        expectWhole(fixture.form());
        QTRY_COMPARE(panel()->height(), panel()->wantedHeight(panel()->width()));
        QVERIFY(panel()->height() < longHeight);
    }

    void aVerdictIsSaidOnlyOfTheWorkItWasGivenFor_data() {
        QTest::addColumn<QByteArray>("task");
        QTest::addColumn<QString>("change");
        QTest::newRow("a step after the check") << moveTask << QStringLiteral("step");
        QTest::newRow("an undo after the check") << moveTask << QStringLiteral("undo");
        QTest::newRow("an entry typed after the check") << pointTask << QStringLiteral("entry");
    }

    // Solved, checked, then changed: the title and the result no longer say solved.
    void aVerdictIsSaidOnlyOfTheWorkItWasGivenFor() {
        QFETCH(QByteArray, task);
        QFETCH(QString, change);
        FormFixture fixture;
        open(fixture, "verdict.ktask", task);
        const QString title = panelPart<QLabel>("taskTitle")->text();
        auto* x = panelPart<QLineEdit>("pointX");
        if (x) {
            const Point3D start = fixture.points()[0];
            fixture.typeInto(x, QString::number(start.x + 10));
            fixture.typeInto(panelPart<QLineEdit>("pointY"), QString::number(start.y));
            fixture.typeInto(panelPart<QLineEdit>("pointZ"), QString::number(start.z));
        } else {
            fixture.click("s1");
            fixture.typeFields({"edx", "edy", "edz"}, {"10", "0", "0"});
            fixture.click("Apply");
        }
        panelPart<QPushButton>("checkButton")->click();
        QCOMPARE(panel()->windowTitle(), panelText("Task: %1 (solved)").arg(title));
        QVERIFY(!result().isEmpty());
        if (change == QLatin1String("step")) {
            fixture.typeFields({"edx"}, {"5"});
            fixture.click("Apply");
        } else if (change == QLatin1String("undo")) {
            fixture.control<QAction>("Undo1")->trigger();
        } else {
            fixture.typeInto(x, QStringLiteral("1"));
        }
        QCOMPARE(panel()->windowTitle(), panelText("Task: %1").arg(title));
        QCOMPARE(result(), QString());
    }

    void aPastedBlockFillsTheMatrix_data() {
        QTest::addColumn<QString>("block");
        QTest::addColumn<int>("into");
        QTest::newRow("rows on lines, spaced, into the first entry")
            << QStringLiteral("2 0 0 0\n0 1 0 10\n0 0 1 0\n0 0 0 1\n") << 0;
        QTest::newRow("tabs and semicolons, into the last entry")
            << QStringLiteral("2\t0\t0\t0;0\t1\t0\t10\r\n0;0;1;0\n0 0 0 1") << 15;
    }

    // Ctrl+V of 16 numbers into any entry fills all 16, read as the Typed Matrix reads them.
    void aPastedBlockFillsTheMatrix() {
        QFETCH(QString, block);
        QFETCH(int, into);
        FormFixture fixture;
        open(fixture, "pasted.ktask", matrixTask);
        QGuiApplication::clipboard()->setText(block);
        entry(into)->setFocus();
        QTest::keyClick(entry(into), Qt::Key_V, Qt::ControlModifier);
        const QStringList expected = {"2", "0", "0", "0", "0", "1", "0", "10",
                                      "0", "0", "1", "0", "0", "0", "0", "1"};
        for (int i = 0; i < 16; ++i)
            QCOMPARE(entry(i)->text(), expected[i]);
        panelPart<QPushButton>("checkButton")->click();
        QVERIFY(fixture.form().lesson().task()->verdict()->solved);
    }

    // On Check a blank entry and one that is no number are named.
    void checkNamesTheEntriesItCannotRead() {
        FormFixture fixture;
        open(fixture, "unread.ktask", matrixTask);
        for (int i = 0; i < 16; ++i)
            fixture.typeInto(entry(i), QStringLiteral("0"));
        fixture.typeInto(entry(0), QString());
        fixture.typeInto(entry(6), QStringLiteral("x"));
        panelPart<QPushButton>("checkButton")->click();
        const QString said = result();
        QVERIFY2(said.contains(unread("Empty: %1.", 1, 1)), qPrintable(said));
        QVERIFY2(said.contains(unread("Not a number: %1.", 2, 3)), qPrintable(said));
    }

    void onlyWhatHoldsForTheTaskIsSaid_data() {
        QTest::addColumn<QByteArray>("task");
        QTest::addColumn<bool>("pose");
        QTest::newRow("a pose task names the steps allowed") << moveTask << true;
        QTest::newRow("a matrix task only its tolerance") << matrixTask << false;
        QTest::newRow("a point task only its tolerance") << pointTask << false;
    }

    // The steps allowed are a pose task's limits; a typed answer is held to its tolerance alone.
    void onlyWhatHoldsForTheTaskIsSaid() {
        QFETCH(QByteArray, task);
        QFETCH(bool, pose);
        FormFixture fixture;
        open(fixture, "limits.ktask", task);
        const QString limits = panelPart<QLabel>("taskLimits")->text();
        const QString tolerance =
            QString::fromStdString(readableText(fixture.form().lesson().task()->task().tolerance));
        QCOMPARE(limits.startsWith(panelText("Any steps")), pose);
        if (!pose)
            QCOMPARE(limits, panelText("Tolerance %1.").arg(tolerance));
    }
};

KVADRILON_WINDOW_TEST_MAIN(TaskPanelLayoutTest)
#include "TaskPanelLayoutTest.moc"
