// The real program's --check DIR FOLDER...: learners' answers folders, as a set of tasks keeps
// them, checked against the tasks of a folder into a table (and CSV), a learner a row and a task
// a column; a missing answer is not tried, a stray file is named without ending the check, two
// learners of one name stay apart by their folders, and the exit status says whether every task
// of every learner is solved.
#include "program/ProgramRun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Folder of the example tasks, fixed at build time by the KVADRILON_EXAMPLES_DIR macro; the table
// test copies three of them in under task names.
const QString examples = QStringLiteral(KVADRILON_EXAMPLES_DIR);

// Builds a pose answer whose header records one hint and names task-01.ktask. An empty learner
// leaves the learner field out, so the check has to fall back on the folder's name, as the Ben row
// shows.
QByteArray poseAnswer(const QByteArray& learner, const QByteArray& steps) {
    return "kvadrilon-steps 1\n# kvadrilon-answer hints 1 task \"task-01.ktask\" title \"t\"" +
           (learner.isEmpty() ? QByteArray() : " learner \"" + learner + "\"") + "\n" + steps;
}

// The two steps that solve task-01. nearSteps differs only by translating 1 instead of 0 along the
// first axis, which leaves every point 1 off the target and the answer not solved.
const QByteArray solvedSteps = "rotate-line 90 -150 250 320 -50 250 320\ntranslate 0 -50 100\n";
const QByteArray nearSteps = "rotate-line 90 -150 250 320 -50 250 320\ntranslate 1 -50 100\n";
// A right matrix answer whose header records no hints: its table cell reads just solved, without
// hints: 0.
const QByteArray rightMatrix = "# kvadrilon-answer hints 0 task \"task-02.ktask\" title \"x\"\n"
                               "2 0 0 0\n0 1 0 10\n0 0 1 -20\n0 0 0 1\n";
// A right point answer with no header, so it names neither task nor learner; in the table it can
// count for task-03 only through its file name task-03-answer.ksteps.
const QByteArray rightPoint = "-350 50 320\n";

using Files = QList<QPair<QString, QByteArray>>;

} // namespace

class CheckClassTest : public QObject {
    Q_OBJECT

private slots:
    void table_data();
    void table();
    void refusals_data();
    void refusals();
};

// Each row gives the files to write below the temporary folder by relative path, the arguments
// that follow --check tasks, and the exact status and standard output expected.
void CheckClassTest::table_data() {
    QTest::addColumn<Files>("files");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("output");

    const Files anna{{"answers-Anna/task-01-answer.ksteps", poseAnswer("Anna", solvedSteps)},
                     {"answers-Anna/task-02-answer.ksteps", rightMatrix},
                     {"answers-Anna/task-03-answer.ksteps", rightPoint}};
    // Every column but the last is padded to its widest cell plus two spaces: task-01's cell
    // solved, hints: 1 has 16 characters, so its header task-01 gets 11 spaces to reach 18. The
    // last column ends its lines unpadded.
    QTest::newRow("a learner who solved every task ends 0")
        << anna << QStringList{"answers-Anna"} << 0
        << QByteArray("learner  folder        task-01           task-02  task-03\n"
                      "Anna     answers-Anna  solved, hints: 1  solved   solved\n");
    // With no learner in the header the learner column repeats the folder name. Task-02 has no
    // answer file, so it reads not tried, and that or the near miss makes the status 1.
    QTest::newRow("a task not solved and a task not tried end 1, the folder naming the learner")
        << Files{{"answers-Ben/task-01-answer.ksteps", poseAnswer("", nearSteps)},
                 {"answers-Ben/task-03-answer.ksteps", rightPoint}}
        << QStringList{"answers-Ben"} << 1
        << QByteArray("learner      folder       task-01               task-02    task-03\n"
                      "answers-Ben  answers-Ben  not solved, hints: 1  not tried  solved\n");
    // notes.txt is no answer file, and task-09-answer.ksteps answers a task the folder lacks. Both
    // are listed after the table, in the order shown, while the status stays 0 because every task
    // is solved.
    QTest::newRow("a stray file is named below the table and ends nothing")
        << Files(anna) + Files{{"answers-Anna/notes.txt", "mine"},
                               {"answers-Anna/task-09-answer.ksteps", rightPoint}}
        << QStringList{"answers-Anna"} << 0
        << QByteArray("learner  folder        task-01           task-02  task-03\n"
                      "Anna     answers-Anna  solved, hints: 1  solved   solved\n"
                      "answers-Anna/notes.txt: not an answer to a task of the folder\n"
                      "answers-Anna/task-09-answer.ksteps: not an answer to a task of the "
                      "folder\n");
    // Both learners are named Eva. Their rows follow the order of the folders on the command line
    // and are told apart only by the folder column; one is not solved, so the status is 1.
    QTest::newRow("two learners of one name stay apart by their folders")
        << Files{{"a/answers-Eva/task-01-answer.ksteps", poseAnswer("Eva", solvedSteps)},
                 {"b/answers-Eva/task-01-answer.ksteps", poseAnswer("Eva", nearSteps)}}
        << QStringList{"a/answers-Eva", "b/answers-Eva"} << 1
        << QByteArray("learner  folder         task-01               task-02    task-03\n"
                      "Eva      a/answers-Eva  solved, hints: 1      not tried  not tried\n"
                      "Eva      b/answers-Eva  not solved, hints: 1  not tried  not tried\n");
    // In CSV each task gets a solved column (yes, no, or empty when not tried) and a hints column
    // that is empty when nothing is recorded. The stray names are joined by a semicolon and a
    // space, and that cell is quoted because a name holds a comma; rows end with CR LF.
    QTest::newRow("csv: yes, no or empty for not tried, the hints and the stray files")
        << Files{{"answers-Ben/task-01-answer.ksteps", poseAnswer("Ben", nearSteps)},
                 {"answers-Ben/task-03-answer.ksteps", rightPoint},
                 {"answers-Ben/a, b.txt", "x"},
                 {"answers-Ben/c.txt", "x"}}
        << QStringList{"--csv", "answers-Ben"} << 1
        << QByteArray("learner,folder,task-01,task-01 hints,task-02,task-02 hints,task-03,"
                      "task-03 hints,stray\r\n"
                      "Ben,answers-Ben,no,1,,,yes,,\"a, b.txt; c.txt\"\r\n");
}

