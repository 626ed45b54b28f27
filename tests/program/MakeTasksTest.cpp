// The real program's --make-tasks: one seed writes the same folder byte for byte and another
// seed other tasks, the learners' pose files hold the target and never the steps, the teacher's
// solutions saved as answers check as solved through --check DIR, and a make that fails or a
// command line that is not one writes nothing.
#include "program/ProgramRun.h"
#include "support/SolutionAnswer.h"
#include "task/Task.h"
#include "task/TaskFile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <optional>
#include <unistd.h>

using namespace kv;

namespace {

// The examples folder is fixed at build time; every make reads cube.asc from it unless a test
// copies it elsewhere.
const QString examples = QStringLiteral(KVADRILON_EXAMPLES_DIR);

using Run = ProgramRun;

// Runs the built program in folder with the batch environment for the given locale. C.UTF-8 is the
// default, so messages and numbers take the C form unless a test asks for another.
Run runProgram(const QString& folder, const QStringList& arguments,
               const QString& locale = QStringLiteral("C.UTF-8")) {
    return runKvadrilon(folder, arguments, batchEnvironment(locale));
}

// Always asks for 12 tasks. The extra options go before --out, and the model comes last; out is
// relative and so lands in the run's folder.
QStringList makeArguments(const QString& out, const QString& seed, const QStringList& more = {}) {
    return QStringList{"--make-tasks", "12", "--seed", seed} + more +
           QStringList{"--out", out, examples + QStringLiteral("/cube.asc")};
}

// Every file under folder, by its path there, with its bytes.
QMap<QString, QByteArray> filesUnder(const QString& folder) {
    // Only the top level and the solutions folder are read, not deeper levels. Keys look like
    // "solutions/task-01.ktask", and a file that cannot be opened is left out.
    QMap<QString, QByteArray> files;
    const QDir root(folder);
    for (const QString& name : {QString(), QStringLiteral("solutions")})
        for (const QFileInfo& info : QDir(root.filePath(name)).entryInfoList(QDir::Files)) {
            QFile file(info.filePath());
            if (file.open(QIODevice::ReadOnly))
                files.insert(root.relativeFilePath(info.filePath()), file.readAll());
        }
    return files;
}

// The text of a PDF as a reader finds it, one run of blanks a space.
QString pdfText(const QString& path) {
    QProcess pdftotext;
    // With "-" as the output name, pdftotext writes the text to standard output.
    pdftotext.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    // A pdftotext that has not ended in 30 s is killed, and whatever it wrote is used.
    if (!pdftotext.waitForFinished(30000))
        pdftotext.kill();
    // simplified folds line breaks and blank runs into single spaces, so a title wrapped across
    // lines in the PDF still matches.
    return QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
}

} // namespace

class MakeTasksTest : public QObject {
    Q_OBJECT

private slots:
    void oneSeedWritesTheSameFolderAndAnotherOtherTasks();
    void theSolutionsCheckAsSolvedAgainstTheLearnersFiles();
    void theSheetAndTheKeyHoldEveryTask();
    void theTasksAreAlikeInEveryLocaleAndAllSayNumbersInItsForm_data();
    void theTasksAreAlikeInEveryLocaleAndAllSayNumbersInItsForm();
    void aFailedMakeWritesNothing_data();
    void aFailedMakeWritesNothing();
    void anEmptyFolderIsWrittenIntoWhereverItIs_data();
    void anEmptyFolderIsWrittenIntoWhereverItIs();
    void aFullDiskSaysSoAndLeavesNothing();
    void usageErrors_data();
    void usageErrors();
};

