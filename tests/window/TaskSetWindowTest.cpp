// A set of tasks worked in the real window: Task > Open Set asks the learner's name and opens the
// first task; work done on a task is still there after going to another and back, and in a new
// window that opens the set again; the answers folder is what the program's check reads; Hand In
// writes a zip of every answer; another task opened ends the set.
#include "model/StepText.h"
#include "program/ProgramRun.h"
#include "window/FormFixture.h"
#include "window/WindowTestMain.h"
#include "windows/task/TaskPanel.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <filesystem>
#include <set>
#include <string>
#include <zip.h>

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

QAction* item(const FormFixture& fixture, const char* name) {
    return fixture.form().findChild<QAction*>(QString::fromLatin1(name));
}

void translate(FormFixture& fixture, const QStringList& offsets) {
    fixture.click("s1");
    fixture.typeFields({"edx", "edy", "edz"}, offsets);
    fixture.click("Apply");
}

// The offsets of the teacher's one translation in the made task's solution.
QStringList solutionOffsets(const QString& set, const char* task) {
    const QString text = QString::fromUtf8(
        readBytes(set + QStringLiteral("/solutions/") + QString::fromLatin1(task)));
    const QRegularExpressionMatch step =
        QRegularExpression(QStringLiteral("^translate (\\S+) (\\S+) (\\S+)$"),
                           QRegularExpression::MultilineOption)
            .match(text);
    return {step.captured(1), step.captured(2), step.captured(3)};
}

QString taskTitle(FormFixture& fixture) {
    const TaskSession* open = fixture.form().lesson().task();
    return open ? QString::fromStdString(open->task().title) : QString();
}

QStringList stepLines(FormFixture& fixture) {
    QStringList lines;
    for (const Step& step : fixture.form().lesson().taskSteps())
        lines << QString::fromStdString(stepName(step));
    return lines;
}

// The names inside the zip at path.
std::set<std::string> zipNames(const QString& path) {
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    std::set<std::string> names;
    if (!archive)
        return names;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i)
        names.insert(zip_get_name(archive, static_cast<zip_uint64_t>(i), 0));
    zip_close(archive);
    return names;
}

} // namespace

class TaskSetWindowTest : public QObject {
    Q_OBJECT

    TemporaryFolder folder;
    QString set;

    QString answers() const { return pathIn(folder, QStringLiteral("answers-Ada")); }

    // Task > Open Set, the folder's path typed into the dialog and the name asked answered.
    void openSet(FormFixture& fixture) {
        fixture.answerNextDialog(set);
        item(fixture, "OpenSet1")->trigger();
        QCOMPARE(fixture.askedName, QStringList{QStringLiteral("Your name")});
        QVERIFY(panel() && panel()->isVisible());
    }

    static QString place() { return panelPart<QLabel>("setPlace")->text(); }
    static QString listed(int index) { return panelPart<QComboBox>("setTasks")->itemText(index); }

private slots:
    // Two tasks of one translation each, as a teacher makes them; with seed 7 the first one's
    // offsets fit the translation's fields.
    void initTestCase() {
        set = pathIn(folder, QStringLiteral("set"));
        const ProgramRun made = runKvadrilon(
            pathIn(folder, {}),
            {QStringLiteral("--make-tasks"), QStringLiteral("2"), QStringLiteral("--seed"),
             QStringLiteral("7"), QStringLiteral("--kinds"), QStringLiteral("translate"),
             QStringLiteral("--steps"), QStringLiteral("1"), QStringLiteral("--out"), set,
             examplePath("cube.asc")});
        QVERIFY2(made.status == 0, made.errors.constData());
    }

