// The real program's work without a window: --replay, --picture and --worksheet. Each run ends
// with its status and at most one line on standard error, and a run that fails writes nothing
// and leaves every input as it was; the picture is the window's Save Picture of the same steps,
// and the worksheet holds every step of the file, numbered as the file has them.
#include "model/StepText.h"
#include "model/Zobraz.h"
#include "platform/Conversions.h"
#include "program/ProgramRun.h"
#include "window/FormFixture.h"
#include "window/StepsWindowParts.h"
#include "window/WindowTestMain.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <dirent.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

using namespace kv;

namespace {

// The usage text the program writes after the error line of every usage error; the rows that end
// with status 2 expect it right after their own message.
const QString usage = QStringLiteral(
    "Usage: kvadrilon --replay STEPS [--picture OUT.png|OUT.svg] [--worksheet OUT.pdf] MODEL\n");

// One step of each kind the rows use, after the header line; it ends on a rotation about a line.
// The same bytes are written both as good.ksteps and as steps.svg, so a steps file can also be the
// picture that would overwrite it.
const QByteArray goodSteps = "kvadrilon-steps 1\n"
                             "translate 10 0 -5\n"
                             "scale 2 0.5 1 -150 250 350\n"
                             "rotate 30 0 0 -100 300 400\n"
                             "matrix 1 0 0 10 0 1.5 0 0 0 0 1 0\n"
                             "rotate-line 45 -150 250 320 -220 300 455\n";

// Creates or truncates path and writes bytes to it; the bytes written are not checked.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // A failing QVERIFY returns from this helper, not from the calling test. QTest still marks the
    // test failed, but the caller goes on.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The environment of a run: no display, since the work needs none, and none of what Qt would
// like to find (a runtime folder), as under cron or ssh.
struct Run {
    // The program's exit status, with -1 when it did not end in time or crashed; the reason is
    // then in errors.
    int status = -1;
    QString errors;
};

Run runProgram(const QString& folder, const QStringList& arguments,
               const QProcessEnvironment& environment = batchEnvironment()) {
    const ProgramRun run = runKvadrilon(folder, arguments, environment);
    // Standard output is dropped, since these tests judge a run by its status, its standard error
    // and the files it leaves. Standard error is decoded in the local 8-bit encoding.
    return {run.status, QString::fromLocal8Bit(run.errors)};
}

// What each entry of a folder is: its kind and, for a regular file, its bytes. A pipe is never
// read, so that nothing waits on it.
std::map<QByteArray, QByteArray> folderState(const QString& folder) {
    // A std::map keeps the names sorted, so the names left after a run come out in byte order; the
    // rows' written lists are given in that order.
    std::map<QByteArray, QByteArray> state;
    const QByteArray path = QFile::encodeName(folder);
    // The folder is read through its encoded bytes, so names that are not UTF-8 keep their bytes.
    // A folder that cannot be opened gives an empty map.
    DIR* entries = opendir(path.constData());
    while (const dirent* entry = entries ? readdir(entries) : nullptr) {
        const QByteArray name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        // The struct is zeroed first, so an entry lstat cannot describe ends up with a mode of 0
        // and the kind "other:".
        struct stat file {};
        // lstat rather than stat, so a symbolic link is recorded as a link and not as the file it
        // points to. A hard link is a regular file like any other and so gets its bytes.
        lstat((path + '/' + name).constData(), &file);
        // Every state starts with its kind, so no state is ever empty, and a file turned into a
        // link or a pipe counts as changed even with the same bytes.
        QByteArray kind = S_ISREG(file.st_mode)    ? "file:"
                          : S_ISLNK(file.st_mode)  ? "link:"
                          : S_ISFIFO(file.st_mode) ? "pipe:"
                                                   : "other:";
        // Only regular files are opened and read. A pipe is never opened, because opening one
        // would wait for a writer.
        if (S_ISREG(file.st_mode))
            kind += QByteArray::fromStdString(fileBytes((path + '/' + name).toStdString()));
        state[name] = kind;
    }
    if (entries)
        closedir(entries);
    return state;
}

// The worksheet's text, one line per line of the page, its runs of spaces made one.
QStringList worksheetLines(const QString& pdf) {
    // pdftotext with -layout keeps each printed line of the page on one line; "-" sends the text
    // to standard output.
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // A pdftotext that does not end within a minute, or never starts, gives no lines, so every
    // line a test looks for is then missing.
    if (!pdftotext.waitForFinished(60000))
        return {};
    QStringList lines;
    // simplified() trims each line and makes each run of spaces one space, so the columns of a
    // table row read as "1 a b c d e f".
    for (const QString& line : QString::fromUtf8(pdftotext.readAllStandardOutput()).split('\n'))
        lines << line.simplified();
    return lines;
}

// A worksheet's row of the coordinates table: the point's number, then its coordinates before
// and after, as the worksheet writes them.
QString coordinateRow(int number, const Point3D& before, const Point3D& after) {
    // The cells are joined with single spaces to match worksheetLines. For example, point 1 moved
    // by 10 along x gives its number, its x, y and z, then x+10, y and z.
    QStringList cells{QString::number(number)};
    for (const Point3D& p : {before, after})
        for (const float value : {p.x, p.y, p.z})
            cells << QString::fromStdString(readableText(value));
    return cells.join(' ');
}

// The cube as the program loads it.
Zobraz loadedCube() {
    // The expected coordinates come from the model file itself, so the rows do not depend on the
    // numbers it holds.
    Zobraz cube;
    cube.load(examplePath("cube.asc").toStdString());
    return cube;
}

void clickTool(const char* name) {
    // A left click on the button that part finds for the name, as a user would click the tool.
    QTest::mouseClick(part<QPushButton>(name), Qt::LeftButton);
}

} // namespace