void MakeTasksTest::oneSeedWritesTheSameFolderAndAnotherOtherTasks() {
    // Three makes into one folder: "one" is new, "empty" exists and is empty, and "other" uses
    // another seed.
    QTemporaryDir folder;
    // "empty" is made beforehand so the second run writes into an existing empty folder instead of
    // creating it.
    QVERIFY(QDir().mkdir(folder.filePath(QStringLiteral("empty"))));
    for (const auto& [out, seed] : {std::pair{"one", "7"}, {"empty", "7"}, {"other", "8"}}) {
        const Run run =
            runProgram(folder.path(), makeArguments(QLatin1String(out), QLatin1String(seed)));
        QCOMPARE(run.errors, QByteArray());
        QCOMPARE(run.output, QByteArray());
        QCOMPARE(run.status, 0);
    }
    const QMap<QString, QByteArray> one = filesUnder(folder.filePath(QStringLiteral("one")));
    // 26 files are 12 learner tasks, 12 solutions, the sheet and the key.
    QCOMPARE(one.size(), 26);
    QVERIFY(one.contains(QStringLiteral("task-12.ktask")));
    QVERIFY(one.contains(QStringLiteral("sheet.pdf")));
    QVERIFY(one.contains(QStringLiteral("key.pdf")));
    QVERIFY(one.contains(QStringLiteral("solutions/task-01.ktask")));
    // The same seed in a folder that already existed gives the same files, byte for byte.
    QCOMPARE(filesUnder(folder.filePath(QStringLiteral("empty"))), one);
    const QMap<QString, QByteArray> other = filesUnder(folder.filePath(QStringLiteral("other")));
    // With seed 8, every file differs from its seed-7 counterpart, the PDFs included.
    for (const QString& name : one.keys())
        QVERIFY2(other.value(name) != one.value(name), qPrintable(name));
    // The runs left nothing else beside the three folders; Hidden also catches any leftover dot
    // file.
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             (QStringList{"empty", "one", "other"}));
}

// The sheet and the key made with the tasks ask and answer every one of them, each under its
// title.
void MakeTasksTest::theSheetAndTheKeyHoldEveryTask() {
    QTemporaryDir folder;
    QCOMPARE(runProgram(folder.path(), makeArguments(QStringLiteral("class"), QStringLiteral("3")))
                 .status,
             0);
    const QDir made(folder.filePath(QStringLiteral("class")));
    const QString sheet = pdfText(made.filePath(QStringLiteral("sheet.pdf")));
    const QString key = pdfText(made.filePath(QStringLiteral("key.pdf")));
    QVERIFY(key.contains(QStringLiteral("Answer key")));
    // The pattern matches only the top level, so the 12 solution files are not among these names.
    const QStringList names = made.entryList({QStringLiteral("task-*.ktask")}, QDir::Files);
    QCOMPARE(names.size(), 12);
    for (const QString& name : names) {
        const std::string title = readTaskFile(made.filePath(name).toStdString()).title;
        QVERIFY2(sheet.contains(QString::fromStdString(title)), title.c_str());
        QVERIFY2(key.contains(QString::fromStdString(title)), title.c_str());
    }
}

// A task file without its prompt: the prompt is text, in the run's language and locale.
QByteArray withoutPrompt(const QByteArray& file) {
    QByteArrayList kept;
    for (const QByteArray& line : file.split('\n'))
        if (!line.startsWith("prompt"))
            kept << line;
    return kept.join('\n');
}

void MakeTasksTest::theTasksAreAlikeInEveryLocaleAndAllSayNumbersInItsForm_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("language");
    // German numbers with English text separate the locale's number form from the language of the
    // words.
    QTest::newRow("German numbers in English") << "de_DE.UTF-8"
                                               << "en";
    QTest::newRow("Slovak") << "sk_SK.UTF-8"
                            << "sk";
}

