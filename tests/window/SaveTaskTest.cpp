// Task > Save as Task… through the real window: the dialog filled by keys, the file read back as
// the task it asks - the model as opened, the done steps, the goal and the limits - the point
// offered from the Steps window's coordinates, the refusals, and a task opened at once to try.
#include "model/StepsFile.h"
#include "task/Task.h"
#include "task/TaskFile.h"
#include "window/FormFixture.h"
#include "window/StepsWindowParts.h"
#include "window/WindowTestMain.h"
#include "windows/task/SaveTaskDialog.h"
#include "windows/task/TaskPanel.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <functional>

using namespace kv;

namespace {

void translate(FormFixture& fixture, const QStringList& offsets) {
    fixture.click("s1");
    fixture.typeFields({"edx", "edy", "edz"}, offsets);
    fixture.click("Apply");
}

void rotateAboutLine(FormFixture& fixture, const QStringList& values) {
    fixture.click("s4");
    fixture.typeFields({"xx", "xy", "xz", "yx", "yy", "yz", "os"}, values);
    fixture.click("Button3");
}

// The steps the tasks below are made of, done through the panels.
void tipAndMove(FormFixture& fixture) {
    rotateAboutLine(fixture, {"-150", "250", "320", "-50", "250", "320", "90"});
    translate(fixture, {"0", "-50", "50"});
}

std::vector<Step> tipAndMoveSteps() {
    return {rotateLineStep(90, {{-150, 250, 320}, {-50, 250, 320}}), translateStep(0, -50, 50)};
}

std::array<int, 72> digitsOf(const QByteArray& model) {
    std::array<int, 72> digits{};
    std::size_t n = 0;
    for (const char c : model)
        if (c >= '0' && c <= '9')
            digits[n++] = c - '0';
    return digits;
}

QString stepsText(const std::vector<FileStep>& steps) {
    std::vector<Step> done;
    for (const FileStep& step : steps)
        done.push_back(step.step);
    return QString::fromStdString(stepsFileText(done));
}

QString stepsText(const std::vector<Step>& steps) {
    return QString::fromStdString(stepsFileText(steps));
}

// Task > <key> through the menu keys.
void taskMenu(FormFixture& fixture, Qt::Key key) {
    fixture.form().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&fixture.form()));
    QTest::keyClick(&fixture.form(), Qt::Key_T, Qt::AltModifier);
    QTRY_VERIFY2(qobject_cast<QMenu*>(QApplication::activePopupWidget()),
                 "Alt+T did not open the Task menu");
    QTest::keyClick(QApplication::activePopupWidget(), key);
}

// Answers the next Save as Task dialog through fill, once it is the active window; the dialog
// seen is kept for the test to look at. Shown again after a refusal, the dialog is given to
// again, if any, and otherwise cancelled.
class DialogAnswer {
public:
    explicit DialogAnswer(std::function<void(SaveTaskDialog&)> fill,
                          std::function<void(SaveTaskDialog&)> again = {})
        : fill(std::move(fill)), again(std::move(again)) {
        QObject::connect(&watch, &QTimer::timeout, [this] { answer(); });
        watch.start(10);
    }

    bool seen = false;
    // How many times the dialog was shown again.
    int shownAgain = 0;

private:
    void answer() {
        auto* dialog = qobject_cast<SaveTaskDialog*>(QApplication::activeModalWidget());
        if (!dialog || answering)
            return;
        if (!dialog->isActiveWindow()) {
            dialog->activateWindow();
            return;
        }
        answering = true;
        QObject::connect(
            dialog, &QDialog::finished, &watch, [this] { answering = false; },
            Qt::SingleShotConnection);
        if (!seen) {
            seen = true;
            fill(*dialog);
        } else {
            ++shownAgain;
            if (again)
                again(*dialog);
            if (dialog->isVisible())
                dialog->reject();
        }
        // A check that failed while filling leaves the dialog open: closed, the test goes on.
        if (QTest::currentTestFailed() && dialog->isVisible())
            dialog->reject();
    }

    std::function<void(SaveTaskDialog&)> fill;
    std::function<void(SaveTaskDialog&)> again;
    QTimer watch;
    bool answering = false;
};

// Answers Yes when the file dialog asks whether to replace a file, as a user who means to save
// over it does.
class ReplaceAnswer {
public:
    ReplaceAnswer() {
        QObject::connect(&watch, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box && box->isActiveWindow())
                QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
        });
        watch.start(5);
    }

private:
    QTimer watch;
};

