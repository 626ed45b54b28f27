// The real program's --check: answers to each kind of task checked without a display, one line
// or CSV row an answer with its steps and the hints its header records, and the exit status
// saying whether every answer is solved; a task or a command line that is not one is refused.
#include "program/ProgramRun.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

namespace {

// Folder of the shipped example tasks; each row names one of them by file name and is checked
// against it in place.
const QString examples = QStringLiteral(KVADRILON_EXAMPLES_DIR);

// Solves cube-turn.ktask in the teacher's two steps, and its header records two hints, which the
// result shows as hints: 2.
const QByteArray solvedAnswer =
    "kvadrilon-steps 1\n"
    "# kvadrilon-answer hints 2 task \"cube-turn.ktask\" title \"Tip the cube over its edge\"\n"
    "rotate-line 90 -150 250 320 -50 250 320\n"
    "translate 0 -50 100\n";
// Another route to the same pose, turned a quarter about the cube's own axis at the end.
const QByteArray otherRoute = "kvadrilon-steps 1\n"
                              "translate 0 -50 100\n"
                              "rotate-line 90 -150 200 420 -50 200 420\n"
                              "rotate 0 0 90 -100 150 470\n";
// The translation is off by 1 along the first axis, so no segment lies on the target and the
// farthest point is 1 away. With no header, its hints are not recorded.
const QByteArray nearMiss = "kvadrilon-steps 1\n"
                            "rotate-line 90 -150 250 320 -50 250 320\n"
                            "translate 1 -50 100\n";
// Reaches the target, but its second step is a matrix, a kind the task does not allow, so it is on
// the target without being solved.
const QByteArray notAllowed = "kvadrilon-steps 1\n"
                              "rotate-line 90 -150 250 320 -50 250 320\n"
                              "matrix 1 0 0 0 0 1 0 -50 0 0 1 100\n";
const QByteArray badStep = "kvadrilon-steps 1\n"
                           "translate 0 -100\n";

using Run = ProgramRun;

// Passes the folder and the arguments on to runKvadrilon unchanged.
Run runCheck(const QString& folder, const QStringList& arguments) {
    return runKvadrilon(folder, arguments);
}

using Files = QList<QPair<QString, QByteArray>>;

} // namespace

class CheckTest : public QObject {
    Q_OBJECT

private slots:
    void answers_data();
    void answers();
    void refusals_data();
    void refusals();
    void folderAnswers_data();
    void folderAnswers();
    void namesAreWrittenEscaped_data();
    void namesAreWrittenEscaped();
};

