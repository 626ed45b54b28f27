// The typeset documents read back page by page: the worksheet's breaks keep headings with what
// follows and repeat the table's heading row, every page names its file, date and number, the
// paper follows the locale, the same inputs give the same bytes, and the question sheet and the
// answer key hold every task and every entry of the key's matrices.
#include "export/TaskDocuments.h"
#include "export/Worksheet.h"
#include "model/Commands.h"
#include "model/StepText.h"
#include "model/StepsFile.h"
#include "model/Zobraz.h"
#include "platform/Conversions.h"
#include "platform/Lines.h"
#include "support/ExamplePath.h"
#include "support/ProcessOutput.h"
#include "task/Task.h"
#include "task/TaskFile.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <functional>

using namespace kv;

namespace {

using Points = ModelHistory::Points;

const QDate day(2026, 12, 17);

// The cube loaded, then steps done through their commands, as the window records them.
struct Session {
    Zobraz model;
    ModelHistory history{100000};

    Session() {
        const std::string path = examplePath("cube.asc");
        const Points before = model.points;
        model.load(path);
        history.record({before}, {model.points}, openStep(path));
    }
    void run(const Step& step) {
        const Points before = model.points;
        NoTrace trace;
        const Step done = replayStep(model, step, trace);
        history.record({before}, {model.points}, done, ModelHistory::Unchanged::Kept);
    }
};

// count steps, each kind in turn.
Session sessionOf(int count) {
    const std::vector<Step> kinds{translateStep(10, 0, -5), scaleStep(2, 0.5f, 1, {-150, 250, 350}),
                                  rotateStep(30, 0, 0, {-100, 300, 400}),
                                  matrixStep({1, 0, 0, 10, 0, 1.5, 0, 0, 0, 0, 1, 0}),
                                  rotateLineStep(45, {{-150, 250, 320}, {-220, 300, 455}})};
    Session s;
    for (int i = 0; i < count; ++i)
        s.run(kinds[static_cast<std::size_t>(i) % kinds.size()]);
    return s;
}

QString worksheetOf(const QTemporaryDir& folder, int steps, const QString& name = "sheet.pdf") {
    Session s = sessionOf(steps);
    const QString path = folder.filePath(name);
    saveWorksheet(path, s.history.entries(), s.history.doneCount(),
                  pictureLines(s.model, std::nullopt), day);
    return path;
}

std::vector<Task> exampleTasks() {
    std::vector<Task> tasks;
    for (const char* name : {"cube-turn.ktask", "prism-matrix.ktask", "pyramid-point.ktask"})
        tasks.push_back(readTaskFile(examplePath(name)));
    return tasks;
}

int pageCount(const QString& pdf) {
    static const QRegularExpression pages(QStringLiteral("Pages:\\s+(\\d+)"));
    return pages.match(outputOf(QStringLiteral("pdfinfo"), {pdf})).captured(1).toInt();
}

// The lines of one page as laid out, runs of blanks made one, blank lines left out.
QStringList pageLines(const QString& pdf, int page) {
    const QString number = QString::number(page);
    QStringList lines;
    for (const QString& line : outputOf(QStringLiteral("pdftotext"),
                                        {QStringLiteral("-layout"), QStringLiteral("-f"), number,
                                         QStringLiteral("-l"), number, pdf, QStringLiteral("-")})
                                   .split(QLatin1Char('\n')))
        if (!line.simplified().isEmpty())
            lines << line.simplified();
    return lines;
}

QString wholeText(const QString& pdf) {
    return outputOf(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
}

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QString coordinateHeading = QStringLiteral("Point x y z x′ y′ z′");

// A step's heading, a section's heading or a caption: each belongs with what follows it.
bool isHeading(const QString& line) {
    static const QRegularExpression heading(QStringLiteral(
        "^(\\d+\\. \\S.*|Steps|Composite|Coordinates before the first and after the last step|"
        "The same rotation about the line's direction:|Point x y z x′ y′ z′)$"));
    return heading.match(line).hasMatch();
}

// A row of the coordinates table: the point's number and six numbers.
bool isCoordinateRow(const QString& line) {
    static const QRegularExpression row(QStringLiteral("^\\d+( -?\\d+(\\.\\d+)?){6}$"));
    return row.match(line).hasMatch();
}

// Sets a variable of the environment for the life of the object.
class Variable {
public:
    Variable(const char* name, const QByteArray& value) : name(name), old(qgetenv(name)) {
        had = qEnvironmentVariableIsSet(name);
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~Variable() {
        if (had)
            qputenv(name, old);
        else
            qunsetenv(name);
    }

private:
    const char* name;
    QByteArray old;
    bool had = false;
};

// Sets the decimal separator for the life of the object.
class Separator {
public:
    explicit Separator(const std::string& mark) : old(decimalSeparator()) {
        setDecimalSeparator(mark);
    }
    ~Separator() { setDecimalSeparator(old); }

private:
    std::string old;
};

using Save = std::function<QString(const QTemporaryDir&, const QString&)>;

QString keyOf(const QTemporaryDir& folder, const QString& name) {
    const QString path = folder.filePath(name);
    const std::vector<Task> tasks = exampleTasks();
    saveAnswerKey(path, tasks, QStringLiteral("tasks.asc"), day);
    return path;
}

QString questionsOf(const QTemporaryDir& folder, const QString& name) {
    const QString path = folder.filePath(name);
    const std::vector<Task> tasks = exampleTasks();
    saveQuestionSheet(path, tasks, QStringLiteral("tasks.asc"), day);
    return path;
}

// The entries a step of the key shows: its matrix and its factors'.
QStringList stepEntries(const Step& step) {
    std::vector<Eigen::Matrix4d> matrices{stepMatrix(step)};
    for (const Factor& factor : stepFactors(step))
        matrices.push_back(factor.matrix);
    for (const Factor& factor : axisAngleFactors(step))
        matrices.push_back(factor.matrix);
    QStringList entries;
    for (const Eigen::Matrix4d& m : matrices)
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 4; ++column)
                entries << QString::fromStdString(readableEntry(m, row, column));
    return entries;
}

} // namespace

Q_DECLARE_METATYPE(Save)

class DocumentsTest : public QObject {
    Q_OBJECT

private slots:
    // Each page names the model's file and the date at its head and its number at its foot.
    void everyWorksheetPageCarriesItsFileDateAndNumber_data() {
        QTest::addColumn<int>("steps");
        QTest::newRow("five steps") << 5;
        QTest::newRow("forty steps") << 40;
    }
    void everyWorksheetPageCarriesItsFileDateAndNumber() {
        QFETCH(int, steps);
        QTemporaryDir folder;
        const QString pdf = worksheetOf(folder, steps);
        const int pages = pageCount(pdf);
        QVERIFY(pages > 1);
        for (int page = 1; page <= pages; ++page) {
            const QStringList lines = pageLines(pdf, page);
            QVERIFY2(!lines.isEmpty(), qPrintable(QString::number(page)));
            QCOMPARE(lines.first(), QStringLiteral("cube.asc 2026-12-17"));
            QCOMPARE(lines.last(), QStringLiteral("Page %1 of %2").arg(page).arg(pages));
        }
    }

