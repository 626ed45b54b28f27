// The real program's language: --lang sk|en|designed for one run, else the choice the settings
// keep; the help, the mistakes, every work without a window and the worksheet speak it.
#include "program/ProgramRun.h"
#include "support/QtExamplePath.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Output and errors are decoded from UTF-8, so Slovak text compares as QString.
struct Run {
    int status = -1;
    QString output;
    QString errors;
};

// A run with no display unless one is named, its settings in settings (an empty folder unless a
// test writes there).
Run runProgram(const QString& folder, const QStringList& arguments,
               const QString& settings = QString(), const QString& display = QString()) {
    // batchEnvironment gives the base. XDG_CONFIG_HOME is set only when a settings folder is
    // given, so the program reads its settings from there.
    QProcessEnvironment environment = batchEnvironment();
    if (!settings.isEmpty())
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), settings);
    // A named display such as :9876 lets a run get as far as connecting to it.
    if (!display.isEmpty())
        environment.insert(QStringLiteral("DISPLAY"), display);
    const ProgramRun run = runKvadrilon(folder, arguments, environment);
    return {run.status, QString::fromUtf8(run.output), QString::fromUtf8(run.errors)};
}

// The text up to the first line end, or all of it when there is none; used to compare the first
// line of the help and of the errors.
QString firstLine(const QString& text) {
    return text.section(QLatin1Char('\n'), 0, 0);
}

// The PDF's text, one line per line of the page, its runs of spaces made one and its ligatures
// ("ﬁ") letters again.
QStringList pdfLines(const QString& pdf) {
    // If pdftotext cannot start, or is killed after 60 seconds, whatever it wrote is still read.
    // With nothing written, the list holds one empty line, and the checks fail showing it.
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(60000))
        pdftotext.kill();
    QStringList lines;
    for (const QString& line : QString::fromUtf8(pdftotext.readAllStandardOutput()).split('\n'))
        lines << line.normalized(QString::NormalizationForm_KC).simplified();
    return lines;
}