    void workIsKeptAcrossTasksAndWindows() {
        QStringList solved;
        {
            FormFixture fixture;
            openSet(fixture);
            QCOMPARE(place(), QStringLiteral("Task 1 of 2"));
            QCOMPARE(taskTitle(fixture), QStringLiteral("Task 1: onto the ghost"));
            QVERIFY(listed(0).endsWith(QStringLiteral("(not tried)")));
            translate(fixture, solutionOffsets(set, "task-01.ktask"));
            panelPart<QPushButton>("checkButton")->click();
            QVERIFY(fixture.form().lesson().task()->verdict()->solved);
            QVERIFY(listed(0).endsWith(QStringLiteral("(solved)")));
            solved = stepLines(fixture);

            panelPart<QPushButton>("nextButton")->click();
            QCOMPARE(place(), QStringLiteral("Task 2 of 2"));
            QCOMPARE(taskTitle(fixture), QStringLiteral("Task 2: the matrix of the steps"));
            ShownForm::typeInto(panelPart<QLineEdit>("entry11"), QStringLiteral("2"));
            QVERIFY(listed(1).endsWith(QStringLiteral("(tried)")));

            panelPart<QPushButton>("previousButton")->click();
            QCOMPARE(place(), QStringLiteral("Task 1 of 2"));
            QCOMPARE(stepLines(fixture), solved);
            QVERIFY(fixture.form().lesson().task()->verdict()->solved);
            QCOMPARE(fixture.messages, QStringList());
        }
        FormFixture again;
        again.form().openGiven(QFile::encodeName(set).toStdString());
        QTRY_VERIFY(panel() && panel()->isVisible());
        QCOMPARE(again.askedName, QStringList{QStringLiteral("Your name")});
        QVERIFY(listed(0).endsWith(QStringLiteral("(solved)")));
        QVERIFY(listed(1).endsWith(QStringLiteral("(tried)")));
        QCOMPARE(stepLines(again), solved);
        panelPart<QComboBox>("setTasks")->activated(1);
        QCOMPARE(place(), QStringLiteral("Task 2 of 2"));
        QCOMPARE(panelPart<QLineEdit>("entry11")->text(), QStringLiteral("2"));
    }

    // The program's check reads the answers folder: task 1 solved, task 2 tried and not solved.
    void theAnswersFolderIsWhatTheCheckReads() {
        const ProgramRun checked =
            runKvadrilon(pathIn(folder, {}),
                         {QStringLiteral("--check"), set, QStringLiteral("--csv"), answers()});
        QVERIFY2(checked.status >= 0, checked.errors.constData());
        const QStringList rows = QString::fromUtf8(checked.output).split(QLatin1Char('\n'));
        QVERIFY2(rows.size() > 1, checked.output.constData());
        QCOMPARE(rows[1].section(QLatin1Char(','), 0, 0), QStringLiteral("Ada"));
        QCOMPARE(rows[1].section(QLatin1Char(','), 2, 5), QStringLiteral("yes,0,no,0"));
    }

    void handInWritesAZipOfEveryAnswer() {
        FormFixture fixture;
        openSet(fixture);
        QVERIFY(item(fixture, "HandIn1")->isEnabled());
        item(fixture, "HandIn1")->trigger();
        const QString zip = answers() + QStringLiteral(".zip");
        QCOMPARE(fixture.messages,
                 QStringList{QStringLiteral("The answers are handed in as %1.").arg(zip)});
        QCOMPARE(zipNames(zip), (std::set<std::string>{"answers-Ada/task-01-answer.ksteps",
                                                       "answers-Ada/task-02-answer.ksteps"}));
    }

    // Another task opened ends the set: its row goes, and so does Hand In.
    void anotherTaskEndsTheSet() {
        FormFixture fixture;
        openSet(fixture);
        fixture.form().openFile(
            QFile::encodeName(set + QStringLiteral("/task-02.ktask")).toStdString());
        QVERIFY(panelPart<QWidget>("taskSet")->isHidden());
        QVERIFY(!item(fixture, "HandIn1")->isEnabled());
    }
};

KVADRILON_WINDOW_TEST_MAIN(TaskSetWindowTest)
#include "TaskSetWindowTest.moc"