    // Across the step counts the breaks fall everywhere: before a step, inside its matrices,
    // inside the coordinates table. No heading is a page's last line, and every page that holds
    // rows of the coordinates table holds its heading row above them.
    void worksheetBreaksKeepHeadingsWithWhatFollows() {
        QTemporaryDir folder;
        bool tableSplit = false;
        for (int steps = 1; steps <= 14; ++steps) {
            const QString pdf = worksheetOf(folder, steps);
            const int pages = pageCount(pdf);
            int pagesWithRows = 0;
            for (int page = 1; page <= pages; ++page) {
                QStringList lines = pageLines(pdf, page);
                // The page's head and foot.
                lines = lines.mid(1, lines.size() - 2);
                const QString where = QStringLiteral("%1 steps, page %2").arg(steps).arg(page);
                QVERIFY2(!lines.isEmpty(), qPrintable(where));
                QVERIFY2(!isHeading(lines.last()), qPrintable(where + ": " + lines.last()));
                const auto firstRow = std::find_if(lines.begin(), lines.end(), isCoordinateRow);
                if (firstRow == lines.end())
                    continue;
                ++pagesWithRows;
                QVERIFY2(firstRow != lines.begin() && *(firstRow - 1) == coordinateHeading,
                         qPrintable(where));
            }
            QVERIFY(pagesWithRows > 0);
            tableSplit = tableSplit || pagesWithRows > 1;
        }
        QVERIFY2(tableSplit, "no step count splits the coordinates table");
    }

