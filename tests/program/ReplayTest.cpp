// The real program's work without a window: --replay, --picture and --worksheet. Each run ends
// with its status and at most one line on standard error, and a run that fails writes nothing.
#include "support/QtExamplePath.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString usage = QStringLiteral(
    "Usage: kvadrilon --replay STEPS [--picture OUT.png|OUT.svg] [--worksheet OUT.pdf] MODEL\n");

const QByteArray goodSteps = "kvadrilon-steps 1\n"
                             "translate 10 0 -5\n"
                             "scale 2 0.5 1 -150 250 350\n"
                             "rotate 30 0 0 -100 300 400\n"
                             "matrix 1 0 0 10 0 1.5 0 0 0 0 1 0\n"
                             "rotate-line 45 -150 250 320 -220 300 455\n";

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class ReplayTest : public QObject {
    Q_OBJECT

private slots:
    void run_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        // Standard error, "@" standing for the folder; a trailing "*" matches any rest of the line.
        QTest::addColumn<QString>("errors");
        // The files the run leaves in the folder besides the inputs.
        QTest::addColumn<QStringList>("written");

        const QString model = examplePath("cube.asc");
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
        QTest::newRow("no output asked for is a usage error")
            << QStringList{"--replay", "good.ksteps", model} << 2
            << "kvadrilon: give --picture or --worksheet\n" + usage << none;
        QTest::newRow("no model is a usage error")
            << QStringList{"--replay", "good.ksteps", "--picture", "out.png"} << 2
            << "kvadrilon: give one model file\n" + usage << none;
        QTest::newRow("--replay without its file is a usage error")
            << QStringList{"--picture", "out.png", model, "--replay"} << 2
            << "kvadrilon: Missing value after '--replay'.\n" + usage << none;
        QTest::newRow("a picture neither png nor svg is a usage error")
            << QStringList{"--picture", "out.jpg", model} << 2
            << "kvadrilon: out.jpg: the picture is a .png or a .svg file\n" + usage << none;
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
        QTest::newRow("a step that cannot be done writes nothing")
            << QStringList{"--replay", "undoable.ksteps", "--worksheet", "out.pdf", model} << 1
            << "kvadrilon: undoable.ksteps: line 2: the step cannot be done: A line through two "
               "equal points has no direction\n"
            << none;
        QTest::newRow("a picture into a folder that is gone writes nothing")
            << QStringList{"--picture", "gone/out.png", model} << 1
            << "kvadrilon: gone/out.png cannot be written: *" << none;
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
        QTemporaryDir folder;
        writeFile(folder.filePath("good.ksteps"), goodSteps);
        writeFile(folder.filePath("bad.ksteps"),
                  "kvadrilon-steps 1\ntranslate 1 2 3\nshear 1 2 3\ntranslate 1 2 3\n");
        writeFile(folder.filePath("undoable.ksteps"),
                  "kvadrilon-steps 1\nrotate-line 5 1 1 1 1 1 1\n");
        writeFile(folder.filePath("short.asc"), "0 1 2");
        const QStringList inputs = QDir(folder.path()).entryList(QDir::Files);

        QTemporaryDir runtime;
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // No display: the work needs none.
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(folder.path());
        program.start(QStringLiteral(KVADRILON_PROGRAM), arguments);
        QVERIFY2(program.waitForFinished(30000), "the program did not end");
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        const QString printed = QString::fromLocal8Bit(program.readAllStandardError());
        QCOMPARE(program.exitCode(), status);
        const QString expected = QString(errors).replace('@', folder.path());
        if (expected.endsWith('*')) {
            QVERIFY2(printed.startsWith(expected.chopped(1)), qPrintable(printed));
            QCOMPARE(printed.count('\n'), 1);
            QVERIFY(printed.endsWith('\n'));
        } else {
            QCOMPARE(printed, expected);
        }
        QVERIFY(program.readAllStandardOutput().isEmpty());

        QStringList left = QDir(folder.path()).entryList(QDir::Files);
        for (const QString& input : inputs)
            left.removeOne(input);
        QCOMPARE(left, written);
        if (written.contains("out.png"))
            QCOMPARE(QImage(folder.filePath("out.png")).size(), QSize(615, 495));
    }
};

QTEST_GUILESS_MAIN(ReplayTest)
#include "ReplayTest.moc"