// The task files are the same whatever the locale but for their prompts; the prompts, the sheet
// and the key write numbers with the locale's decimal separator and the list separator that goes
// with it, as the window shows them.
void MakeTasksTest::theTasksAreAlikeInEveryLocaleAndAllSayNumbersInItsForm() {
    QFETCH(QString, locale);
    QFETCH(QString, language);
    QTemporaryDir folder;
    // Both runs use seed 5, the matrix goal and the same language; only the locale differs between
    // them.
    const auto make = [&](const QString& out, const QString& in) {
        return runProgram(folder.path(),
                          makeArguments(out, QStringLiteral("5"),
                                        {"--goal", "matrix", "--lang", language}),
                          in)
            .status;
    };
    QCOMPARE(make(QStringLiteral("point"), QStringLiteral("C.UTF-8")), 0);
    QCOMPARE(make(QStringLiteral("comma"), locale), 0);
    QMap<QString, QByteArray> point = filesUnder(folder.filePath(QStringLiteral("point")));
    QMap<QString, QByteArray> comma = filesUnder(folder.filePath(QStringLiteral("comma")));
    QStringList commaPrompts;
    // The PDFs are dropped from both maps because they are compared as text below, not as bytes.
    for (QMap<QString, QByteArray>* files : {&point, &comma}) {
        files->remove(QStringLiteral("sheet.pdf"));
        files->remove(QStringLiteral("key.pdf"));
        for (auto file = files->begin(); file != files->end(); ++file) {
            // The comma run's prompts are read before withoutPrompt replaces the file's bytes,
            // because the replacement removes them.
            if (files == &comma)
                for (const std::string& line : readTaskText(file->toStdString()).prompt)
                    commaPrompts << QString::fromStdString(line);
            *file = withoutPrompt(*file);
        }
    }
    // Apart from the prompts and the PDFs, the two folders hold the same bytes.
    QCOMPARE(comma, point);
    // The patterns: decimalPoint matches "1.5", decimalComma "1,5", commaList "2, -3" and
    // semicolonList "2; -3".
    const QRegularExpression decimalPoint(QStringLiteral("\\d\\.\\d"));
    const QRegularExpression decimalComma(QStringLiteral("\\d,\\d"));
    const QRegularExpression commaList(QStringLiteral("\\d, -?\\d"));
    const QRegularExpression semicolonList(QStringLiteral("\\d; -?\\d"));
    const QString pointKey = pdfText(folder.filePath(QStringLiteral("point/key.pdf")));
    // The C-locale key must show a decimal point; otherwise the checks that the other locale has
    // none would pass on text with no decimals at all.
    QVERIFY(pointKey.contains(decimalPoint));
    const QString prompts = commaPrompts.join(QLatin1Char(' '));
    for (const QString& text :
         {prompts, pdfText(folder.filePath(QStringLiteral("comma/sheet.pdf"))),
          pdfText(folder.filePath(QStringLiteral("comma/key.pdf")))}) {
        // The prompts, the sheet and the key must each use the comma form with semicolon lists,
        // and neither the point form nor comma lists.
        QVERIFY2(text.contains(decimalComma), qPrintable(text));
        QVERIFY2(text.contains(semicolonList), qPrintable(text));
        QVERIFY2(!text.contains(decimalPoint), qPrintable(text));
        QVERIFY2(!text.contains(commaList), qPrintable(text));
    }
}

void MakeTasksTest::theSolutionsCheckAsSolvedAgainstTheLearnersFiles() {
    // Seed 2024 with three steps per task; the learners' files must record that count as the
    // teacher's steps.
    QTemporaryDir folder;
    const Run made =
        runProgram(folder.path(), makeArguments(QStringLiteral("class"), QStringLiteral("2024"),
                                                {"--steps", "3"}));
    QCOMPARE(made.status, 0);
    // --check is given the folder and --csv; one answer file per task is appended below.
    QStringList arguments{"--check", "class", "--csv"};
    for (int i = 1; i <= 12; ++i) {
        // The number is padded to two digits, so 9 becomes "task-09.ktask".
        const QString name = QStringLiteral("task-%1.ktask").arg(i, 2, 10, QLatin1Char('0'));
        const Task learner =
            readTaskFile(folder.filePath(QStringLiteral("class/") + name).toStdString());
        const Task whole =
            readTaskFile(folder.filePath(QStringLiteral("class/solutions/") + name).toStdString());
        QCOMPARE(learner.goal, whole.goal);
        // A pose task's learner file keeps the target but not the steps, and records how many
        // steps the solution took.
        if (learner.goal == TaskGoal::Pose) {
            QVERIFY(learner.target);
            QVERIFY(learner.steps.empty());
            QCOMPARE(learner.teacherSteps, 3);
        }
        const QString answer = QStringLiteral("answer-%1.txt").arg(i);
        QFile file(folder.filePath(answer));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The answer is written from the solution file, so checking it against the learner's file
        // should report it solved.
        file.write(QByteArray::fromStdString(solutionAnswer(name.toStdString(), whole)));
        arguments << answer;
    }
    const Run run = runProgram(folder.path(), arguments);
    QCOMPARE(run.errors, QByteArray());
    QCOMPARE(run.status, 0);
    const QList<QByteArray> rows = run.output.split('\n');
    // rows[0] is not checked, rows 1 to 12 must be the answers in order, and one more piece
    // follows them.
    QCOMPARE(rows.size(), 14);
    for (int i = 1; i <= 12; ++i)
        QVERIFY2(rows[i].startsWith(QStringLiteral("answer-%1.txt,class/task-%2.ktask,yes,")
                                        .arg(i)
                                        .arg(i, 2, 10, QLatin1Char('0'))
                                        .toUtf8()),
                 rows[i].constData());
}