    // Letter where the locale's country uses it, A4 elsewhere; LC_ALL before LC_PAPER before
    // LANG, as the C library reads them.
    void paperFollowsTheLocale_data() {
        QTest::addColumn<QByteArray>("all");
        QTest::addColumn<QByteArray>("paper");
        QTest::addColumn<QByteArray>("lang");
        QTest::addColumn<QString>("size");
        const QString letter = QStringLiteral("612 x 792 pts (letter)");
        const QString a4 = QStringLiteral("595 x 842 pts (A4)");
        const QByteArray unset;
        QTest::newRow("the United States use Letter")
            << QByteArray("en_US.UTF-8") << unset << unset << letter;
        QTest::newRow("Canada uses Letter in French too")
            << QByteArray("fr_CA.UTF-8") << unset << unset << letter;
        QTest::newRow("Slovakia uses A4") << QByteArray("sk_SK.UTF-8") << unset << unset << a4;
        QTest::newRow("the C locale has A4") << QByteArray("C.UTF-8") << unset << unset << a4;
        QTest::newRow("LC_PAPER names the paper when LC_ALL is unset")
            << unset << QByteArray("en_US.UTF-8") << QByteArray("de_DE.UTF-8") << letter;
        QTest::newRow("LANG names it when nothing else does")
            << unset << unset << QByteArray("en_CA.UTF-8") << letter;
        QTest::newRow("LC_ALL wins over LC_PAPER")
            << QByteArray("de_DE.UTF-8") << QByteArray("en_US.UTF-8") << unset << a4;
    }
    void paperFollowsTheLocale() {
        QFETCH(QByteArray, all);
        QFETCH(QByteArray, paper);
        QFETCH(QByteArray, lang);
        QFETCH(QString, size);
        const Variable lcAll("LC_ALL", all);
        const Variable lcPaper("LC_PAPER", paper);
        const Variable language("LANG", lang);
        QTemporaryDir folder;
        for (const QString& pdf : {worksheetOf(folder, 1), keyOf(folder, "key.pdf")}) {
            const QString info = outputOf(QStringLiteral("pdfinfo"), {pdf});
            QVERIFY2(info.contains(QStringLiteral("Page size:       ") + size), qPrintable(info));
        }
    }

    // The same inputs and date give the same bytes, however much later they are written.
    void sameInputsGiveTheSameBytes_data() {
        QTest::addColumn<Save>("save");
        QTest::newRow("the worksheet")
            << Save([](const QTemporaryDir& folder, const QString& name) {
                   return worksheetOf(folder, 3, name);
               });
        QTest::newRow("the question sheet") << Save(questionsOf);
        QTest::newRow("the answer key") << Save(keyOf);
    }
    void sameInputsGiveTheSameBytes() {
        QFETCH(Save, save);
        QTemporaryDir folder;
        const QByteArray first = bytesOf(save(folder, "first.pdf"));
        // Past the next second of the clock a writer might stamp.
        QThread::msleep(1100);
        const QByteArray second = bytesOf(save(folder, "second.pdf"));
        QVERIFY(!first.isEmpty());
        QVERIFY(first == second);
    }

