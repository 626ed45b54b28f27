// The real program's command line: what --help and --version print, how a mistake ends, what a
// missing display does, and which file a FILE argument opens.
#include "program/ProgramRun.h"
#include "support/QtExamplePath.h"

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace {

// Where the program runs: on Qt's offscreen platform, where there is no display at all, or with
// a display named that no X server serves.
enum class Display { Offscreen, None, Unanswered };

QProcessEnvironment environmentFor(Display display, const QTemporaryDir& runtime) {
    QProcessEnvironment environment = withoutUserSettings(QProcessEnvironment::systemEnvironment());
    // Every display and platform variable is removed before any is set. Otherwise a test run
    // inside a desktop session would pass its own display to the Display::None rows and the
    // program could open a real window.
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // For Offscreen, Qt is told to use the offscreen platform. For Unanswered, DISPLAY names
    // :9876. For None, nothing is set, so the program finds neither a platform choice nor a
    // display.
    if (display == Display::Offscreen)
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (display == Display::Unanswered)
        environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":9876"));
    // Qt warns on standard error about a missing runtime folder.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    return environment;
}

// Whether the file at path is opened within the time: inotify sees every open of it.
class OpenWatch {
public:
    // The descriptor is non-blocking so poll alone decides how long to wait. It is close-on-exec
    // so the started program does not inherit it. If inotify_init1 fails, handle is -1 and
    // inotify_add_watch on it fails as well, so isValid sees the failure through either field.
    explicit OpenWatch(const QByteArray& path)
        : handle(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)),
          watched(inotify_add_watch(handle, path.constData(), IN_OPEN)) {}
    // Closing the inotify descriptor also drops its watch; copying is deleted so that only one
    // object closes it.
    ~OpenWatch() { close(handle); }
    OpenWatch(const OpenWatch&) = delete;
    OpenWatch& operator=(const OpenWatch&) = delete;

    bool isValid() const { return handle >= 0 && watched >= 0; }
    // The descriptor becomes readable once an IN_OPEN event is queued. The event is never read, so
    // the first open is enough and later calls return at once. A timeout (0) and a poll error (-1)
    // both give false.
    bool opened(int milliseconds) const {
        pollfd wait{handle, POLLIN, 0};
        return poll(&wait, 1, milliseconds) == 1;
    }

private:
    // The inotify descriptor, or -1 when it could not be made.
    int handle;
    // The watch descriptor for the path, or -1 when the path could not be watched.
    int watched;
};

// A valid model, the cube.
QByteArray cubeModel() {
    QFile cube(examplePath("cube.asc"));
    // Gives an empty array when the example cannot be opened; the named file is then written
    // empty.
    return cube.open(QIODevice::ReadOnly) ? cube.readAll() : QByteArray();
}

} // namespace