// Each row names an example task, the answer files to write flat in the temporary folder, the
// arguments after --check and the task path, and the exact status and output. TASK in the output
// is replaced by the task path before comparing.
void CheckTest::answers_data() {
    QTest::addColumn<QString>("task");
    QTest::addColumn<Files>("files");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("output");

    // ben's route takes three steps and still counts as solved because it reaches the same pose.
    // Both lines still report the teacher's two steps.
    QTest::newRow("every pose answer solved, by any route, ends 0")
        << "cube-turn.ktask" << Files{{"anna.ksteps", solvedAnswer}, {"ben.ksteps", otherRoute}}
        << QStringList{"anna.ksteps", "ben.ksteps"} << 0
        << QByteArray("anna.ksteps: Solved in 2 steps; the teacher's solution takes 2. "
                      "(steps: 2, hints: 2)\n"
                      "ben.ksteps: Solved in 3 steps; the teacher's solution takes 2. "
                      "(steps: 3, hints: not recorded)\n");
    // Each failure gets a line of its own and none stops the others. gone.ksteps is never written,
    // so it is refused as not available, and any failure makes the status 1.
    QTest::newRow("a near miss, a kind not allowed, a bad step and a missing file end 1")
        << "cube-turn.ktask"
        << Files{{"near.ksteps", nearMiss}, {"matrix.ksteps", notAllowed}, {"bad.ksteps", badStep}}
        << QStringList{"near.ksteps", "matrix.ksteps", "bad.ksteps", "gone.ksteps"} << 1
        << QByteArray("near.ksteps: 0 of 12 segments lie on the target; the farthest point is 1 "
                      "away. (steps: 2, hints: not recorded)\n"
                      "matrix.ksteps: On the target in 2 steps, but not within the limits. Step "
                      "2 is Matica, which the task does not allow. (steps: 2, hints: not "
                      "recorded)\n"
                      "bad.ksteps: refused: line 2: translate takes 3 values, not 2 (hints: not "
                      "recorded)\n"
                      "gone.ksteps: refused: not available (hints: not recorded)\n");
    // A CSV cell holding a comma or a quote is wrapped in quotes and its quotes are doubled, so
    // a,"b".ksteps becomes "a,""b"".ksteps". The hints cell is empty when not recorded.
    QTest::newRow("csv rows quote a file name with a comma and a quote")
        << "cube-turn.ktask" << Files{{"a,\"b\".ksteps", solvedAnswer}, {"near.ksteps", nearMiss}}
        << QStringList{"--csv", "a,\"b\".ksteps", "near.ksteps"} << 1
        << QByteArray("file,task,solved,steps,hints,result\r\n"
                      "\"a,\"\"b\"\".ksteps\",TASK,yes,2,2,Solved in 2 steps; the teacher's "
                      "solution takes 2.\r\n"
                      "near.ksteps,TASK,no,2,,0 of 12 segments lie on the target; the farthest "
                      "point is 1 away.\r\n");
    // The matrix may be written on four lines or on one. wrong.txt flips the signs of the 10 and
    // the -20, so 14 of its 16 entries match.
    QTest::newRow("matrix answers entry by entry")
        << "prism-matrix.ktask"
        << Files{{"right.txt", "# kvadrilon-answer hints 0 task \"prism-matrix.ktask\" title "
                               "\"x\"\n2 0 0 0\n0 1 0 10\n0 0 1 -20\n0 0 0 1\n"},
                 {"wrong.txt", "2 0 0 0 0 1 0 -10 0 0 1 20 0 0 0 1\n"}}
        << QStringList{"right.txt", "wrong.txt"} << 1
        << QByteArray("right.txt: Solved: all 16 entries are right. (hints: 0)\n"
                      "wrong.txt: 14 of 16 entries are right. (hints: not recorded)\n");
    // far.txt is off by 0, 3 and 4 along the three axes, so its distance is the square root of 9
    // plus 16, which is 5.
    QTest::newRow("point answers right or how far")
        << "pyramid-point.ktask"
        << Files{{"right.txt", "-350 50 320\n"}, {"far.txt", "-350 53 324\n"}}
        << QStringList{"right.txt", "far.txt"} << 1
        << QByteArray("right.txt: Solved: the point is right. (hints: not recorded)\n"
                      "far.txt: Not right: the point is 5 away. (hints: not recorded)\n");
    // 1e400 lies beyond the largest double, about 1.8e308, so the answer is refused, naming the
    // number and its line.
    QTest::newRow("a number beyond the double range is refused as out of range")
        << "pyramid-point.ktask" << Files{{"huge.txt", "1e400 50 320\n"}} << QStringList{"huge.txt"}
        << 1
        << QByteArray("huge.txt: refused: line 1: the number \"1e400\" is outside its range "
                      "(hints: not recorded)\n");
    // Even for a file that is not there, the CSV row carries the task path, with solved no and
    // empty steps and hints cells.
    QTest::newRow("an answer that cannot be read names its task in its row")
        << "cube-turn.ktask" << Files{} << QStringList{"--csv", "gone.ksteps"} << 1
        << QByteArray("file,task,solved,steps,hints,result\r\n"
                      "gone.ksteps,TASK,no,,,refused: not available\r\n");
    // --hint adds an indented hint line after each answer not solved, and none after anna's. ben
    // stops after the turn, so every point is off by the missing translation (0, -50, 100), whose
    // length, the square root of 12500, is 111.803. cyril's scaling is not allowed, so the hint
    // undoes it first and then gives the next step.
    QTest::newRow("--hint adds the window's first hint to each answer not solved")
        << "cube-turn.ktask"
        << Files{{"anna.ksteps", solvedAnswer},
                 {"ben.ksteps", "kvadrilon-steps 1\nrotate-line 90 -150 250 320 -50 250 320\n"},
                 {"cyril.ksteps", "kvadrilon-steps 1\nscale 2 2 2 -100 300 370\n"}}
        << QStringList{"--hint", "anna.ksteps", "ben.ksteps", "cyril.ksteps"} << 1
        << QByteArray("anna.ksteps: Solved in 2 steps; the teacher's solution takes 2. "
                      "(steps: 2, hints: 2)\n"
                      "ben.ksteps: 0 of 12 segments lie on the target; the farthest point is "
                      "111.803 away. (steps: 1, hints: not recorded)\n"
                      "  hint: Missing: Posúvanie (0, -50, 100)\n"
                      "cyril.ksteps: 0 of 12 segments lie on the target; the farthest point is "
                      "187.083 away. Step 1 is Škálovanie, which the task does not allow. "
                      "(steps: 1, hints: not recorded)\n"
                      "  hint: No step of the allowed kinds leads on from here. Undo the last "
                      "step, Škálovanie (2, 2, 2) about (-100, 300, 370); then: Otočenie okolo "
                      "priamky 90° about (-100, 175, 345)→(0, 175, 345)\n");
    // With --csv the hint and the steps-file lines that carry it out become two more columns, hint
    // and hint_steps. The hint cell is quoted because it holds commas.
    QTest::newRow("--hint --csv adds the hint and the steps that carry it out")
        << "cube-turn.ktask"
        << Files{{"ben.ksteps", "kvadrilon-steps 1\nrotate-line 90 -150 250 320 -50 250 320\n"}}
        << QStringList{"--hint", "--csv", "ben.ksteps"} << 1
        << QByteArray("file,task,solved,steps,hints,result,hint,hint_steps\r\n"
                      "ben.ksteps,TASK,no,1,,0 of 12 segments lie on the target; the farthest "
                      "point is 111.803 away.,\"Missing: Posúvanie (0, -50, 100)\",translate 0 "
                      "-50 100\r\n");
    // For a matrix answer the hint is the first step's matrix, printed one row per indented line,
    // in columns.
    QTest::newRow("--hint on a matrix answer gives the first step's matrix")
        << "prism-matrix.ktask" << Files{{"wrong.txt", "2 0 0 0 0 1 0 -10 0 0 1 20 0 0 0 1\n"}}
        << QStringList{"--hint", "wrong.txt"} << 1
        << QByteArray("wrong.txt: 14 of 16 entries are right. (hints: not recorded)\n"
                      "  hint: The first step's matrix:\n"
                      "  2   0   0   0\n"
                      "  0   1   0   0\n"
                      "  0   0   1   0\n"
                      "  0   0   0   1\n");
}