void MakeTasksTest::aFailedMakeWritesNothing_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("errors");
    const QString cube = examples + QStringLiteral("/cube.asc");
    QTest::newRow("a model that is not there")
        << QStringList{"--make-tasks", "3", "--seed", "1", "--out", "class", "gone.asc"}
        << QByteArray("kvadrilon: FOLDER/gone.asc is not aviable !\n");
    // "full" already holds "mine", which aFailedMakeWritesNothing creates before the run.
    QTest::newRow("a folder that is not empty")
        << QStringList{"--make-tasks", "3", "--seed", "1", "--out", "full", cube}
        << QByteArray("kvadrilon: full is not empty: give a new folder or an empty one\n");
    QTest::newRow("a file in the folder's place")
        << QStringList{"--make-tasks", "3", "--seed", "1", "--out", "note.txt", cube}
        << QByteArray("kvadrilon: note.txt is a file: give a new folder or an empty one\n");
    QTest::newRow("a device in the folder's place")
        << QStringList{"--make-tasks", "3", "--seed", "1", "--out", "/dev/null", cube}
        << QByteArray("kvadrilon: /dev/null is a device: give a new folder or an empty one\n");
    QTest::newRow("a link to nothing in the folder's place")
        << QStringList{"--make-tasks", "3", "--seed", "1", "--out", "dangling", cube}
        << QByteArray("kvadrilon: dangling is a link to nothing: give a new folder or an empty "
                      "one\n");
    // Only translate moves cannot make a task, which is reported for the model before any folder
    // is made.
    QTest::newRow("tasks the model cannot give, into a new folder")
        << QStringList{"--make-tasks", "3",     "--seed", "1", "--kinds",
                       "translate",    "--out", "class",  cube}
        << QByteArray("kvadrilon: " + QFile::encodeName(cube) +
                      ": with moves alone a task takes one step: two moves in a row are one\n");
    // A path through the file note.txt fails to be made with the system's ENOTDIR text.
    QTest::newRow("a folder inside a file, which cannot be made")
        << QStringList{"--make-tasks", "3", "--seed", "1", "--out", "note.txt/class", cube}
        << QByteArray("kvadrilon: note.txt/class cannot be made: Not a directory\n");
}

void MakeTasksTest::aFailedMakeWritesNothing() {
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, errors);
    QTemporaryDir folder;
    // The fixtures every row may name: "full" with "mine" inside, the file note.txt, and
    // "dangling", a link to the missing "nowhere".
    QVERIFY(QDir().mkpath(folder.filePath(QStringLiteral("full/mine"))));
    QFile note(folder.filePath(QStringLiteral("note.txt")));
    QVERIFY(note.open(QIODevice::WriteOnly));
    note.write("mine\n");
    note.close();
    QVERIFY(QFile::link(QStringLiteral("nowhere"), folder.filePath(QStringLiteral("dangling"))));
    const Run run = runProgram(folder.path(), arguments);
    QCOMPARE(run.errors, QByteArray(errors).replace("FOLDER", QFile::encodeName(folder.path())));
    QCOMPARE(run.status, 1);
    // Whatever the failure, only the three fixtures remain. System is needed for QDir to list the
    // broken link.
    QCOMPARE(QDir(folder.path())
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System),
             (QStringList{"dangling", "full", "note.txt"}));
    // The non-empty folder keeps exactly what it held.
    QCOMPARE(QDir(folder.filePath(QStringLiteral("full")))
                 .entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{"mine"});
}

