// A task in the real program: `kvadrilon TASK.ktask` opens it below the main window, the learner
// solves it by keys, and Check says solved in the task window's title; a made matrix task's
// window, with the Steps window shown, lies on the screen beside both other windows each time.
#include "Desktop.h"
#include "ProgramWindow.h"
#include "support/QtExamplePath.h"
#include "support/TestFiles.h"

#include <QProcess>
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

constexpr QSize smallLaptopScreen(1280, 800);

// The first of two made matrix tasks, whose prompt is among the longest the maker writes, in
// folder; empty where the maker failed.
QString madeMatrixTask(const TemporaryFolder& folder) {
    const QString out = QString::fromStdString((folder.path / "made").string());
    QProcess maker;
    maker.start(QStringLiteral(KVADRILON_PROGRAM),
                {QStringLiteral("--make-tasks"), QStringLiteral("2"), QStringLiteral("--seed"),
                 QStringLiteral("1"), QStringLiteral("--goal"), QStringLiteral("matrix"),
                 QStringLiteral("--out"), out, examplePath("cube.asc")});
    if (!maker.waitForFinished(int(slowLimit.count()))) {
        maker.kill();
        maker.waitForFinished(int(quickLimit.count()));
        return {};
    }
    return maker.exitCode() == 0 ? out + QStringLiteral("/task-01.ktask") : QString();
}

bool onScreenAndApart(const QList<XWindow>& windows, QSize screen) {
    for (qsizetype i = 0; i < windows.size(); ++i) {
        if (!QRect(QPoint(0, 0), screen).contains(windows[i].outer()))
            return false;
        for (qsizetype j = i + 1; j < windows.size(); ++j)
            if (windows[i].outer().intersects(windows[j].outer()))
                return false;
    }
    return true;
}

} // namespace

class TaskDesktopTest : public QObject {
    Q_OBJECT

private slots:
    void solvedByKeys();
    void aMadeMatrixTaskLiesBesideTheStepsWindowEveryTime();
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

void TaskDesktopTest::aMadeMatrixTaskLiesBesideTheStepsWindowEveryTime() {
    TemporaryFolder folder;
    const QString task = madeMatrixTask(folder);
    QVERIFY2(!task.isEmpty(), "the maker made no task");
    // The window manager frames the windows in its own time: eight opens show a late frame.
    for (const QSize screen : {smallLaptopScreen, laptopScreen}) {
        for (int open = 0; open < 8; ++open) {
            Desktop desktop(screen);
            ProgramWindow window(desktop);
            DESKTOP_VERIFY(desktop.start() && window.start({task}));
            DESKTOP_VERIFY(desktop.waitForWindow(
                [](const XWindow& w) {
                    return !w.popup && w.title.startsWith(QLatin1String("Task"));
                },
                slowLimit, QStringLiteral("the task's window")));
            DESKTOP_VERIFY(desktop.keys({QStringLiteral("ctrl+m")}));
            QList<XWindow> shown;
            const bool placed = Desktop::poll(slowLimit, [&] {
                const auto windows = desktop.programWindows();
                if (!windows)
                    return false;
                shown.clear();
                for (const XWindow& w : *windows)
                    if (!w.popup)
                        shown.append(w);
                return shown.size() == 3 && onScreenAndApart(shown, screen);
            });
            QString described;
            for (const XWindow& w : shown)
                described += w.describe() + QLatin1Char(' ');
            QVERIFY2(placed, qPrintable(QStringLiteral("%1x%2, open %3: ")
                                            .arg(screen.width())
                                            .arg(screen.height())
                                            .arg(open + 1) +
                                        described));
        }
    }
}

QTEST_MAIN(TaskDesktopTest)
#include "TaskDesktopTest.moc"