template <typename Widget> Widget* dialogPart(SaveTaskDialog& dialog, const char* name) {
    return dialog.findChild<Widget*>(QLatin1String(name));
}

QPushButton* okOf(SaveTaskDialog& dialog) {
    return dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
}

// A mnemonic pressed in the dialog, the button's click let finish: a mnemonic presses the button
// at once and lets it go, which clicks it, only a moment later.
void alt(SaveTaskDialog& dialog, Qt::Key key) {
    QTest::keyClick(&dialog, key, Qt::AltModifier);
    const QList<QAbstractButton*> buttons = dialog.findChildren<QAbstractButton*>();
    QTRY_VERIFY(std::none_of(buttons.begin(), buttons.end(),
                             [](const QAbstractButton* button) { return button->isDown(); }));
}

// The title typed where the dialog starts, then the prompt's lines after a Tab.
void typeTexts(SaveTaskDialog& dialog, const QString& title, const QStringList& prompt) {
    QTest::keyClicks(QApplication::focusWidget(), title);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    for (int i = 0; i < prompt.size(); ++i) {
        if (i > 0)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClicks(QApplication::focusWidget(), prompt[i]);
    }
    QCOMPARE(QApplication::focusWidget(), dialogPart<QWidget>(dialog, "taskPrompt"));
}

TaskPanel* panel() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<TaskPanel*>(window))
            return found;
    return nullptr;
}

} // namespace