    // The sheet and the key name every task by its number and title, each on every page its
    // file's name and the date.
    void sheetAndKeyHoldEveryTask_data() {
        QTest::addColumn<Save>("save");
        QTest::newRow("the question sheet") << Save(questionsOf);
        QTest::newRow("the answer key") << Save(keyOf);
    }
    void sheetAndKeyHoldEveryTask() {
        QFETCH(Save, save);
        QTemporaryDir folder;
        const QString pdf = save(folder, "out.pdf");
        const QString text = wholeText(pdf).simplified();
        const std::vector<Task> tasks = exampleTasks();
        for (std::size_t i = 0; i < tasks.size(); ++i) {
            const QString heading = QString::fromStdString(tasks[i].title);
            QVERIFY2(text.contains(heading), qPrintable(heading));
        }
        const int pages = pageCount(pdf);
        for (int page = 1; page <= pages; ++page) {
            const QStringList lines = pageLines(pdf, page);
            QCOMPARE(lines.first(), QStringLiteral("tasks.asc 2026-12-17"));
            QCOMPARE(lines.last(), QStringLiteral("Page %1 of %2").arg(page).arg(pages));
        }
    }

    // The sheet asks each goal its own way: a line for the name, the steps of a matrix task in
    // words (its prompt's), and the blanks of a point task.
    void sheetAsksEachGoalItsWay() {
        QTemporaryDir folder;
        const QString text = wholeText(questionsOf(folder, "sheet.pdf")).simplified();
        QVERIFY2(text.contains(QStringLiteral("Name: ____")), qPrintable(text));
        const Task matrixTask = exampleTasks()[1];
        for (const std::string& line : matrixTask.prompt)
            QVERIFY2(text.contains(QString::fromStdString(line)), line.c_str());
        QVERIFY(text.contains(QStringLiteral("Point 13 after the steps:")));
        QVERIFY(text.contains(QStringLiteral("x = ____")));
        // Nothing of an answer on the sheet.
        QVERIFY(!text.contains(QStringLiteral("Composite")));
    }

    // A question is never split between pages: each page after the first starts with a task's
    // title, and each task's title is on the page that asks it whole.
    void eachQuestionStaysOnItsPage() {
        QTemporaryDir folder;
        std::vector<Task> tasks;
        for (int i = 0; i < 12; ++i) {
            Task task = exampleTasks()[static_cast<std::size_t>(i % 3)];
            task.title = "Question " + std::to_string(i + 1);
            tasks.push_back(task);
        }
        const QString pdf = folder.filePath(QStringLiteral("sheet.pdf"));
        saveQuestionSheet(pdf, tasks, QStringLiteral("tasks.asc"), day);
        const int pages = pageCount(pdf);
        QVERIFY(pages > 2);
        for (int page = 2; page <= pages; ++page) {
            const QStringList lines = pageLines(pdf, page);
            QVERIFY2(lines.size() > 1 && lines[1].startsWith(QStringLiteral("Question ")),
                     qPrintable(lines.join(QLatin1Char('\n'))));
        }
    }

    // Every entry of every matrix of the key as the Steps window shows it, in the user's decimal
    // separator, and the answer of each goal.
    void keyHoldsEveryEntryAsTheStepsWindowShowsIt_data() {
        QTest::addColumn<QString>("separator");
        QTest::newRow("a decimal point") << ".";
        QTest::newRow("a decimal comma") << ",";
    }
    void keyHoldsEveryEntryAsTheStepsWindowShowsIt() {
        QFETCH(QString, separator);
        const Separator mark(separator.toStdString());
        QTemporaryDir folder;
        const QString text = wholeText(keyOf(folder, "key.pdf"));
        const QStringList words = text.split(QRegularExpression(QStringLiteral("\\s+")));
        for (const Task& task : exampleTasks()) {
            Zobraz model = startModel(task);
            NoTrace trace;
            QStringList entries;
            for (const FileStep& step : task.steps) {
                const Step done = replayStep(model, step.step, trace);
                QVERIFY2(text.contains(QString::fromStdString(stepName(done))),
                         qPrintable(QString::fromStdString(stepName(done))));
                entries << stepEntries(done);
            }
            const Eigen::Matrix4d composite = taskMatrix(task);
            for (int row = 0; row < 4; ++row)
                for (int column = 0; column < 4; ++column)
                    entries << QString::fromStdString(readableEntry(composite, row, column));
            // Where the steps carry the points, exact: the product in double precision.
            const Points start = startPoints(task);
            std::vector<Eigen::Vector3d> targets;
            for (int i = 0; i < Zobraz::POINTS_PER_MODEL; ++i)
                targets.push_back(applied(composite, start[i]));
            if (task.goal == TaskGoal::Pose)
                for (const Eigen::Vector3d& p : targets)
                    for (double value : {p.x(), p.y(), p.z()})
                        entries << QString::fromStdString(readableText(value));
            for (const QString& entry : entries)
                QVERIFY2(words.contains(entry),
                         qPrintable(QString::fromStdString(task.title) + ": " + entry));
            if (task.goal == TaskGoal::Point) {
                const Eigen::Vector3d& p = targets[static_cast<std::size_t>(task.point - 1)];
                const QString point = QStringLiteral("(%1)").arg(
                    QStringList{QString::fromStdString(readableText(p.x())),
                                QString::fromStdString(readableText(p.y())),
                                QString::fromStdString(readableText(p.z()))}
                        .join(QString::fromStdString(listSeparator())));
                QVERIFY2(text.contains(point), qPrintable(point));
            }
        }
        if (separator == QStringLiteral(","))
            QVERIFY(!text.contains(QRegularExpression(QStringLiteral("\\d\\.\\d"))));
    }