void CheckTest::answers() {
    QFETCH(QString, task);
    QFETCH(Files, files);
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QByteArray, output);
    QTemporaryDir folder;
    // Answers are written straight into the folder, so their names here hold no slash.
    for (const auto& [name, bytes] : files) {
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    const QString taskPath = examples + QLatin1Char('/') + task;
    const Run run = runCheck(folder.path(), QStringList{"--check", taskPath} + arguments);
    QCOMPARE(run.errors, QByteArray());
    // The task path is absolute, built from examples, so the output is compared against the bytes
    // QFile::encodeName gives for it.
    QCOMPARE(run.output, QByteArray(output).replace("TASK", QFile::encodeName(taskPath)));
    QCOMPARE(run.status, status);
}

// A usage mistake ends 2 with the usage line after the message. A task that cannot be read ends 1
// with one message and no usage, and it stops the run before any answer is looked at, so the
// output stays empty though a.ksteps does not exist.
void CheckTest::refusals_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("errors");

    const QByteArray usage = "Usage: kvadrilon --check TASK [--csv] [--hint] ANSWER...\n";
    QTest::newRow("no answer is a usage error")
        << QStringList{"--check", "t.ktask"} << 2
        << "kvadrilon: give one answer file or more\n" + usage;
    // --csv and --hint belong to --check; given without it, each is a usage error.
    QTest::newRow("--csv alone is a usage error")
        << QStringList{"--csv", "a.ksteps"} << 2 << "kvadrilon: give --csv with --check\n" + usage;
    QTest::newRow("--hint alone is a usage error")
        << QStringList{"--hint", "a.ksteps"} << 2
        << "kvadrilon: give --hint with --check\n" + usage;
    QTest::newRow("--csv twice is a usage error")
        << QStringList{"--check", "t.ktask", "--csv", "--csv", "a.ksteps"} << 2
        << "kvadrilon: give --csv once\n" + usage;
    QTest::newRow("--hint twice is a usage error")
        << QStringList{"--check", "t.ktask", "--hint", "--hint", "a.ksteps"} << 2
        << "kvadrilon: give --hint once\n" + usage;
    // The replay's options cannot be mixed into a check.
    QTest::newRow("--check with the replay's options is a usage error")
        << QStringList{"--check", "t.ktask", "--picture", "p.png", "a.ksteps"} << 2
        << "kvadrilon: give --check without --replay, --picture or --worksheet\n" + usage;
    QTest::newRow("a task with a bad line is refused naming it")
        << QStringList{"--check", "bad.ktask", "a.ksteps"} << 1
        << QByteArray("kvadrilon: bad.ktask: line 3: a second title line\n");
    QTest::newRow("a missing task is not available")
        << QStringList{"--check", "gone.ktask", "a.ksteps"} << 1
        << QByteArray("kvadrilon: gone.ktask is not available\n");
}

