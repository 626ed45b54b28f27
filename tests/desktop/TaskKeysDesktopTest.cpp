// A learner's flows through a task in the real program, by keys alone: the example tasks solved
// from the hint and the prompt, the answer saved by Enter in its dialog, the task's window closed
// by its title bar and brought back, and the tools' keys pressed in the Steps window.
#include "Desktop.h"
#include "ProgramWindow.h"
#include "support/QtExamplePath.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTest>

#define DESKTOP_VERIFY(expression) QVERIFY2((expression), qPrintable(desktop.failure()))

namespace {

constexpr QSize screen(1280, 800);

const QString stepsTitle = QStringLiteral("Steps and Matrices");

constexpr char moveTask[] = "kvadrilon-task 1\n"
                            "title Move the cube\n"
                            "prompt Move the cube by 10 along x.\n"
                            "model 000 100 100 110 110 010 010 000 001 101 101 111 111 011 011 001 "
                            "000 001 100 101 110 111 010 011\n"
                            "goal pose\n"
                            "steps\n"
                            "translate 10 0 0\n";

QString taskTitle(const QString& title) {
    return QStringLiteral("Task: ") + title;
}

// Waits for the task's window under its title, solved or not.
std::optional<XWindow> taskWindow(Desktop& desktop, const QString& title) {
    return desktop.waitForWindow([&](const XWindow& w) { return !w.popup && w.title == title; },
                                 slowLimit, QStringLiteral("the window \"%1\"").arg(title));
}

// A value typed into the focused field; a minus sign by its key, which xdotool's type would
// take for an option.
bool typeValue(Desktop& desktop, const QString& value) {
    if (!value.startsWith(QLatin1Char('-')))
        return desktop.type(value);
    return desktop.keys({QStringLiteral("minus")}) && desktop.type(value.mid(1));
}

// Values typed into fields in turn, Tab between them, then Enter.
bool typeFields(Desktop& desktop, const QStringList& values) {
    for (int i = 0; i < values.size(); ++i)
        if ((i > 0 && !desktop.keys({QStringLiteral("Tab")})) || !typeValue(desktop, values[i]))
            return false;
    return desktop.keys({QStringLiteral("Return")});
}

QString copyExample(const TemporaryFolder& folder, const char* name) {
    const QString path = QString::fromStdString((folder.path / name).string());
    QFile::copy(examplePath(name), path);
    return path;
}

} // namespace

class TaskKeysDesktopTest : public QObject {
    Q_OBJECT

private slots:
    void poseSolvedFromTheHintAndSavedByEnter();
    void matrixSolvedByKeys();
    void closedTaskWindowComesBack();
    void toolKeysFromTheStepsWindow();
};

// The hint's line and angle typed into the line panel; the answer saved by Enter in a folder that
// holds other files and a subfolder, under the name offered.
void TaskKeysDesktopTest::poseSolvedFromTheHintAndSavedByEnter() {
    TemporaryFolder folder;
    const QString task = copyExample(folder, "cube-turn.ktask");
    folder.write("a.ksteps", "kvadrilon-steps 1\n");
    QVERIFY(QDir(QString::fromStdString(folder.path.string())).mkdir(QStringLiteral("aaa")));
    Desktop desktop(screen);
    // The ghost reaches the picture's lower edge, where ProgramWindow looks for its frame: the
    // main window is waited for by its title alone.
    DESKTOP_VERIFY(desktop.start() &&
                   desktop.startProgram(QStringLiteral(KVADRILON_PROGRAM), {task},
                                        QString::fromStdString(folder.path.string())));
    const auto main = taskWindow(desktop, QStringLiteral("Kvadrilon"));
    DESKTOP_VERIFY(main);
    const QString title = taskTitle(QStringLiteral("Tip the cube over its edge"));
    DESKTOP_VERIFY(taskWindow(desktop, title));
    DESKTOP_VERIFY(desktop.waitForFocus(main->id, quickLimit, QStringLiteral("the main window")));
    // Missing: Rotation about a line (-100, 175, 345)→(0, 175, 345) by 90°.
    DESKTOP_VERIFY(desktop.keys({QStringLiteral("ctrl+h"), QStringLiteral("ctrl+4")}));
    DESKTOP_VERIFY(typeFields(desktop, {"-100", "175", "345", "0", "175", "345", "90"}));
    DESKTOP_VERIFY(desktop.keys({QStringLiteral("ctrl+Return")}));
    DESKTOP_VERIFY(taskWindow(desktop, title + QStringLiteral(" (solved)")));
    DESKTOP_VERIFY(desktop.keys({QStringLiteral("alt+t"), QStringLiteral("a")}));
    const auto dialog = desktop.waitForWindow(
        [](const XWindow& w) { return !w.popup && w.title == QLatin1String("Save Answer"); },
        slowLimit, QStringLiteral("the Save Answer dialog"));
    DESKTOP_VERIFY(dialog && desktop.waitForFocus(dialog->id, quickLimit, dialog->title));
    // A user reads the dialog before pressing Enter: the folder has loaded by then.
    QTest::qWait(1000);
    DESKTOP_VERIFY(desktop.keys({QStringLiteral("Return")}) &&
                   desktop.waitUntilUnmapped(dialog->id, quickLimit, dialog->title));
    const std::string saved = fileBytes((folder.path / "cube-turn-answer.ksteps").string());
    QVERIFY2(saved.find("rotate-line 90 -100 175 345 0 175 345") != std::string::npos,
             saved.c_str());
    QCOMPARE(QDir(QString::fromStdString(folder.path.string()))
                 .entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             (QStringList{"a.ksteps", "aaa", "cube-turn-answer.ksteps", "cube-turn.ktask"}));
}