    // The key's answer to a point task whose end lies near the origin after a turn about an
    // oblique line: every digit that of the exact product, which single-precision points miss in
    // the fifth decimal.
    void keyDigitsAreThoseOfTheExactProduct() {
        Task task = exampleTasks()[2];
        const Step turn = rotateLineStep(45, {{-150, 250, 320}, {-220, 300, 455}});
        const Eigen::Vector3d turned = applied(stepMatrix(turn), startPoints(task)[task.point - 1]);
        const Step back = translateStep(-static_cast<int>(std::round(turned.x())),
                                        -static_cast<int>(std::round(turned.y())),
                                        -static_cast<int>(std::round(turned.z())));
        task.steps = {{0, turn}, {0, back}};
        const Eigen::Vector3d end = applied(taskMatrix(task), startPoints(task)[task.point - 1]);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("key.pdf"));
        saveAnswerKey(path, std::vector{task}, QStringLiteral("tasks.asc"), day);
        const QString point =
            QStringLiteral("(%1)").arg(QStringList{QString::fromStdString(readableText(end.x())),
                                                   QString::fromStdString(readableText(end.y())),
                                                   QString::fromStdString(readableText(end.z()))}
                                           .join(QString::fromStdString(listSeparator())));
        const QString text = wholeText(path);
        QVERIFY2(text.contains(point), qPrintable(point + QLatin1Char('\n') + text));
    }

    // Questions of each goal go two to a page where they fit whole: a matrix's or a point's room
    // for the answer beside its start.
    void questionsGoTwoToAPage() {
        QTemporaryDir folder;
        std::vector<Task> tasks;
        for (int i = 0; i < 12; ++i)
            tasks.push_back(exampleTasks()[static_cast<std::size_t>(i % 3)]);
        const QString pdf = folder.filePath(QStringLiteral("sheet.pdf"));
        saveQuestionSheet(pdf, tasks, QStringLiteral("tasks.asc"), day);
        QVERIFY2(pageCount(pdf) <= 7, qPrintable(QString::number(pageCount(pdf))));
    }

    // A product of factors wraps between factors, never inside one: each line of it closes every
    // bracket it opens.
    void keyWrapsProductsBetweenFactors() {
        Task task = exampleTasks()[2];
        task.steps = {{0, rotateLineStep(45, {{-150, 250, 320}, {-221, 301, 457}})}};
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("key.pdf"));
        saveAnswerKey(path, std::vector{task}, QStringLiteral("tasks.asc"), day);
        int products = 0;
        for (int page = 1; page <= pageCount(path); ++page)
            for (const QString& line : pageLines(path, page))
                if (line.contains(QStringLiteral(" · "))) {
                    ++products;
                    QVERIFY2(line.count(QLatin1Char('(')) == line.count(QLatin1Char(')')),
                             qPrintable(line));
                }
        QVERIFY(products > 0);
    }
};

QTEST_MAIN(DocumentsTest)
#include "DocumentsTest.moc"