void CheckTest::refusals() {
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QByteArray, errors);
    QTemporaryDir folder;
    QFile task(folder.filePath(QStringLiteral("bad.ktask")));
    QVERIFY(task.open(QIODevice::WriteOnly));
    task.write("kvadrilon-task 1\ntitle One\ntitle Two\n");
    task.close();
    // The run gets the row's arguments alone; bad.ktask is the only file in the folder.
    const Run run = runCheck(folder.path(), arguments);
    QCOMPARE(run.errors, errors);
    QCOMPARE(run.output, QByteArray());
    QCOMPARE(run.status, status);
}

// A name with a line end, or bytes that are no UTF-8, would break a line or a row, or make the
// output no UTF-8: each is written as an escape.
void CheckTest::namesAreWrittenEscaped_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("csv");
    QTest::addColumn<QByteArray>("output");
    const QByteArray solved = "Solved in 2 steps; the teacher's solution takes 2.";
    // A real line end in the name comes out as backslash n, so the result still takes one line.
    QTest::newRow("a line end in a line")
        << QByteArray("two\nlines.ksteps") << false
        << "two\\nlines.ksteps: " + solved + " (steps: 2, hints: 2)\n";
    QTest::newRow("a line end in a CSV cell")
        << QByteArray("two\nlines.ksteps") << true
        << "two\\nlines.ksteps,TASK,yes,2,2," + solved + "\r\n";
    // The lone byte 0xe8 before a dot is not valid UTF-8, so it is written as backslash x e8.
    QTest::newRow("a Latin-2 name in a line")
        << QByteArray("kocka\xe8.ksteps") << false
        << "kocka\\xe8.ksteps: " + solved + " (steps: 2, hints: 2)\n";
    QTest::newRow("a Latin-2 name in a CSV cell")
        << QByteArray("kocka\xe8.ksteps") << true
        << "kocka\\xe8.ksteps,TASK,yes,2,2," + solved + "\r\n";
}

void CheckTest::namesAreWrittenEscaped() {
    QFETCH(QByteArray, name);
    QFETCH(bool, csv);
    QFETCH(QByteArray, output);
    QTemporaryDir folder;
    // fopen receives the name's bytes as they are, without their going through a QString.
    std::FILE* file = std::fopen((QFile::encodeName(folder.path()) + '/' + name).constData(), "wb");
    QVERIFY(file);
    std::fwrite(solvedAnswer.constData(), 1, solvedAnswer.size(), file);
    std::fclose(file);
    const QByteArray task = QFile::encodeName(examples) + "/cube-turn.ktask";
    QList<QByteArray> arguments{"--check", task};
    if (csv)
        arguments << "--csv";
    // runKvadrilonWithBytes takes QByteArray arguments, so the name is passed as the same bytes
    // the file was created with.
    const Run run = runKvadrilonWithBytes(folder.path(), arguments << name);
    QCOMPARE(run.errors, QByteArray());
    // In CSV the header row is dropped by skipping the text up to its first line end; splitting on
    // \n and joining again keeps the data row's CR LF.
    QCOMPARE(run.output.split('\n').mid(csv ? 1 : 0).join('\n'),
             QByteArray(output).replace("TASK", task));
    // Escaping changes only how the name is written: the answer is still read and solved, so the
    // status is 0.
    QCOMPARE(run.status, 0);
}

// Builds an answer whose header records one hint and names taskName, the name a check against a
// folder looks up inside that folder.
QByteArray headed(const QByteArray& taskName, const QByteArray& body) {
    return "kvadrilon-steps 1\n# kvadrilon-answer hints 1 task \"" + taskName + "\" title \"t\"\n" +
           body;
}