class ReplayTest : public QObject {
    Q_OBJECT

private slots:
    void run_data() {
        // Each row gives the arguments, the status expected, the standard error expected and the
        // new files the run must leave.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        // Standard error, "@" standing for the folder; a trailing "*" matches any rest of the line.
        QTest::addColumn<QString>("errors");
        // The files the run leaves in the folder besides the inputs.
        QTest::addColumn<QStringList>("written");

        // An absolute path, because each run works in its own temporary folder.
        const QString model = examplePath("cube.asc");
        // The list for rows that must leave no file beyond the inputs.
        const QStringList none;
        QTest::newRow("replayed into a png")
            << QStringList{"--replay", "good.ksteps", "--picture", "out.png", model} << 0 << ""
            << QStringList{"out.png"};
        QTest::newRow("replayed into an svg and a worksheet")
            << QStringList{"--replay",    "good.ksteps", "--picture", "out.svg",
                           "--worksheet", "out.pdf",     model}
            << 0 << "" << QStringList{"out.pdf", "out.svg"};
        QTest::newRow("without --replay the model as loaded")
            << QStringList{"--worksheet", "out.pdf", model} << 0 << "" << QStringList{"out.pdf"};
        // A file named "--picture" holding the cube is written by run(), so after "--" that name
        // must load as the model.
        QTest::newRow("after -- a name like an option is the model file")
            << QStringList{"--worksheet", "out.pdf", "--", "--picture"} << 0 << ""
            << QStringList{"out.pdf"};
        QTest::newRow("no output asked for is a usage error")
            << QStringList{"--replay", "good.ksteps", model} << 2
            << "kvadrilon: give --picture or --worksheet\n" + usage << none;
        QTest::newRow("no model is a usage error")
            << QStringList{"--replay", "good.ksteps", "--picture", "out.png"} << 2
            << "kvadrilon: give one model file\n" + usage << none;
        QTest::newRow("--replay without its file is a usage error")
            << QStringList{"--picture", "out.png", model, "--replay"} << 2
            << "kvadrilon: Missing value after '--replay'.\n" + usage << none;
        QTest::newRow("a repeated --picture is a usage error, not the last one taken")
            << QStringList{"--picture", "a.png", "--picture", "b.png", model} << 2
            << "kvadrilon: give --picture once\n" + usage << none;
        QTest::newRow("a repeated --replay is a usage error, not the last one taken")
            << QStringList{"--replay",  "good.ksteps", "--replay", "good.ksteps",
                           "--picture", "out.png",     model}
            << 2 << "kvadrilon: give --replay once\n" + usage << none;
        QTest::newRow("a picture neither png nor svg is refused")
            << QStringList{"--picture", "out.jpg", model} << 1
            << "kvadrilon: out.jpg: the picture is a .png or a .svg file\n"
            << none;
        // The name's ending is checked first: model.asc is no .pdf, so it is refused for that
        // reason, before any check against the inputs.
        QTest::newRow("a worksheet over the model file is refused: it is no .pdf")
            << QStringList{"--worksheet", "model.asc", "model.asc"} << 1
            << "kvadrilon: model.asc: the worksheet is a .pdf file\n"
            << none;
        QTest::newRow("a worksheet over the steps file is refused: it is no .pdf")
            << QStringList{"--replay", "good.ksteps", "--worksheet", "good.ksteps", model} << 1
            << "kvadrilon: good.ksteps: the worksheet is a .pdf file\n"
            << none;
        // model.pdf holds the cube's bytes, so it loads as a model and the only refusal is that
        // the output is that same file. The message names the input by its full path, the "@".
        QTest::newRow("a worksheet that is the model file is refused")
            << QStringList{"--worksheet", "model.pdf", "model.pdf"} << 1
            << "kvadrilon: model.pdf cannot be written: it is the input file @/model.pdf\n"
            << none;
        QTest::newRow("the model file under another name is refused")
            << QStringList{"--worksheet", "./model.pdf", "model.pdf"} << 1
            << "kvadrilon: ./model.pdf cannot be written: it is the input file @/model.pdf\n"
            << none;
        // hard.pdf is a hard link made in run(), a second name for the model's file, so a check on
        // the names alone would not catch it.
        QTest::newRow("a hard link to the model file is refused")
            << QStringList{"--worksheet", "hard.pdf", "model.pdf"} << 1
            << "kvadrilon: hard.pdf cannot be written: it is the input file @/model.pdf\n"
            << none;
        // link.png is a symbolic link to model.pdf; the refusal must follow the link to the model.
        QTest::newRow("a symbolic link to the model file is refused")
            << QStringList{"--picture", "link.png", "model.pdf"} << 1
            << "kvadrilon: link.png cannot be written: it is the input file @/model.pdf\n"
            << none;
        // The steps file is named as it was given, without the folder, unlike the model.
        QTest::newRow("a picture that is the steps file is refused")
            << QStringList{"--replay", "steps.svg", "--picture", "steps.svg", model} << 1
            << "kvadrilon: steps.svg cannot be written: it is the input file steps.svg\n"
            << none;
        // pipe.pdf is a named pipe made in run(). It is part of the inputs, so it must still be
        // there, and still a pipe, after the run.
        QTest::newRow("a worksheet into a named pipe is refused and the pipe stays")
            << QStringList{"--worksheet", "pipe.pdf", model} << 1
            << "kvadrilon: pipe.pdf cannot be written: it is not a regular file\n"
            << none;
        // Here the picture comes first in the arguments, yet out.png must not be left behind,
        // since written is empty.
        QTest::newRow("a pipe as the worksheet refuses the picture before it too")
            << QStringList{"--picture", "out.png", "--worksheet", "pipe.pdf", model} << 1
            << "kvadrilon: pipe.pdf cannot be written: it is not a regular file\n"
            << none;
        QTest::newRow("a model that is not there writes nothing")
            << QStringList{"--replay", "good.ksteps", "--picture", "out.png", "missing.asc"} << 1
            << "kvadrilon: @/missing.asc is not aviable !\n"
            << none;
        QTest::newRow("a model that is not valid writes nothing")
            << QStringList{"--replay", "good.ksteps", "--worksheet", "out.pdf", "short.asc"} << 1
            << "kvadrilon: @/short.asc is not valid 3D data file!\n"
            << none;
        QTest::newRow("a steps file that is not there writes nothing")
            << QStringList{"--replay", "missing.ksteps", "--picture", "out.png", model} << 1
            << "kvadrilon: missing.ksteps is not available\n"
            << none;
        QTest::newRow("a steps file with a bad line writes nothing")
            << QStringList{"--replay", "bad.ksteps", "--picture", "out.png", model} << 1
            << "kvadrilon: bad.ksteps: line 3: unknown kind of step \"shear\"\n"
            << none;
        // The one step rotates about a line through two equal points, so it cannot be done.
        QTest::newRow("a step that cannot be done writes nothing")
            << QStringList{"--replay", "undoable.ksteps", "--worksheet", "out.pdf", model} << 1
            << "kvadrilon: undoable.ksteps: line 2: the step cannot be done: A line through two "
               "equal points has no direction\n"
            << none;
        // No folder "gone" is ever made. The reason after the colon comes from the system and
        // varies, hence the "*".
        QTest::newRow("a picture into a folder that is gone writes nothing")
            << QStringList{"--picture", "gone/out.png", model} << 1
            << "kvadrilon: gone/out.png cannot be written: *" << none;
        // The SVG is written before the worksheet fails, so it must be removed again for the
        // folder to end as it started.
        QTest::newRow("a worksheet that cannot be written takes the picture away again")
            << QStringList{"--replay",    "good.ksteps",  "--picture", "out.svg",
                           "--worksheet", "gone/out.pdf", model}
            << 1 << "kvadrilon: gone/out.pdf cannot be written: *" << none;
    }
    void run() {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, errors);
        QFETCH(QStringList, written);
        // A new folder for each row, so no row sees another row's files.
        QTemporaryDir folder;
        const QByteArray cube = exampleBytes("cube.asc");
        writeFile(folder.filePath("good.ksteps"), goodSteps);
        writeFile(folder.filePath("steps.svg"), goodSteps);
        writeFile(folder.filePath("bad.ksteps"),
                  "kvadrilon-steps 1\ntranslate 1 2 3\nshear 1 2 3\ntranslate 1 2 3\n");
        writeFile(folder.filePath("undoable.ksteps"),
                  "kvadrilon-steps 1\nrotate-line 5 1 1 1 1 1 1\n");
        writeFile(folder.filePath("short.asc"), "0 1 2");
        writeFile(folder.filePath("model.asc"), cube);
        writeFile(folder.filePath("model.pdf"), cube);
        writeFile(folder.filePath("--picture"), cube);
        // The folder's path as bytes with a trailing slash, for the POSIX calls below.
        const QByteArray in = QFile::encodeName(folder.path()) + '/';
        // link, symlink and mkfifo each return 0 on success; the link target is relative, so it
        // resolves inside the folder.
        QCOMPARE(link((in + "model.pdf").constData(), (in + "hard.pdf").constData()), 0);
        QCOMPARE(symlink("model.pdf", (in + "link.png").constData()), 0);
        QCOMPARE(mkfifo((in + "pipe.pdf").constData(), 0600), 0);
        // The snapshot is taken after every input exists, links and pipe included; anything the
        // run adds or changes is measured against it.
        const std::map<QByteArray, QByteArray> inputs = folderState(folder.path());