// A settings folder whose file keeps language; none written when language is empty.
void keepLanguage(const QTemporaryDir& settings, const QByteArray& language) {
    // A failing QVERIFY here returns from this helper only; the failure is still recorded for the
    // calling test.
    if (language.isEmpty())
        return;
    QVERIFY(QDir(settings.path()).mkpath(QStringLiteral("Kvadrilon")));
    // The file sits at Kvadrilon/Kvadrilon.conf below the settings folder, the same path
    // savedChoiceUnlessAsked reads back.
    QFile file(settings.filePath(QStringLiteral("Kvadrilon/Kvadrilon.conf")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[General]\nlanguage=" + language + "\n");
}

// Only the help's first line is compared, so each of these holds just that line.
const QString englishHelp = QStringLiteral("Usage: kvadrilon [FILE]");
const QString slovakHelp = QStringLiteral("Použitie: kvadrilon [SÚBOR]");

} // namespace

class CommandLineLanguageTest : public QObject {
    Q_OBJECT

private slots:
    // Each kind of run in the language asked for: the help and the mistakes read while the command
    // line is, the window that cannot open, the lines of --replay, --check and --make-tasks, the
    // worksheet's words.
    void everyRunSpeaksTheLanguageAsked_data() {
        // Each row holds one language code and the exact text every kind of run should give in it.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("help");
        QTest::addColumn<QString>("usageError");
        QTest::addColumn<QString>("unknownOption");
        QTest::addColumn<QString>("noDisplay");
        QTest::addColumn<QString>("unansweredDisplay");
        QTest::addColumn<QString>("replayError");
        QTest::addColumn<QString>("checkLine");
        QTest::addColumn<QString>("makeError");
        QTest::addColumn<QStringList>("worksheetLines");
        QTest::addColumn<QString>("footer");
        const QStringList english{"Steps", "No step has been done since the model was loaded.",
                                  "Coordinates before the first and after the last step"};
        // Two rows with the same English texts, so designed and en must be spoken alike.
        for (const char* language : {"designed", "en"})
            QTest::newRow(qPrintable(QStringLiteral("--lang %1 speaks the English sources")
                                         .arg(QLatin1String(language))))
                << language << englishHelp << "kvadrilon: give one model file"
                << "kvadrilon: Unknown option 'bogus'."
                << "kvadrilon: cannot open the window: DISPLAY is not set\n"
                << "kvadrilon: cannot open the window: could not connect to display :9876\n"
                << "kvadrilon: missing.ksteps is not available"
                << "answer.ksteps: refused: the answer names no task (hints: not recorded)"
                << "kvadrilon: full is not empty: give a new folder or an empty one" << english
                << "Page 1 of ";
        // In the Slovak row the part about connecting to the display stays English; only the
        // program's own words change.
        QTest::newRow("--lang sk speaks Slovak")
            << "sk" << slovakHelp << "kvadrilon: zadajte jeden súbor modelu"
            << "kvadrilon: Neznáma voľba „bogus“."
            << "kvadrilon: okno sa nedá otvoriť: DISPLAY nie je nastavené\n"
            << "kvadrilon: okno sa nedá otvoriť: could not connect to display :9876\n"
            << "kvadrilon: missing.ksteps nie je dostupný"
            << "answer.ksteps: odmietnutá: odpoveď neuvádza žiadnu úlohu (nápovedy: nezaznamenané)"
            << "kvadrilon: full nie je prázdny: zadajte nový alebo prázdny priečinok"
            << QStringList{"Kroky", "Od načítania modelu sa neurobil žiadny krok.",
                           "Súradnice pred prvým a po poslednom kroku"}
            << "Strana 1 z ";
    }
    void everyRunSpeaksTheLanguageAsked() {
        QFETCH(QString, language);
        QFETCH(QString, help);
        QFETCH(QString, usageError);
        QFETCH(QString, unknownOption);
        QFETCH(QString, noDisplay);
        QFETCH(QString, unansweredDisplay);
        QFETCH(QString, replayError);
        QFETCH(QString, checkLine);
        QFETCH(QString, makeError);
        QFETCH(QStringList, worksheetLines);
        QFETCH(QString, footer);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QStringList lang{QStringLiteral("--lang"), language};
        const QString cube = examplePath("cube.asc");

        // --help ends 0 and lists the --lang choices in every language.
        const Run helped = runProgram(folder.path(), lang + QStringList{"--help"});
        QCOMPARE(helped.status, 0);
        QCOMPARE(firstLine(helped.output), help);
        QVERIFY2(helped.output.contains(QLatin1String("--lang sk|en|designed")),
                 qPrintable(helped.output));

        // --picture without a model is a usage error with status 2. Only the first line is
        // compared, since the usage follows it.
        const Run mistaken = runProgram(folder.path(), lang + QStringList{"--picture", "a.png"});
        QCOMPARE(mistaken.status, 2);
        QCOMPARE(firstLine(mistaken.errors), usageError);
        const Run unknown = runProgram(folder.path(), lang + QStringList{"--bogus"});
        QCOMPARE(unknown.status, 2);
        QCOMPARE(firstLine(unknown.errors), unknownOption);

        // No DISPLAY and no work named: the window cannot open, the status is 1, and the whole
        // error text is compared.
        const Run noWindow = runProgram(folder.path(), lang);
        QCOMPARE(noWindow.status, 1);
        QCOMPARE(noWindow.errors, noDisplay);
        // The display :9876 does not answer, so the connection fails with status 1.
        const Run unanswered = runProgram(folder.path(), lang, {}, QStringLiteral(":9876"));
        QCOMPARE(unanswered.status, 1);
        QCOMPARE(unanswered.errors, unansweredDisplay);

        // The steps file does not exist, so the replay is refused with status 1.
        const Run replayed =
            runProgram(folder.path(), lang + QStringList{"--replay", "missing.ksteps", "--picture",
                                                         "a.png", cube});
        QCOMPARE(replayed.status, 1);
        QCOMPARE(replayed.errors, replayError + '\n');

        // An empty tasks folder and an answer with no header: the check refuses the answer on
        // standard output, with status 1.
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("tasks")));
        QFile answer(folder.filePath(QStringLiteral("answer.ksteps")));
        QVERIFY(answer.open(QIODevice::WriteOnly));
        answer.write("kvadrilon-steps 1\ntranslate 0 0 0\n");
        answer.close();
        const Run checked =
            runProgram(folder.path(), lang + QStringList{"--check", "tasks", "answer.ksteps"});
        QCOMPARE(checked.status, 1);
        QCOMPARE(checked.output, checkLine + '\n');

        // full already holds a subfolder, so --make-tasks refuses it as not empty.
        QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("full/kept")));
        const Run made = runProgram(folder.path(), lang + QStringList{"--make-tasks", "1", "--seed",
                                                                      "1", "--out", "full", cube});
        QCOMPARE(made.status, 1);
        QCOMPARE(made.errors, makeError + '\n');

        // The worksheet must be written with status 0, and its words are then read back through
        // pdftotext.
        const Run written =
            runProgram(folder.path(), lang + QStringList{"--worksheet", "sheet.pdf", cube});
        QCOMPARE(written.status, 0);
        const QStringList lines = pdfLines(folder.filePath(QStringLiteral("sheet.pdf")));
        for (const QString& line : worksheetLines)
            QVERIFY2(lines.contains(line),
                     qPrintable(line + QLatin1String(" in ") + lines.join('\n')));
        // The footer is escaped so that it matches literally; only the page count after it may
        // vary, as digits.
        const QRegularExpression pageFooter(
            QStringLiteral("^%1\\d+$").arg(QRegularExpression::escape(footer)));
        QVERIFY2(lines.indexOf(pageFooter) >= 0, qPrintable(lines.join('\n')));
    }

    // A language the program does not speak is a mistake of the command line, said in the
    // language the settings keep.
    void unknownLanguageIsAUsageError_data() {
        // Every row ends 2 with nothing on standard output. The message is followed by the usage
        // that fits the rest of the command line.
        QTest::addColumn<QByteArray>("saved");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("errors");
        const QString usage = QStringLiteral("Usage: kvadrilon [--help] [--version] [FILE]\n");
        QTest::newRow("an unknown code") << QByteArray() << QStringList{"--lang", "de"}
                                         << "kvadrilon: --lang is sk, en or designed\n" + usage;
        // Codes must match exactly, so SK is refused, and --help does not get past the mistake.
        QTest::newRow("a code in capitals is not one")
            << QByteArray() << QStringList{"--lang", "SK", "--help"}
            << "kvadrilon: --lang is sk, en or designed\n" + usage;
        // An empty code is refused too; since --picture names a work, the replay's usage follows.
        QTest::newRow("the work's usage follows the mistake")
            << QByteArray() << QStringList{"--lang", "", "--picture", "a.png", "m.asc"}
            << QStringLiteral("kvadrilon: --lang is sk, en or designed\nUsage: kvadrilon --replay "
                              "STEPS [--picture OUT.png|OUT.svg] [--worksheet OUT.pdf] MODEL\n");
        // With sk kept, the mistake and the usage come out in Slovak.
        QTest::newRow("said in the saved language")
            << QByteArray("sk") << QStringList{"--lang", "de"}
            << QStringLiteral("kvadrilon: --lang je sk, en alebo designed\nPoužitie: kvadrilon "
                              "[--help] [--version] [SÚBOR]\n");
        // --lang twice is refused even when both codes are valid.
        QTest::newRow("given twice") << QByteArray() << QStringList{"--lang", "sk", "--lang", "en"}
                                     << "kvadrilon: give --lang once\n" + usage;
    }
    void unknownLanguageIsAUsageError() {
        QFETCH(QByteArray, saved);
        QFETCH(QStringList, arguments);
        QFETCH(QString, errors);
        QTemporaryDir folder;
        // Each run gets a settings folder of its own, so no kept choice carries over between rows.
        QTemporaryDir settings;
        QVERIFY(folder.isValid() && settings.isValid());
        keepLanguage(settings, saved);
        const Run run = runProgram(folder.path(), arguments, settings.path());
        QCOMPARE(run.status, 2);
        QCOMPARE(run.output, QString());
        QCOMPARE(run.errors, errors);
    }

    // Without --lang the language is the one the settings keep; --lang wins over it, for that run
    // only.
    void savedChoiceUnlessAsked_data() {
        // Each row pairs a kept choice with an optional --lang, and gives the help's first line
        // and the replay error expected.
        QTest::addColumn<QByteArray>("saved");
        QTest::addColumn<QStringList>("lang");
        QTest::addColumn<QString>("help");
        QTest::addColumn<QString>("replayError");
        const QString english = QStringLiteral("kvadrilon: missing.ksteps is not available\n");
        const QString slovak = QStringLiteral("kvadrilon: missing.ksteps nie je dostupný\n");
        QTest::newRow("no choice kept is the language as designed")
            << QByteArray() << QStringList{} << englishHelp << english;
        QTest::newRow("Slovak kept is followed")
            << QByteArray("sk") << QStringList{} << slovakHelp << slovak;
        QTest::newRow("English kept is followed")
            << QByteArray("en") << QStringList{} << englishHelp << english;
        // An unknown kept code is no mistake, unlike an unknown --lang: the run falls back to the
        // language as designed.
        QTest::newRow("an unknown choice kept is the language as designed")
            << QByteArray("xx") << QStringList{} << englishHelp << english;
        QTest::newRow("--lang en wins over Slovak kept")
            << QByteArray("sk") << QStringList{"--lang", "en"} << englishHelp << english;
        // The joined form --lang=designed is accepted as well.
        QTest::newRow("--lang designed wins over Slovak kept")
            << QByteArray("sk") << QStringList{"--lang=designed"} << englishHelp << english;
        QTest::newRow("--lang sk wins over English kept")
            << QByteArray("en") << QStringList{"--lang", "sk"} << slovakHelp << slovak;
    }
    void savedChoiceUnlessAsked() {
        QFETCH(QByteArray, saved);
        QFETCH(QStringList, lang);
        QFETCH(QString, help);
        QFETCH(QString, replayError);
        QTemporaryDir folder;
        QTemporaryDir settings;
        QVERIFY(folder.isValid() && settings.isValid());
        keepLanguage(settings, saved);
        const QString conf = settings.filePath(QStringLiteral("Kvadrilon/Kvadrilon.conf"));

        const Run helped = runProgram(folder.path(), lang + QStringList{"--help"}, settings.path());
        QCOMPARE(helped.status, 0);
        QCOMPARE(firstLine(helped.output), help);
        const Run replayed =
            runProgram(folder.path(),
                       lang + QStringList{"--replay", "missing.ksteps", "--picture", "a.png",
                                          examplePath("cube.asc")},
                       settings.path());
        QCOMPARE(replayed.status, 1);
        QCOMPARE(replayed.errors, replayError);
        // --lang is for the run only: the choice kept stays as it was.
        QFile kept(conf);
        // With nothing kept, no file may appear: these runs must not write the settings.
        if (saved.isEmpty()) {
            QVERIFY(!kept.exists());
            return;
        }
        QVERIFY(kept.open(QIODevice::ReadOnly));
        // A kept file must read back byte for byte as keepLanguage wrote it.
        QCOMPARE(kept.readAll(), "[General]\nlanguage=" + saved + "\n");
    }
};

// QTEST_GUILESS_MAIN makes a QCoreApplication before running the slots.
QTEST_GUILESS_MAIN(CommandLineLanguageTest)
#include "CommandLineLanguageTest.moc"