// The tasks folder holds the example tasks as --make-tasks names its tasks.
void CheckClassTest::table() {
    QFETCH(Files, files);
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QByteArray, output);
    // Everything is built inside this temporary folder, which is removed at the end of scope; the
    // relative names in the arguments, tasks and the answers folders, point below it.
    QTemporaryDir folder;
    const QString tasks = folder.filePath(QStringLiteral("tasks"));
    // The solutions subfolder sits beside the task files, as in a made tasks folder, yet no row
    // shows a column for it.
    QVERIFY(QDir().mkpath(tasks + QStringLiteral("/solutions")));
    // Copying under new names gives the columns task-01 to task-03, and every row expects exactly
    // these three.
    for (const auto& [from, to] : {std::pair{"cube-turn.ktask", "task-01.ktask"},
                                   std::pair{"prism-matrix.ktask", "task-02.ktask"},
                                   std::pair{"pyramid-point.ktask", "task-03.ktask"}})
        QVERIFY(QFile::copy(examples + QLatin1Char('/') + QLatin1String(from),
                            tasks + QLatin1Char('/') + QLatin1String(to)));
    for (const auto& [name, bytes] : files) {
        // Answer files may sit in nested folders such as a/answers-Eva, so each parent folder is
        // made first.
        QVERIFY(QDir().mkpath(QFileInfo(folder.filePath(name)).path()));
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // --check tasks comes first; then come the row's folders, after --csv where the row gives it.
    const ProgramRun run = runKvadrilon(folder.path(), QStringList{"--check", "tasks"} + arguments);
    // No row may write to standard error, not even with stray files: they are named on standard
    // output with the table.
    QCOMPARE(run.errors, QByteArray());
    QCOMPARE(run.output, output);
    QCOMPARE(run.status, status);
}

// Neither the tasks folder nor a.ksteps exists, so these refusals come from the command line
// alone, before any task is read.
void CheckClassTest::refusals_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("errors");

    const QByteArray usage = "Usage: kvadrilon --check TASK [--csv] [--hint] ANSWER...\n";
    QTest::newRow("answer files and answers folders together are a usage error")
        << QStringList{"--check", "tasks", "answers-Anna", "a.ksteps"}
        << "kvadrilon: give answer files or answers folders, not both\n" + usage;
    QTest::newRow("--hint with answers folders is a usage error")
        << QStringList{"--check", "tasks", "--hint", "answers-Anna"}
        << "kvadrilon: give --hint with answer files\n" + usage;
}

void CheckClassTest::refusals() {
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, errors);
    QTemporaryDir folder;
    // answers-Anna exists as a folder, so the first row mixes a folder with a file name.
    QVERIFY(QDir().mkpath(folder.filePath(QStringLiteral("answers-Anna"))));
    const ProgramRun run = runKvadrilon(folder.path(), arguments);
    QCOMPARE(run.errors, errors);
    QCOMPARE(run.output, QByteArray());
    // Usage errors end with status 2 and write nothing to standard output.
    QCOMPARE(run.status, 2);
}

QTEST_APPLESS_MAIN(CheckClassTest)
#include "CheckClassTest.moc"