namespace {

// Mounts a tmpfs of size at path for the object's life, where the test may (root can mount).
class Mount {
public:
    // mounted is true only when mount ends normally with status 0 within 30 s. A mount still
    // running at the timeout is killed.
    Mount(const QString& path, const QString& size) : path(path) {
        QProcess mount;
        mount.start(QStringLiteral("mount"), {"-t", "tmpfs", "-o", "size=" + size, "tmpfs", path});
        mounted = mount.waitForFinished(30000) && mount.exitStatus() == QProcess::NormalExit &&
                  mount.exitCode() == 0;
        if (!mounted && mount.state() != QProcess::NotRunning)
            mount.kill();
    }
    // Unmounts only what this object mounted; an unmount that has not ended in 30 s is killed.
    ~Mount() {
        if (!mounted)
            return;
        QProcess unmount;
        unmount.start(QStringLiteral("umount"), {path});
        if (!unmount.waitForFinished(30000))
            unmount.kill();
    }
    // Public so a test can skip when the tmpfs could not be mounted.
    bool mounted = false;

private:
    QString path;
};

bool isRoot() {
    return ::geteuid() == 0;
}

// The program run as an unprivileged user in folder: as root, as "nobody", for whom write
// permissions hold; as anyone else, as they are.
Run runUnprivileged(const QString& folder, const QStringList& arguments) {
    // Only root is switched to another user, because root ignores permission bits.
    if (!isRoot())
        return runProgram(folder, arguments);
    QProcess program;
    program.setProcessEnvironment(batchEnvironment());
    program.setWorkingDirectory(folder);
    // setpriv sets the real and effective user to nobody and the group to nogroup, clears the
    // extra groups, then runs the program with the arguments.
    program.start(QStringLiteral("setpriv"),
                  QStringList{"--reuid=nobody", "--regid=nogroup", "--clear-groups",
                              QStringLiteral(KVADRILON_PROGRAM)} +
                      arguments);
    return finished(program);
}

QStringList entriesOf(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot |
                                  QDir::System);
}

// The entries a three-task make leaves in its folder, in QDir's name order.
const QStringList madeEntries{"key.pdf",       "sheet.pdf",     "solutions",
                              "task-01.ktask", "task-02.ktask", "task-03.ktask"};

} // namespace

// An empty folder is written into where it cannot be replaced: a link to one, a mount point (an
// empty USB stick), a folder whose parent the user may not write.
void MakeTasksTest::anEmptyFolderIsWrittenIntoWhereverItIs_data() {
    QTest::addColumn<QString>("where");
    QTest::newRow("a link to an empty folder") << "link";
    QTest::newRow("an empty mount point") << "mount";
    QTest::newRow("an empty folder in a read-only parent") << "read-only";
}