        const Run run = runProgram(folder.path(), arguments);
        QCOMPARE(run.status, status);
        // A copy is made because QString::replace changes the string it is called on.
        const QString expected = QString(errors).replace('@', folder.path());
        // A trailing "*" checks only the start of the message, then that the whole of standard
        // error is exactly one line ending in a newline.
        if (expected.endsWith('*')) {
            QVERIFY2(run.errors.startsWith(expected.chopped(1)), qPrintable(run.errors));
            QCOMPARE(run.errors.count('\n'), 1);
            QVERIFY(run.errors.endsWith('\n'));
        } else {
            QCOMPARE(run.errors, expected);
        }

        // left starts as every entry after the run; each input is checked and then erased, so what
        // remains is only what the run made.
        std::map<QByteArray, QByteArray> left = folderState(folder.path());
        for (const auto& [name, state] : inputs) {
            // operator[] adds an empty state for an input that is gone. Since no recorded state is
            // empty, a removed input fails here too.
            QVERIFY2(left[name] == state, qPrintable("changed: " + QString::fromLocal8Bit(name)));
            left.erase(name);
        }
        // The names come out of the map sorted, so made can be compared with written as a list.
        QStringList made;
        for (const auto& entry : left)
            made << QString::fromLocal8Bit(entry.first);
        QCOMPARE(made, written);
        if (written.contains("out.png"))
            QCOMPARE(QImage(folder.filePath("out.png")).size(), QSize(615, 495));
    }

    // The batch's PNG is the window's Save Picture after Open Steps of the same file, pixel for
    // pixel, in whatever locale the batch runs.
    void pictureIsTheWindowsSavePicture_data() {
        QTest::addColumn<QByteArray>("steps");
        QTest::addColumn<QString>("locale");
        // An empty steps file means neither Open Steps in the window nor --replay in the batch, so
        // both draw the model as loaded.
        QTest::newRow("the model as loaded") << QByteArray() << "C.UTF-8";
        QTest::newRow("replayed steps end on the red line of a rotation about a line")
            << goodSteps << "C.UTF-8";
        QTest::newRow("a translation after the rotation about a line leaves no red line")
            << QByteArray("kvadrilon-steps 1\nrotate-line 45 -150 250 320 -220 300 455\n"
                          "translate 10 0 -5\n")
            << "C.UTF-8";
        // The steps file's numbers use points, so under a decimal-comma locale the same file must
        // still read the same and draw the same pixels.
        QTest::newRow("a decimal-comma locale draws the same pixels") << goodSteps << "de_DE.UTF-8";
    }
    void pictureIsTheWindowsSavePicture() {
        QFETCH(QByteArray, steps);
        QFETCH(QString, locale);
        TemporaryFolder folder;
        const QString stepsFile = writeFile(folder, "steps.ksteps", steps);
        const QString windowPicture = pathIn(folder, "window.png");
        {
            FormFixture fixture("cube.asc");
            fixture.form().activateWindow();
            // The window must be active for the Ctrl+M key click to reach it.
            QVERIFY(QTest::qWaitForWindowActive(&fixture.form()));
            // Ctrl+M must bring up the steps window, which holds the openSteps and savePicture
            // tools.
            QTest::keyClick(&fixture.form(), Qt::Key_M, Qt::ControlModifier);
            QVERIFY(stepsWindow() && stepsWindow()->isVisible());
            if (!steps.isEmpty()) {
                // The answer is set before the click, so the file dialog the click opens gets this
                // path.
                fixture.answerNextDialog(stepsFile);
                clickTool("openSteps");
            }
            fixture.answerNextDialog(windowPicture);
            clickTool("savePicture");
            // Any message the window showed, an error from the open or the save, fails the
            // comparison.
            QVERIFY(fixture.messages.isEmpty());
        }
        QStringList arguments{"--picture", "batch.png", examplePath("cube.asc")};
        if (!steps.isEmpty())
            arguments = QStringList{"--replay", "steps.ksteps"} + arguments;
        const Run run = runProgram(pathIn(folder, ""), arguments, batchEnvironment(locale));
        // The errors are compared before the status, so a failing run reports its message.
        QCOMPARE(run.errors, QString());
        QCOMPARE(run.status, 0);
        const QImage window(windowPicture);
        const QImage batch(pathIn(folder, "batch.png"));
        QCOMPARE(batch.size(), QSize(615, 495));
        // Both pictures are converted to one format first, so only their pixels are compared and
        // not how each was stored.
        QCOMPARE(batch.convertToFormat(QImage::Format_RGB32),
                 window.convertToFormat(QImage::Format_RGB32));
    }

    // The worksheet holds every step of the file, each numbered as the file has it, the
    // coordinates from the model as loaded, points numbered from 1, numbers in the locale's form.
    void worksheetHoldsEveryStepOfTheFile_data() {
        QTest::addColumn<QByteArray>("steps");
        QTest::addColumn<QString>("locale");
        // Lines the worksheet holds, in this order, with others between them.
        QTest::addColumn<QStringList>("lines");
        // Texts no line of it holds.
        QTest::addColumn<QStringList>("absent");
        // The cube is loaded once here, and each row's expected table rows come from its points.
        const Zobraz cube = loadedCube();
        // number is the point's number on the worksheet and index its place in the model, so point
        // n is index n-1. The point's "after" is only moved along x by dx.
        const auto row = [&](int number, int index, float dx) {
            Point3D after = cube.points[index];
            after.x += dx;
            return coordinateRow(number, cube.points[index], after);
        };
        // 1001 translations in all: one by 7, then 1000 by 1, so every point ends 7 + 1000 = 1007
        // further along x.
        QByteArray many = "kvadrilon-steps 1\ntranslate 7 0 0\n";
        for (int i = 0; i < 1000; ++i)
            many += "translate 1 0 0\n";
        // The last step is number 1001 and there is none numbered 1002; points 1 and 24 show the
        // whole shift of 1007.
        QTest::newRow("beyond 1,000 steps the first and the loaded points stay")
            << many << "C.UTF-8"
            << QStringList{"1. Posúvanie (7, 0, 0)", "2. Posúvanie (1, 0, 0)",
                           "1001. Posúvanie (1, 0, 0)", row(1, 0, 1007), row(24, 23, 1007)}
            << QStringList{"1002. "};
        // Four steps, three of which change nothing; each keeps its number, the product names all
        // four matrices, and point 1 ends only 10 along x.
        QTest::newRow("steps that change nothing keep their places and numbers")
            << QByteArray("kvadrilon-steps 1\ntranslate 0 0 0\nscale 1 1 1 -150 250 350\n"
                          "matrix 1 0 0 0 0 1 0 0 0 0 1 0\ntranslate 10 0 0\n")
            << "C.UTF-8"
            << QStringList{"1. Posúvanie (0, 0, 0)",
                           "2. Škálovanie (1, 1, 1) about (-150, 250, 350)",
                           "3. Matica",
                           "4. Posúvanie (10, 0, 0)",
                           "M = M4 · M3 · M2 · M1",
                           row(1, 0, 10)}
            << QStringList{"5. "};
        // Point 24 is index 23, the last point of the cube's table.
        QTest::newRow("points are numbered from 1 to 24")
            << QByteArray("kvadrilon-steps 1\ntranslate 10 0 0\n") << "C.UTF-8"
            << QStringList{row(1, 0, 10), row(2, 1, 10), row(24, 23, 10)} << QStringList{};
        // In both locales the numbers are written with a decimal comma, separated by semicolons,
        // and no "0.5" is left anywhere.
        for (const char* locale : {"sk_SK.UTF-8", "de_DE.UTF-8"})
            QTest::newRow(qPrintable(
                QStringLiteral("under %1 with the decimal comma").arg(QLatin1String(locale))))
                << QByteArray("kvadrilon-steps 1\nscale 2 0.5 1 -150 250 350\n")
                << QString::fromLatin1(locale)
                << QStringList{"1. Škálovanie (2; 0,5; 1) about (-150; 250; 350)"}
                << QStringList{"0.5"};
    }
    void worksheetHoldsEveryStepOfTheFile() {
        QFETCH(QByteArray, steps);
        QFETCH(QString, locale);
        QFETCH(QStringList, lines);
        QFETCH(QStringList, absent);
        QTemporaryDir folder;
        // Only the steps file is written; the model is read from the examples by its absolute
        // path.
        writeFile(folder.filePath("steps.ksteps"), steps);
        const Run run = runProgram(
            folder.path(),
            {"--replay", "steps.ksteps", "--worksheet", "out.pdf", examplePath("cube.asc")},
            batchEnvironment(locale));
        QCOMPARE(run.errors, QString());
        QCOMPARE(run.status, 0);
        const QStringList text = worksheetLines(folder.filePath("out.pdf"));
        // Each search starts where the previous line was found, so the lines must appear in the
        // order listed.
        qsizetype at = 0;
        for (const QString& line : lines) {
            at = text.indexOf(line, at);
            // indexOf gives -1 when the line is not found from that point on.
            QVERIFY2(at >= 0, qPrintable(line));
        }
        // Every line of the text is searched for every unwanted text.
        for (const QString& unwanted : absent)
            for (const QString& line : text)
                QVERIFY2(!line.contains(unwanted), qPrintable(line));
    }

    // Every path is taken as its bytes, as a terminal gives them: names that are not UTF-8 are
    // read and written as they are, and a file:// URL names its local file.
    void namesAreTheirBytes_data() {
        QTest::addColumn<QByteArray>("model");
        QTest::addColumn<QByteArray>("steps");
        QTest::addColumn<QByteArray>("output");
        // The arguments; FOLDER stands for the folder the run works in.
        QTest::addColumn<QList<QByteArray>>("arguments");
        // These byte names are not UTF-8, so they reach the program only as raw bytes.
        QTest::newRow("Latin-2 names of the model, the steps and the worksheet")
            << QByteArray("kocka\xe8.asc") << QByteArray("kroky\xe8.ksteps")
            << QByteArray("o\xe9.pdf")
            << QList<QByteArray>{"--replay", "kroky\xe8.ksteps", "--worksheet", "o\xe9.pdf",
                                 "kocka\xe8.asc"};
        QTest::newRow("a Latin-2 picture name")
            << QByteArray("cube.asc") << QByteArray("steps.ksteps") << QByteArray("obr\xe1zok.png")
            << QList<QByteArray>{"--picture", "obr\xe1zok.png", "cube.asc"};
        // The model's name holds a space, which the URL writes as %20.
        QTest::newRow("a file:// URL names the model")
            << QByteArray("cube model.asc") << QByteArray("steps.ksteps") << QByteArray("out.pdf")
            << QList<QByteArray>{"--replay", "steps.ksteps", "--worksheet", "out.pdf",
                                 "file://FOLDER/cube%20model.asc"};
        // %E8 must name the single byte, not a character encoded in UTF-8.
        QTest::newRow("a file:// URL's encoded byte names the byte")
            << QByteArray("kocka\xe8.asc") << QByteArray("steps.ksteps") << QByteArray("out.svg")
            << QList<QByteArray>{"--picture", "out.svg", "file://FOLDER/kocka%E8.asc"};
    }
    void namesAreTheirBytes() {
        QFETCH(QByteArray, model);
        QFETCH(QByteArray, steps);
        QFETCH(QByteArray, output);
        QFETCH(QList<QByteArray>, arguments);
        QTemporaryDir folder;
        const QByteArray in = QFile::encodeName(folder.path()) + '/';
        // fopen is given the raw bytes, so the name on disk is exactly those bytes, with no
        // conversion by Qt.
        const auto write = [&](const QByteArray& name, const QByteArray& bytes) {
            std::FILE* file = std::fopen((in + name).constData(), "wb");
            // As in writeFile, a failing QVERIFY or QCOMPARE returns from the lambda only.
            QVERIFY(file);
            QCOMPARE(std::fwrite(bytes.constData(), 1, bytes.size(), file),
                     std::size_t(bytes.size()));
            std::fclose(file);
        };
        write(model, exampleBytes("cube.asc"));
        write(steps, goodSteps);
        for (QByteArray& argument : arguments)
            argument.replace("FOLDER", QFile::encodeName(folder.path()));
        // The arguments go through a shell's printf, so the program receives the bytes themselves.
        const ProgramRun run = runKvadrilonWithBytes(folder.path(), arguments);
        QCOMPARE(QString::fromLocal8Bit(run.errors), QString());
        QCOMPARE(run.status, 0);
        std::map<QByteArray, QByteArray> left = folderState(folder.path());
        // The missing name is printed percent-encoded, since its bytes may not show on a terminal.
        QVERIFY2(left.contains(output), output.toPercentEncoding().constData());
        // More than 1000 bytes means a real picture or worksheet was written, not an empty file.
        QVERIFY(left[output].size() > 1000);
        // Model, steps file and output, and nothing else: exactly one output was made.
        QCOMPARE(left.size(), std::size_t(3));
    }
};

KVADRILON_WINDOW_TEST_MAIN(ReplayTest)
#include "ReplayTest.moc"