// Lets Display be used as a QTest column type in endsAtOnce_data.
Q_DECLARE_METATYPE(Display)

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    // Most rows are added twice, once per Display value in the loop. The rows for Display::None
    // get ", with no display" appended to their names, which keeps every row name distinct.
    void endsAtOnce_data() {
        QTest::addColumn<Display>("display");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        // The whole standard output, or, for the help, what it must mention.
        QTest::addColumn<QString>("output");
        // When mentions is empty the output is compared whole; otherwise only each mention must
        // appear, and output is ignored.
        QTest::addColumn<QStringList>("mentions");
        QTest::addColumn<QString>("errors");
        const QString version = QStringLiteral("kvadrilon " KVADRILON_VERSION "\n");
        const QString usage = QStringLiteral("Usage: kvadrilon [--help] [--version] [FILE]\n");
        const QStringList help{"Usage: ",
                               "[FILE]",
                               "--help",
                               "--version",
                               "--replay STEPS",
                               "--picture OUT.png|OUT.svg",
                               "--worksheet OUT.pdf",
                               "--check TASK",
                               "--csv",
                               "--check DIR",
                               "--make-tasks N",
                               "--seed S",
                               "--goal pose|matrix|point",
                               "--kinds KIND,...",
                               "--steps K",
                               "--out DIR",
                               "MODEL",
                               " -- "};
        // An empty mentions list, naming the rows whose standard output is compared whole.
        const QStringList whole;
        for (const Display display : {Display::Offscreen, Display::None}) {
            const char* where = display == Display::None ? ", with no display" : "";
            // Returns the QTestData& so the remaining columns chain after the display, and the
            // name is built per row from name plus where.
            const auto row = [&](const char* name) -> QTestData& {
                return QTest::newRow(qPrintable(QString::fromLatin1(name) + where)) << display;
            };
            row("--help") << QStringList{"--help"} << 0 << "" << help << "";
            row("-h") << QStringList{"-h"} << 0 << "" << help << "";
            // --help placed before a batch option still ends with the help and status 0, on either
            // platform.
            row("--help wins over the work without a window")
                << QStringList{"--help", "--replay", "x.ksteps"} << 0 << "" << help << "";
            row("--version") << QStringList{"--version"} << 0 << version << whole << "";
            row("--version wins over the work without a window")
                << QStringList{"--picture", "x.png", "--version", "m.asc"} << 0 << version << whole
                << "";
            row("-v") << QStringList{"-v"} << 0 << version << whole << "";
            // An unknown option gives status 2, nothing on standard output, and one error line
            // followed by the usage line on standard error.
            row("an unknown option")
                << QStringList{"--bogus"} << 2 << "" << whole
                << QStringLiteral("kvadrilon: Unknown option 'bogus'.\n") + usage;
            row("--help-all is not offered, so it is unknown")
                << QStringList{"--help-all"} << 2 << "" << whole
                << QStringLiteral("kvadrilon: Unknown option 'help-all'.\n") + usage;
            row("two files") << QStringList{"a.asc", "b.asc"} << 2 << "" << whole
                             << QStringLiteral("kvadrilon: give at most one file\n") + usage;
        }
        // These rows are added once, outside the loop, each with the display it names. Each
        // expects status 1 and this one line.
        const QString noDisplay =
            QStringLiteral("kvadrilon: cannot open the window: DISPLAY is not set\n");
        QTest::newRow("the window with no display ends with one line and status 1")
            << Display::None << QStringList{} << 1 << "" << whole << noDisplay;
        QTest::newRow("a file with no display ends with one line and status 1")
            << Display::None << QStringList{"a.asc"} << 1 << "" << whole << noDisplay;
        // After "--", "--help" and "--picture" are file names. The program goes on to the window
        // and fails on the missing display instead of printing help or starting the batch.
        QTest::newRow("after -- a name like --help is the file to open")
            << Display::None << QStringList{"--", "--help"} << 1 << "" << whole << noDisplay;
        QTest::newRow("after -- a name like --picture is the file to open, not the batch")
            << Display::None << QStringList{"--", "--picture"} << 1 << "" << whole << noDisplay;
        // DISPLAY is set but no server answers it, so the message names the display instead of
        // saying it is unset.
        QTest::newRow("the window on a display that does not answer ends with one line")
            << Display::Unanswered << QStringList{} << 1 << "" << whole
            << QStringLiteral("kvadrilon: cannot open the window: could not connect to display "
                              ":9876\n");
    }
    void endsAtOnce() {
        QFETCH(Display, display);
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, output);
        QFETCH(QStringList, mentions);
        QFETCH(QString, errors);
        // The temporary folder outlives the program and is handed to it as XDG_RUNTIME_DIR.
        QTemporaryDir runtime;
        QProcess program;
        program.setProcessEnvironment(environmentFor(display, runtime));
        program.start(QStringLiteral(KVADRILON_PROGRAM), arguments);
        // Twenty seconds bounds a program that would otherwise hang waiting for a window.
        QVERIFY2(program.waitForFinished(20000), "the program did not end");
        // An abort or any other signal is a crash, not a normal exit.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), status);
        const QString printed = QString::fromLocal8Bit(program.readAllStandardOutput());
        if (mentions.isEmpty())
            QCOMPARE(printed, output);
        for (const QString& mention : mentions)
            QVERIFY2(printed.contains(mention), qPrintable(printed));
        // Standard error is always compared whole, so an empty errors column means nothing may be
        // written there.
        QCOMPARE(QString::fromLocal8Bit(program.readAllStandardError()), errors);
    }

    // The argument is given byte for byte through the shell, as a terminal gives it; the model
    // file is named by name inside a temporary folder that the program runs in.
    void opensTheNamedFile_data() {
        // name is the file's bytes on disk. In argument, FOLDER is replaced by the temporary
        // folder's encoded path before the run.
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("argument");
        // A bare relative name is found because the program runs with the temporary folder as its
        // working directory.
        QTest::newRow("a name with a Latin-2 byte reaches the reader as given")
            << QByteArray("kocka\xe8.asc") << QByteArray("kocka\xe8.asc");
        QTest::newRow("a file:// URL opens its local file")
            << QByteArray("cube model.asc") << QByteArray("file://FOLDER/cube%20model.asc");
        QTest::newRow("a file:// URL's encoded byte names the byte")
            << QByteArray("kocka\xe8.asc") << QByteArray("file://FOLDER/kocka%E8.asc");
    }
    void opensTheNamedFile() {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, argument);
        QTemporaryDir folder;
        QTemporaryDir runtime;
        QVERIFY(folder.isValid());
        // The path stays a byte array so the raw byte in name reaches the file system unchanged,
        // without passing through QString.
        const QByteArray path = QFile::encodeName(folder.path()) + '/' + name;
        std::FILE* file = std::fopen(path.constData(), "wb");
        QVERIFY(file);
        const QByteArray model = cubeModel();
        // The byte count written is compared so that a short write fails here instead of later as
        // a file that does not open.
        QCOMPARE(std::fwrite(model.constData(), 1, model.size(), file), std::size_t(model.size()));
        std::fclose(file);
        // The watch is set only after the file is written and closed, so the test's own fopen is
        // not counted; the only open it can see is the program's.
        OpenWatch watch(path);
        QVERIFY(watch.isValid());

        argument.replace("FOLDER", QFile::encodeName(folder.path()));
        QProcess program;
        program.setProcessEnvironment(environmentFor(Display::Offscreen, runtime));
        program.setWorkingDirectory(folder.path());
        // printf turns the octal escapes back into the argument's bytes.
        QByteArray escaped;
        // Each byte becomes a backslash and its octal value. For example, 'k' (107) becomes \153
        // and the byte 232 becomes \350. The unsigned cast keeps high bytes from turning negative.
        for (const char byte : argument)
            escaped += QByteArray("\\") + QByteArray::number(static_cast<unsigned char>(byte), 8);
        // The shell gets the program as $0 and uses exec, so the process started and later killed
        // is the program itself. The quoted substitution keeps a name with a space as one
        // argument.
        program.start(
            QStringLiteral("/bin/sh"),
            {QStringLiteral("-c"),
             QStringLiteral("exec \"$0\" \"$(printf '%1')\"").arg(QString::fromLatin1(escaped)),
             QStringLiteral(KVADRILON_PROGRAM)});
        QVERIFY(program.waitForStarted(20000));
        // Waits up to 20 s for the first open of the file.
        const bool opened = watch.opened(20000);
        // The program is killed whether or not it opened the file: the test needs only the open,
        // and a window never ends on its own.
        program.kill();
        QVERIFY(program.waitForFinished(20000));
        QVERIFY2(opened,
                 qPrintable(QStringLiteral("the program did not open %1 within 20 s; it "
                                           "wrote: %2")
                                .arg(QString::fromLocal8Bit(path),
                                     QString::fromLocal8Bit(program.readAllStandardError()))));
    }
};

// Runs the tests with a QCoreApplication only; the GUI is exercised only in the separate program
// processes.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "CommandLineTest.moc"