// Rows give only the answers. Every run is --check tasks --csv followed by the answer names, and
// DIR in the expected output becomes tasks before comparing.
void CheckTest::folderAnswers_data() {
    QTest::addColumn<Files>("answers");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("output");

    const QByteArray turn = "rotate-line 90 -150 250 320 -50 250 320\ntranslate 0 -50 100\n";
    // This matrix answer has no kvadrilon-steps line; its header alone names prism-matrix.ktask.
    const QByteArray matrix = "# kvadrilon-answer hints 0 task \"prism-matrix.ktask\" title "
                              "\"x\"\n2 0 0 0\n0 1 0 10\n0 0 1 -20\n0 0 0 1\n";
    // Each answer is checked against the task its own header names: the pose row gets steps 2,
    // while the matrix row's steps cell stays empty.
    QTest::newRow("answers to different tasks of the folder, each against its own")
        << Files{{"anna.ksteps", headed("cube-turn.ktask", turn)}, {"ben.txt", matrix}} << 0
        << QByteArray(
               "file,task,solved,steps,hints,result\r\n"
               "anna.ksteps,DIR/cube-turn.ktask,yes,2,1,Solved in 2 steps; the teacher's "
               "solution takes 2.\r\n"
               "ben.txt,DIR/prism-matrix.ktask,yes,,0,Solved: all 16 entries are right.\r\n");
    // Without a header the answer names no task, so its task cell is empty and the status is 1,
    // while anna is still checked.
    QTest::newRow("an answer without a header is refused, the others checked")
        << Files{{"anna.ksteps", headed("cube-turn.ktask", turn)},
                 {"plain.ksteps", "kvadrilon-steps 1\n" + turn}}
        << 1
        << QByteArray("file,task,solved,steps,hints,result\r\n"
                      "anna.ksteps,DIR/cube-turn.ktask,yes,2,1,Solved in 2 steps; the teacher's "
                      "solution takes 2.\r\n"
                      "plain.ksteps,,no,,,refused: the answer names no task\r\n");
    // The header's hint count is still reported although the task it names is missing.
    QTest::newRow("a task the folder does not hold is refused")
        << Files{{"gone.ksteps", headed("gone.ktask", turn)}} << 1
        << QByteArray("file,task,solved,steps,hints,result\r\n"
                      "gone.ksteps,,no,,1,refused: no task DIR/gone.ktask\r\n");
    // A name with .. or a folder part is refused even where a file exists. The refusal text holds
    // quotes, so the cell is quoted and its quotes are doubled.
    QTest::newRow("a name reaching out of the folder is refused")
        << Files{{"up.ksteps", headed("../cube-turn.ktask", turn)},
                 {"sub.ksteps", headed("solutions/cube-turn.ktask", turn)},
                 {"dots.ksteps", headed("..", turn)}}
        << 1
        << QByteArray(
               "file,task,solved,steps,hints,result\r\n"
               "up.ksteps,,no,,1,\"refused: the task name \"\"../cube-turn.ktask\"\" "
               "names no file of the folder\"\r\n"
               "sub.ksteps,,no,,1,\"refused: the task name \"\"solutions/cube-turn.ktask\"\" "
               "names no file of the folder\"\r\n"
               "dots.ksteps,,no,,1,\"refused: the task name \"\"..\"\" names no file of the "
               "folder\"\r\n");
}

// The folder holds the example tasks, as --make-tasks leaves its tasks; each answer's header
// names its task.
void CheckTest::folderAnswers() {
    QFETCH(Files, answers);
    QFETCH(int, status);
    QFETCH(QByteArray, output);
    QTemporaryDir folder;
    const QString tasks = folder.filePath(QStringLiteral("tasks"));
    QVERIFY(QDir().mkpath(tasks + QStringLiteral("/solutions")));
    for (const char* name : {"cube-turn.ktask", "prism-matrix.ktask"})
        QVERIFY(QFile::copy(examples + QLatin1Char('/') + QLatin1String(name),
                            tasks + QLatin1Char('/') + QLatin1String(name)));
    // A real file under solutions, so the refusal of sub.ksteps rests on the name and not on a
    // missing file.
    QVERIFY(QFile::copy(examples + QStringLiteral("/cube-turn.ktask"),
                        tasks + QStringLiteral("/solutions/cube-turn.ktask")));
    // Answer names are appended in row order after --csv.
    QStringList arguments{"--check", "tasks", "--csv"};
    for (const auto& [name, bytes] : answers) {
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        arguments << name;
    }
    const Run run = runCheck(folder.path(), arguments);
    QCOMPARE(run.errors, QByteArray());
    QCOMPARE(run.output, QByteArray(output).replace("DIR", "tasks"));
    QCOMPARE(run.status, status);
    // The same run without --csv, which is replaced by --. Only the status and the line count are
    // checked; with no --hint, each answer takes exactly one line.
    const Run text = runCheck(folder.path(), QStringList(arguments).replaceInStrings(
                                                 QStringLiteral("--csv"), QStringLiteral("--")));
    QCOMPARE(text.status, status);
    QCOMPARE(text.output.count('\n'), answers.size());
}

QTEST_APPLESS_MAIN(CheckTest)
#include "CheckTest.moc"
