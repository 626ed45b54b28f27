// The real program's command line: what --help and --version print, and how a mistake ends.
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void endsAtOnce_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        // The whole standard output, or, for the help, what it must mention.
        QTest::addColumn<QString>("output");
        QTest::addColumn<QStringList>("mentions");
        QTest::addColumn<QString>("errors");
        const QString version = QStringLiteral("kvadrilon " KVADRILON_VERSION "\n");
        const QString usage = QStringLiteral("Usage: kvadrilon [--help] [--version] [FILE]\n");
        const QStringList help{"Usage: ", "[FILE]", "--help", "--version"};
        const QStringList whole;
        QTest::newRow("--help") << QStringList{"--help"} << 0 << "" << help << "";
        QTest::newRow("-h") << QStringList{"-h"} << 0 << "" << help << "";
        QTest::newRow("--version") << QStringList{"--version"} << 0 << version << whole << "";
        QTest::newRow("-v") << QStringList{"-v"} << 0 << version << whole << "";
        QTest::newRow("an unknown option")
            << QStringList{"--bogus"} << 2 << "" << whole
            << QStringLiteral("kvadrilon: Unknown option 'bogus'.\n") + usage;
        QTest::newRow("two files") << QStringList{"a.asc", "b.asc"} << 2 << "" << whole
                                   << QStringLiteral("kvadrilon: give at most one file\n") + usage;
    }
    void endsAtOnce() {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, output);
        QFETCH(QStringList, mentions);
        QFETCH(QString, errors);
        QTemporaryDir runtime;
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Qt warns on standard error about a missing runtime folder.
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(KVADRILON_PROGRAM), arguments);
        QVERIFY2(program.waitForFinished(20000), "the program did not end");
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), status);
        const QString printed = QString::fromLocal8Bit(program.readAllStandardOutput());
        if (mentions.isEmpty())
            QCOMPARE(printed, output);
        for (const QString& mention : mentions)
            QVERIFY2(printed.contains(mention), qPrintable(printed));
        QCOMPARE(QString::fromLocal8Bit(program.readAllStandardError()), errors);
    }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "CommandLineTest.moc"
