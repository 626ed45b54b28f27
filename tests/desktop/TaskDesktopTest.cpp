// A task in the real program: `kvadrilon TASK.ktask` opens it below the main window, the learner
// solves it by keys, and Check says solved in the task window's title.
#include "Desktop.h"
#include "ProgramWindow.h"
#include "support/TestFiles.h"

#include <QTest>

#define DESKTOP_VERIFY(expression) QVERIFY2((expression), qPrintable(desktop.failure()))

namespace {

constexpr QSize laptopScreen(1366, 768);

// One translation away: the translation panel reaches it by keys and typing alone.
constexpr char moveTask[] = "kvadrilon-task 1\n"
                            "title Move the cube\n"
                            "prompt Move the cube by 10 along x.\n"
                            "model 000 100 100 110 110 010 010 000 001 101 101 111 111 011 011 001 "
                            "000 001 100 101 110 111 010 011\n"
                            "goal pose\n"
                            "steps\n"
                            "translate 10 0 0\n";

const QString taskTitle = QStringLiteral("Task: Move the cube");

} // namespace

class TaskDesktopTest : public QObject {
    Q_OBJECT

private slots:
    void solvedByKeys();
};

void TaskDesktopTest::solvedByKeys() {
    TemporaryFolder folder;
    const QString task = QString::fromStdString(folder.write("move.ktask", moveTask));
    Desktop desktop(laptopScreen);
    ProgramWindow window(desktop);
    DESKTOP_VERIFY(desktop.start() && window.start({task}));
    const auto panel =
        desktop.waitForWindow([](const XWindow& w) { return !w.popup && w.title == taskTitle; },
                              slowLimit, QStringLiteral("the task's window"));
    DESKTOP_VERIFY(panel);
    // Below the main window, over none of it, once the window manager has framed both.
    XWindow placed = *panel;
    const bool apart = Desktop::poll(quickLimit, [&] {
        const auto windows = desktop.programWindows();
        if (!windows || !window.findAgain())
            return false;
        for (const XWindow& w : *windows)
            if (w.id == panel->id)
                placed = w;
        return !placed.outer().intersects(window.window().outer());
    });
    QVERIFY2(apart,
             qPrintable(placed.describe() + QLatin1String(" over ") + window.window().describe()));
    DESKTOP_VERIFY(desktop.keys({QStringLiteral("ctrl+1")}));
    DESKTOP_VERIFY(window.waitForPanelG1());
    DESKTOP_VERIFY(desktop.click(window.fieldEdx()) && desktop.keys({QStringLiteral("ctrl+a")}) &&
                   desktop.type(QStringLiteral("10")) && desktop.keys({QStringLiteral("Return")}));
    DESKTOP_VERIFY(desktop.keys({QStringLiteral("ctrl+Return")}));
    DESKTOP_VERIFY(desktop.waitForWindow(
        [](const XWindow& w) { return w.title == taskTitle + QStringLiteral(" (solved)"); },
        quickLimit, QStringLiteral("the task's window saying solved")));
}

QTEST_MAIN(TaskDesktopTest)
#include "TaskDesktopTest.moc"