// Show Task's key reaches the matrix's fields; the matrix the prompt asks, typed, and Enter.
void TaskKeysDesktopTest::matrixSolvedByKeys() {
    TemporaryFolder folder;
    const QString task = copyExample(folder, "prism-matrix.ktask");
    Desktop desktop(screen);
    ProgramWindow window(desktop);
    DESKTOP_VERIFY(desktop.start() && window.start({task}));
    const QString title = taskTitle(QStringLiteral("The matrix of a scaling and a move"));
    const auto shown = taskWindow(desktop, title);
    DESKTOP_VERIFY(shown);
    DESKTOP_VERIFY(desktop.keys({QStringLiteral("ctrl+t")}) &&
                   desktop.waitForFocus(shown->id, quickLimit, title));
    DESKTOP_VERIFY(typeFields(desktop, {"2", "0", "0", "0", "0", "1", "0", "10", "0", "0", "1",
                                        "-20", "0", "0", "0", "1"}));
    DESKTOP_VERIFY(taskWindow(desktop, title + QStringLiteral(" (solved)")));
}

// Closed by its title bar, the task's window comes back by Show Task's key, and by Hint's before
// the hint is given.
void TaskKeysDesktopTest::closedTaskWindowComesBack() {
    TemporaryFolder folder;
    const QString task = QString::fromStdString(folder.write("move.ktask", moveTask));
    Desktop desktop(screen);
    ProgramWindow window(desktop);
    DESKTOP_VERIFY(desktop.start() && window.start({task}));
    const QString title = taskTitle(QStringLiteral("Move the cube"));
    for (const QString& key : {QStringLiteral("ctrl+t"), QStringLiteral("ctrl+h")}) {
        const auto shown = taskWindow(desktop, title);
        DESKTOP_VERIFY(shown);
        DESKTOP_VERIFY(desktop.click(shown->client.center()) &&
                       desktop.waitForFocus(shown->id, quickLimit, title) &&
                       desktop.keys({QStringLiteral("alt+F4")}) &&
                       desktop.waitUntilUnmapped(shown->id, quickLimit, title));
        DESKTOP_VERIFY(desktop.waitForFocus(window.window().id, quickLimit,
                                            QStringLiteral("the main window")) &&
                       desktop.keys({key}));
        DESKTOP_VERIFY(taskWindow(desktop, title));
    }
}

// Ctrl+1 in the Steps window shows the translation panel, its first field ready for the offset.
void TaskKeysDesktopTest::toolKeysFromTheStepsWindow() {
    TemporaryFolder folder;
    const QString task = QString::fromStdString(folder.write("move.ktask", moveTask));
    Desktop desktop(screen);
    ProgramWindow window(desktop);
    DESKTOP_VERIFY(desktop.start() && window.start({task}));
    const QString title = taskTitle(QStringLiteral("Move the cube"));
    DESKTOP_VERIFY(taskWindow(desktop, title));
    DESKTOP_VERIFY(
        desktop.waitForFocus(window.window().id, quickLimit, QStringLiteral("the main window")) &&
        desktop.keys({QStringLiteral("ctrl+m")}));
    const auto steps = desktop.waitForWindow(
        [](const XWindow& w) { return !w.popup && w.title == stepsTitle; }, slowLimit, stepsTitle);
    DESKTOP_VERIFY(steps && desktop.waitForFocus(steps->id, quickLimit, stepsTitle));
    DESKTOP_VERIFY(desktop.keys({QStringLiteral("ctrl+1")}));
    DESKTOP_VERIFY(window.waitForPanelG1());
    DESKTOP_VERIFY(typeFields(desktop, {"10"}));
    DESKTOP_VERIFY(desktop.keys({QStringLiteral("ctrl+Return")}));
    DESKTOP_VERIFY(taskWindow(desktop, title + QStringLiteral(" (solved)")));
}

QTEST_MAIN(TaskKeysDesktopTest)
#include "TaskKeysDesktopTest.moc"