void MakeTasksTest::anEmptyFolderIsWrittenIntoWhereverItIs() {
    QFETCH(QString, where);
    QTemporaryDir folder;
    // The temporary folder becomes owner rwx and others r-x, so "nobody" can pass through it to
    // parent and to cube.asc.
    QVERIFY(QFile::setPermissions(
        folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                           QFileDevice::ReadOther | QFileDevice::ExeOther));
    const QString parent = folder.filePath(QStringLiteral("parent"));
    const QString out = parent + QStringLiteral("/class");
    // class is made before any mount, so the mount has a point to cover.
    QVERIFY(QDir().mkpath(out));
    std::optional<Mount> mount;
    if (where == QLatin1String("mount")) {
        // An 8 MiB tmpfs over class; without root the row is skipped.
        mount.emplace(out, QStringLiteral("8m"));
        if (!mount->mounted)
            QSKIP("no tmpfs can be mounted here: mounting needs root");
    }
    // Set after the mount, so on a mount these bits apply to the tmpfs root. Others may write into
    // class, so "nobody" can fill it.
    QVERIFY(QFile::setPermissions(out, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                           QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                           QFileDevice::WriteOther | QFileDevice::ExeOther));
    // parent becomes r-x for owner and others. No one but root may add, remove or rename entries
    // beside class, so the output must go into class itself.
    QVERIFY(QFile::setPermissions(parent, QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                              QFileDevice::ReadOther | QFileDevice::ExeOther));
    QString given = QStringLiteral("parent/class");
    if (where == QLatin1String("link")) {
        // "to" holds the relative target "parent/class", resolved from the temporary folder where
        // it lives.
        QVERIFY(QFile::link(QStringLiteral("parent/class"), folder.filePath(QStringLiteral("to"))));
        given = QStringLiteral("to");
    }
    // A copy of the model beside, where an unprivileged user reads it whatever folder holds the
    // examples.
    QVERIFY(QFile::copy(examples + QStringLiteral("/cube.asc"), folder.filePath("cube.asc")));
    QVERIFY(QFile::setPermissions(folder.filePath("cube.asc"),
                                  QFileDevice::ReadOwner | QFileDevice::ReadOther));
    const QStringList arguments{"--make-tasks", "3", "--seed", "1", "--out", given, "cube.asc"};
    // Only the read-only row runs as "nobody": run as root, the parent's permissions would not
    // hold.
    const Run run = where == QLatin1String("read-only") ? runUnprivileged(folder.path(), arguments)
                                                        : runProgram(folder.path(), arguments);
    // Write permission on parent is restored before any comparison, so a failing row still lets
    // QTemporaryDir remove the tree.
    QFile::setPermissions(parent,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QCOMPARE(run.errors, QByteArray());
    QCOMPARE(run.status, 0);
    QStringList entries = entriesOf(out);
    // A lost+found entry in the output folder is ignored.
    entries.removeAll(QStringLiteral("lost+found"));
    QCOMPARE(entries, madeEntries);
}

// A disk that fills up on the way: its reason said, with the file that could not be written, and
// the folder left as empty as it was.
void MakeTasksTest::aFullDiskSaysSoAndLeavesNothing() {
    QTemporaryDir folder;
    const QString out = folder.filePath(QStringLiteral("stick"));
    QVERIFY(QDir().mkdir(out));
    // A 24 KiB tmpfs, so a 12-task make runs out of space part way.
    const Mount mount(out, QStringLiteral("24k"));
    if (!mount.mounted)
        QSKIP("no tmpfs can be mounted here: mounting needs root");
    const Run run =
        runProgram(folder.path(), makeArguments(QStringLiteral("stick"), QStringLiteral("1")));
    QCOMPARE(run.status, 1);
    // The message names a file under stick/ and the system's ENOSPC text.
    QVERIFY2(run.errors.startsWith("kvadrilon: stick/") &&
                 run.errors.endsWith(" cannot be written: No space left on device\n"),
             run.errors.constData());
    // After the failure the mounted folder is as empty as before: the files already written are
    // gone.
    QCOMPARE(entriesOf(out), QStringList());
}

void MakeTasksTest::usageErrors_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("what");
    const QString cube = examples + QStringLiteral("/cube.asc");
    // Puts --make-tasks 3 first, the given options next and the model last.
    const auto make = [&](const QStringList& options) {
        return QStringList{"--make-tasks", "3"} + options + QStringList{cube};
    };
    QTest::newRow("no seed") << make({"--out", "c"}) << QByteArray("give --seed S");
    QTest::newRow("no folder") << make({"--seed", "1"}) << QByteArray("give --out DIR");
    // Without --make-tasks, the other make options alone still count as a make command line,
    // reported as a missing count.
    QTest::newRow("no count") << QStringList{"--seed", "1", "--out", "c", cube}
                              << QByteArray("give --make-tasks N");
    // The count must be 1 to 99: both 100 and 0 are refused.
    QTest::newRow("a hundred tasks")
        << QStringList{"--make-tasks", "100", "--seed", "1", "--out", "c", cube}
        << QByteArray("--make-tasks takes a whole number from 1 to 99");
    QTest::newRow("no task") << QStringList{"--make-tasks", "0", "--seed", "1", "--out", "c", cube}
                             << QByteArray("--make-tasks takes a whole number from 1 to 99");
    // 18446744073709551616 is 2^64, one beyond the largest seed, 2^64 - 1.
    QTest::newRow("a seed beyond 64 bits")
        << make({"--seed", "18446744073709551616", "--out", "c"})
        << QByteArray("--seed takes a whole number from 0 to 18446744073709551615");
    QTest::newRow("a negative seed") << make({"--seed", "-1", "--out", "c"})
                                     << QByteArray("--seed takes a whole number from 0 to "
                                                   "18446744073709551615");
    QTest::newRow("an unknown goal") << make({"--seed", "1", "--goal", "shape", "--out", "c"})
                                     << QByteArray("--goal is pose, matrix or point");
    QTest::newRow("an unknown kind")
        << make({"--seed", "1", "--kinds", "translate,spin", "--out", "c"})
        << QByteArray("--kinds takes kinds of translate, scale, rotate, rotate-line and matrix, "
                      "each once, separated by commas");
    QTest::newRow("a kind twice") << make({"--seed", "1", "--kinds", "scale,scale", "--out", "c"})
                                  << QByteArray("--kinds takes kinds of translate, scale, rotate, "
                                                "rotate-line and matrix, each once, separated by "
                                                "commas");
    QTest::newRow("ten steps") << make({"--seed", "1", "--steps", "10", "--out", "c"})
                               << QByteArray("--steps takes a whole number from 1 to 9");
    QTest::newRow("a turn of no degrees") << make({"--seed", "1", "--angles", "0,90", "--out", "c"})
                                          << QByteArray("--angles takes whole degrees from 1 to "
                                                        "180, each once, separated by commas");
    QTest::newRow("a turn beyond a half") << make({"--seed", "1", "--angles", "181", "--out", "c"})
                                          << QByteArray("--angles takes whole degrees from 1 to "
                                                        "180, each once, separated by commas");
    QTest::newRow("a turn twice") << make({"--seed", "1", "--angles", "45,45", "--out", "c"})
                                  << QByteArray("--angles takes whole degrees from 1 to 180, each "
                                                "once, separated by commas");
    QTest::newRow("hard twice") << make({"--seed", "1", "--hard", "--hard", "--out", "c"})
                                << QByteArray("give --hard once");
    QTest::newRow("a seed twice") << make({"--seed", "1", "--seed", "2", "--out", "c"})
                                  << QByteArray("give --seed once");
    // The model given after --out plus the one make appends is two models.
    QTest::newRow("two models") << make({"--seed", "1", "--out", "c", cube})
                                << QByteArray("give one model file");
    // --make-tasks cannot be combined with any of the other modes listed in the message.
    QTest::newRow("with --check") << make({"--seed", "1", "--out", "c", "--check", "t.ktask"})
                                  << QByteArray("give --make-tasks without --check, --csv, --hint, "
                                                "--replay, --picture or --worksheet");
}

void MakeTasksTest::usageErrors() {
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, what);
    QTemporaryDir folder;
    const Run run = runProgram(folder.path(), arguments);
    // Standard error must be exactly the prefixed reason, a newline and the make usage line.
    QCOMPARE(run.errors, "kvadrilon: " + what +
                             "\nUsage: kvadrilon --make-tasks N --seed S [--goal "
                             "pose|matrix|point] [--kinds KIND,...] [--steps K] [--angles A,...] "
                             "[--hard] --out DIR MODEL\n");
    QCOMPARE(run.status, 2);
    // The run folder stays empty: a rejected command line creates nothing.
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
}

// No application object is created; each test only starts other processes and reads files.
QTEST_APPLESS_MAIN(MakeTasksTest)
#include "MakeTasksTest.moc"
