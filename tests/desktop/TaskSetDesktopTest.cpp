// A set of tasks worked in the real program by keys alone: the folder given on the command line,
// the learner's name typed, the first task solved, Next by its key, an entry typed in the second;
// each task's answer is in the answers folder as the work goes.
#include "Desktop.h"
#include "support/QtExamplePath.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

// On failure, reports what the desktop last recorded, so it needs a Desktop named desktop in
// scope.
#define DESKTOP_VERIFY(expression) QVERIFY2((expression), qPrintable(desktop.failure()))

namespace {

constexpr QSize screen(1280, 800);

// Waits up to slowLimit for a non-popup window whose title matches exactly; an empty optional when
// none appears in that time.
std::optional<XWindow> window(Desktop& desktop, const QString& title) {
    return desktop.waitForWindow([&](const XWindow& w) { return !w.popup && w.title == title; },
                                 slowLimit, QStringLiteral("the window \"%1\"").arg(title));
}

// Two tasks as a teacher makes them: with seed 7 a translation by (40, 0, -70), then a matrix.
bool makeSet(const QString& folder) {
    QProcess maker;
    maker.start(QStringLiteral(KVADRILON_PROGRAM),
                {QStringLiteral("--make-tasks"), QStringLiteral("2"), QStringLiteral("--seed"),
                 QStringLiteral("7"), QStringLiteral("--kinds"), QStringLiteral("translate"),
                 QStringLiteral("--steps"), QStringLiteral("1"), QStringLiteral("--out"), folder,
                 examplePath("cube.asc")});
    // Success needs both a normal exit and code 0, so a crash counts as failure whatever its code.
    if (maker.waitForFinished(60000))
        return maker.exitStatus() == QProcess::NormalExit && maker.exitCode() == 0;
    // If the maker is still running after 60 s, it is killed and given 10 s to end, and no set is
    // made.
    maker.kill();
    maker.waitForFinished(10000);
    return false;
}

} // namespace

class TaskSetDesktopTest : public QObject {
    Q_OBJECT

private slots:
    void twoTasksByKeys();
};

void TaskSetDesktopTest::twoTasksByKeys() {
    TemporaryFolder folder;
    const QString set = QString::fromStdString((folder.path / "set").string());
    QVERIFY(makeSet(set));
    Desktop desktop(screen);
    // The set's folder is the argument and the temporary folder the working folder, which is why
    // the answers appear under folder/answers-Ada below.
    DESKTOP_VERIFY(desktop.start() &&
                   desktop.startProgram(QStringLiteral(KVADRILON_PROGRAM), {set},
                                        QString::fromStdString(folder.path.string())));
    const auto name = window(desktop, QStringLiteral("Your name"));
    // The name dialog comes before any task; typing waits for its focus so "Ada" lands in it.
    DESKTOP_VERIFY(name && desktop.waitForFocus(name->id, quickLimit, name->title));
    DESKTOP_VERIFY(desktop.type(QStringLiteral("Ada")) && desktop.keys({QStringLiteral("Return")}));
    const QString first = QStringLiteral("Task: Task 1: onto the ghost");
    DESKTOP_VERIFY(window(desktop, first));
    const auto main = window(desktop, QStringLiteral("Kvadrilon"));
    DESKTOP_VERIFY(main && desktop.waitForFocus(main->id, quickLimit, QStringLiteral("main")));
    DESKTOP_VERIFY(desktop.keys({QStringLiteral("ctrl+1")}));
    // The fields x, y and z, Tab between them: -70 goes in as the minus key and then 70. Return
    // applies the move, and ctrl+Return checks it.
    DESKTOP_VERIFY(desktop.type(QStringLiteral("40")) && desktop.keys({QStringLiteral("Tab")}) &&
                   desktop.type(QStringLiteral("0")) && desktop.keys({QStringLiteral("Tab")}) &&
                   desktop.keys({QStringLiteral("minus")}) && desktop.type(QStringLiteral("70")) &&
                   desktop.keys({QStringLiteral("Return"), QStringLiteral("ctrl+Return")}));
    DESKTOP_VERIFY(window(desktop, first + QStringLiteral(" (solved)")));
    DESKTOP_VERIFY(desktop.keys({QStringLiteral("ctrl+Next")}));
    const auto second = window(desktop, QStringLiteral("Task: Task 2: the matrix of the steps"));
    DESKTOP_VERIFY(second);
    // Show Task's key moves focus into the second task's window, so the 7 lands in its first
    // entry.
    DESKTOP_VERIFY(desktop.keys({QStringLiteral("ctrl+t")}) &&
                   desktop.waitForFocus(second->id, quickLimit, second->title));
    DESKTOP_VERIFY(desktop.type(QStringLiteral("7")));
    const QString answers = QString::fromStdString((folder.path / "answers-Ada").string());
    // One typed entry is enough for the second answer's file to appear; the check is repeated for
    // up to 10 s while the program writes it.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(answers + QStringLiteral("/task-02-answer.ksteps")),
                             10000);
    const std::string solved =
        fileBytes((folder.path / "answers-Ada/task-01-answer.ksteps").string());
    // The first answer, saved after the check, holds the typed translation.
    QVERIFY2(solved.find("translate 40 0 -70") != std::string::npos, solved.c_str());
}

QTEST_MAIN(TaskSetDesktopTest)
#include "TaskSetDesktopTest.moc"