class SaveTaskTest : public QObject {
    Q_OBJECT

private:
    TemporaryFolder folder;

private slots:
    // Which the dialog asks, as the file holds it: the goal by its mnemonic, the kinds unticked
    // by theirs, the limit typed; a bare name gets the task's extension.
    void savesTheWorkAsTheTaskTheDialogAsks_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("limit");
        QTest::addColumn<int>("goal");
        QTest::addColumn<QList<int>>("allowed");
        QTest::addColumn<std::optional<int>>("atMost");
        // The lines the prompt gets after the typed ones, the steps as the maker words them.
        QTest::addColumn<QStringList>("stepLines");
        const QStringList steps = {
            "The model goes through these steps, in this order (angles in degrees, right-handed):",
            "1. Turn by 90° about the line from (-150, 250, 320) to (-50, 250, 320).",
            "2. Move by (0, -50, 50)."};
        QTest::newRow("a pose with all kinds and no limit is no allow and no at-most line")
            << QList<int>{} << QString() << int(TaskGoal::Pose) << QList<int>{}
            << std::optional<int>() << QStringList();
        QTest::newRow("a pose with kinds unticked and a limit")
            << QList<int>{Qt::Key_K, Qt::Key_A} << QStringLiteral("3") << int(TaskGoal::Pose)
            << QList<int>{int(StepKind::Translate), int(StepKind::Rotate),
                          int(StepKind::RotateLine)}
            << std::optional<int>(3) << QStringList();
        QTest::newRow("a matrix, its steps in the prompt")
            << QList<int>{Qt::Key_M} << QString() << int(TaskGoal::Matrix) << QList<int>{}
            << std::optional<int>()
            << steps + QStringList{"Type the 4x4 matrix of all the steps together."};
        // The kinds and the limit are a pose's alone: the keys reach no box, nothing is kept.
        QTest::newRow("a point, its start and steps in the prompt, no limits")
            << QList<int>{Qt::Key_N, Qt::Key_V} << QStringLiteral("12") << int(TaskGoal::Point)
            << QList<int>{} << std::optional<int>()
            << QStringList{
                   "Point 1 starts at (-150, 250, 320). The model goes through these steps, in "
                   "this order (angles in degrees, right-handed):",
                   steps[1], steps[2], "Type the three coordinates at which point 1 ends up."};
    }
    void savesTheWorkAsTheTaskTheDialogAsks() {
        QFETCH(QList<int>, keys);
        QFETCH(QString, limit);
        QFETCH(int, goal);
        QFETCH(QList<int>, allowed);
        QFETCH(std::optional<int>, atMost);
        QFETCH(QStringList, stepLines);
        FormFixture fixture("cube.asc");
        tipAndMove(fixture);
        // Undone, so no part of the solution.
        translate(fixture, {"10", "0", "0"});
        fixture.form().Undo1Click();
        // A folder of the row's own: the dialog would ask before it replaced a file.
        const TemporaryFolder own;
        const QString saved = pathIn(own, QStringLiteral("tipped"));
        fixture.answerNextDialog(saved);
        DialogAnswer answer([&](SaveTaskDialog& dialog) {
            QVERIFY2(dialogPart<QLabel>(dialog, "taskSolution")
                         ->text()
                         .contains(QLatin1String("cube.asc, and the 2 steps done since")),
                     qPrintable(dialogPart<QLabel>(dialog, "taskSolution")->text()));
            QVERIFY(!okOf(dialog)->isEnabled());
            typeTexts(dialog, QStringLiteral("  Tip the cube "),
                      {QStringLiteral("Tip it over its front edge,"),
                       QStringLiteral("  then move it. ")});
            QVERIFY(okOf(dialog)->isEnabled());
            for (const int key : keys)
                alt(dialog, Qt::Key(key));
            const bool pose = goal == int(TaskGoal::Pose);
            QCOMPARE(dialogPart<QSpinBox>(dialog, "taskLimit")->isEnabled(), pose);
            QCOMPARE(dialogPart<QCheckBox>(dialog, "allow-translate")->isEnabled(), pose);
            // Shown before saving, where the teacher may still change it.
            const QString shownPrompt =
                dialogPart<QPlainTextEdit>(dialog, "taskPrompt")->toPlainText();
            QVERIFY2(shownPrompt.endsWith(stepLines.join('\n')), qPrintable(shownPrompt));
            if (!limit.isEmpty()) {
                alt(dialog, Qt::Key_L);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(QApplication::focusWidget(), limit);
            }
            QTest::mouseClick(okOf(dialog), Qt::LeftButton);
        });
        taskMenu(fixture, Qt::Key_S);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(answer.seen);
        QVERIFY2(fixture.messages.isEmpty(), qPrintable(fixture.messages.join('\n')));
        const Task task = readTaskText(readBytes(saved + ".ktask").toStdString());
        QCOMPARE(task.title, std::string("Tip the cube"));
        std::vector<std::string> prompt{"Tip it over its front edge,", "then move it."};
        for (const QString& line : stepLines)
            prompt.push_back(line.toStdString());
        QCOMPARE(task.prompt, prompt);
        QCOMPARE(task.model, digitsOf(exampleBytes("cube.asc")));
        QCOMPARE(stepsText(task.steps), stepsText(tipAndMoveSteps()));
        QCOMPARE(int(task.goal), goal);
        QCOMPARE(task.point, goal == int(TaskGoal::Point) ? 1 : 0);
        QList<int> read;
        for (const StepKind kind : task.allowed)
            read << int(kind);
        QCOMPARE(read, allowed);
        QCOMPARE(task.atMost, atMost);
        // Saving opened nothing: the work goes on.
        QVERIFY(!fixture.form().lesson().task());
        QCOMPARE(fixture.form().lesson().history().doneCount(), std::size_t{3});
    }

    // The row picked in the Steps window's coordinates is the point the dialog offers.
    void thePointPickedInTheCoordinatesIsOffered() {
        FormFixture fixture("cube.asc");
        tipAndMove(fixture);
        fixture.form().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&fixture.form()));
        QTest::keyClick(&fixture.form(), Qt::Key_M, Qt::ControlModifier);
        QVERIFY(stepsWindow() && stepsWindow()->isVisible());
        auto* tabs = part<QTabWidget>("stepTabs");
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->tabText(i) == QLatin1String("Coordinates"))
                QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {},
                                  tabs->tabBar()->tabRect(i).center());
        auto* table = part<QTableWidget>("coordinates");
        QVERIFY(table->isVisible());
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                          table->visualItemRect(table->item(6, 1)).center());
        const QString saved = pathIn(folder, QStringLiteral("apex.ktask"));
        fixture.answerNextDialog(saved);
        DialogAnswer answer([&](SaveTaskDialog& dialog) {
            QCOMPARE(dialogPart<QSpinBox>(dialog, "goalPointNumber")->value(), 7);
            typeTexts(dialog, QStringLiteral("Follow point 7"), {});
            alt(dialog, Qt::Key_N);
            QTest::mouseClick(okOf(dialog), Qt::LeftButton);
        });
        taskMenu(fixture, Qt::Key_S);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(answer.seen);
        const Task task = readTaskText(readBytes(saved).toStdString());
        QCOMPARE(task.goal, TaskGoal::Point);
        QCOMPARE(task.point, 7);
    }

    void refusesWorkThatIsNoTaskAndNamesItCannotTake_data() {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("step");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("said");
        QTest::newRow("no model") << QString() << false << QString()
                                  << "No model is open. No task was saved.";
        QTest::newRow("no step done since the open")
            << "cube.asc" << false << QString()
            << "No step has been done since the model was opened. No task was saved.";
        QTest::newRow("a name of another kind")
            << "cube.asc" << true << "tipped.txt"
            << "tipped.txt: the task is a .ktask file; nothing was saved.";
        QTest::newRow("the task the model came from") << "from.ktask" << true << "from.ktask"
                                                      << "from.ktask";
    }
    void refusesWorkThatIsNoTaskAndNamesItCannotTake() {
        QFETCH(QString, model);
        QFETCH(bool, step);
        QFETCH(QString, name);
        QFETCH(QString, said);
        const TemporaryFolder folder;
        FormFixture fixture;
        const QByteArray task = "kvadrilon-task 1\ntitle From\nmodel " +
                                exampleBytes("cube.asc").simplified() +
                                "\ngoal pose\nsteps\ntranslate 1 0 0\n";
        if (model.endsWith(QLatin1String(".ktask")))
            fixture.openFile(writeFile(folder, model, task));
        else if (!model.isEmpty())
            fixture.openFile(examplePath(model.toLatin1().constData()));
        if (step)
            translate(fixture, {"0", "5", "0"});
        else if (!model.isEmpty()) {
            translate(fixture, {"0", "5", "0"});
            fixture.form().Undo1Click();
        }
        const QString path = pathIn(folder, name);
        if (!name.isEmpty())
            fixture.answerNextDialog(path);
        const ReplaceAnswer replace;
        QString keptTitle;
        DialogAnswer answer(
            [&](SaveTaskDialog& dialog) {
                typeTexts(dialog, QStringLiteral("Refused"), {QStringLiteral("Kept.")});
                QTest::mouseClick(okOf(dialog), Qt::LeftButton);
            },
            [&](SaveTaskDialog& dialog) {
                keptTitle = dialogPart<QLineEdit>(dialog, "taskTitle")->text() + '/' +
                            dialogPart<QPlainTextEdit>(dialog, "taskPrompt")->toPlainText();
            });
        taskMenu(fixture, Qt::Key_S);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(answer.seen, !name.isEmpty());
        // A refused file brings the dialog back as it was filled in.
        QCOMPARE(answer.shownAgain, name.isEmpty() ? 0 : 1);
        QCOMPARE(keptTitle, name.isEmpty() ? QString() : QStringLiteral("Refused/Kept."));
        QCOMPARE(fixture.messages.size(), 1);
        QVERIFY2(fixture.messages.front().contains(said), qPrintable(fixture.messages.front()));
        if (model.endsWith(QLatin1String(".ktask")))
            QCOMPARE(readBytes(path), task);
        else if (!name.isEmpty())
            QVERIFY(!QFile::exists(path));
    }

    // Opened at once as Open Task opens it: not solved before a step, solved by its solution.
    void aTaskOpenedOnceSavedIsSolvedByItsSolution() {
        FormFixture fixture("cube.asc");
        tipAndMove(fixture);
        const QString saved = pathIn(folder, QStringLiteral("try.ktask"));
        fixture.answerNextDialog(saved);
        DialogAnswer answer([&](SaveTaskDialog& dialog) {
            QVERIFY(!dialogPart<QCheckBox>(dialog, "openAfterSaving")->isChecked());
            typeTexts(dialog, QStringLiteral("Try it"), {});
            alt(dialog, Qt::Key_F);
            QVERIFY(dialogPart<QCheckBox>(dialog, "openAfterSaving")->isChecked());
            QTest::mouseClick(okOf(dialog), Qt::LeftButton);
        });
        taskMenu(fixture, Qt::Key_S);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(answer.seen);
        const TaskSession* open = fixture.form().lesson().task();
        QVERIFY(open);
        QCOMPARE(QString::fromStdString(open->path()), saved);
        QVERIFY(panel() && panel()->isVisible());
        auto* check = panel()->findChild<QPushButton*>(QStringLiteral("checkButton"));
        auto* result = panel()->findChild<QLabel*>(QStringLiteral("taskResult"));
        QTest::mouseClick(check, Qt::LeftButton);
        QVERIFY2(!result->text().startsWith(QLatin1String("Solved")), qPrintable(result->text()));
        tipAndMove(fixture);
        QTest::mouseClick(check, Qt::LeftButton);
        QVERIFY2(result->text().startsWith(QLatin1String("Solved in 2 steps")),
                 qPrintable(result->text()));
        fixture.form().CloseTask1Click();
    }
};

KVADRILON_WINDOW_TEST_MAIN(SaveTaskTest)
#include "SaveTaskTest.moc"
