// The exporters: the PNG holds the picture's pixels, the SVG's lines are the picture's lines
// between the projected positions, the worksheet's text holds the steps and their matrices.
#include "export/PictureFile.h"
#include "export/SaveFile.h"
#include "export/Worksheet.h"
#include "model/Commands.h"
#include "model/StepText.h"
#include "model/StepsFile.h"
#include "model/Zobraz.h"
#include "platform/Exceptions.h"
#include "platform/qt/QtColors.h"
#include "support/ExamplePath.h"
#include "support/TraceLines.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using namespace kv;

namespace {

using Points = ModelHistory::Points;

// The cube loaded, then the steps done through their commands, as the window records them.
struct Session {
    Zobraz model;
    ModelHistory history;

    Session() {
        const std::string path = examplePath("cube.asc");
        const Points before = model.points;
        model.load(path);
        history.record({before}, {model.points}, openStep(path));
    }
    void run(const std::function<Step(Zobraz&)>& command) {
        const Points before = model.points;
        const Step step = command(model);
        history.record({before}, {model.points}, step);
    }
    const Step& lastStep() const { return history.entries()[history.doneCount() - 1].step; }
};

Session sessionOfEveryKind() {
    Session s;
    s.run([](Zobraz& m) { return translateModel(m, 10, 0, -5); });
    s.run([](Zobraz& m) {
        TraceLines trace;
        return scaleModel(m, 2, 0.5f, 1, {-150, 250, 350}, trace);
    });
    s.run([](Zobraz& m) { return rotateModel(m, 30, 0, 0, {-100, 300, 400}); });
    s.run([](Zobraz& m) { return applyMatrixModel(m, {1, 0, 0, 10, 0, 1.5, 0, 0, 0, 0, 1, 0}); });
    s.run([](Zobraz& m) {
        return rotateModelAboutLine(m, {-150, 250, 320}, {-220, 300, 455}, 45);
    });
    return s;
}

// The ends of every line the SVG draws, in picture units: the generator writes each as a
// polyline of two points in the picture's own coordinates, with six significant digits.
QList<QLineF> svgLines(const QByteArray& svg) {
    QList<QLineF> lines;
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement ||
            xml.name() != QLatin1String("polyline"))
            continue;
        const QStringList ends = xml.attributes().value("points").toString().split(
            QRegularExpression(QStringLiteral("[ ,]")), Qt::SkipEmptyParts);
        if (ends.size() == 4)
            lines << QLineF(ends[0].toDouble(), ends[1].toDouble(), ends[2].toDouble(),
                            ends[3].toDouble());
    }
    return lines;
}

// A length of the SVG's root in CSS pixels, 96 to the inch, as a browser sizes it: given in
// millimetres, as the generator writes it, or in pixels.
double cssPixels(QStringView length) {
    if (length.endsWith(QLatin1String("mm")))
        return length.chopped(2).toDouble() / 25.4 * 96;
    return length.endsWith(QLatin1String("px")) ? length.chopped(2).toDouble() : length.toDouble();
}

QSizeF svgSize(const QByteArray& svg) {
    QXmlStreamReader xml(svg);
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("svg"))
            return {cssPixels(xml.attributes().value("width")),
                    cssPixels(xml.attributes().value("height"))};
    return {};
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The message of the EWriteError that save raises, or none when it raises none.
QString writeError(const std::function<void()>& save) {
    try {
        save();
    } catch (const EWriteError& error) {
        return QString::fromUtf8(error.what());
    }
    return {};
}

// The names in folder, as the file system holds them.
QList<QByteArray> entryNames(const QString& folder) {
    QList<QByteArray> names;
    DIR* entries = opendir(QFile::encodeName(folder).constData());
    while (const dirent* entry = entries ? readdir(entries) : nullptr)
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names << QByteArray(entry->d_name);
    if (entries)
        closedir(entries);
    return names;
}

// The kind of file at path (S_IFREG, S_IFIFO...), the link itself not followed through.
mode_t fileKind(const QString& path) {
    struct stat file {};
    return lstat(QFile::encodeName(path).constData(), &file) == 0 ? file.st_mode & S_IFMT : 0;
}

} // namespace

class ExportTest : public QObject {
    Q_OBJECT

private slots:
    void pngHoldsThePicturesPixels() {
        Session s = sessionOfEveryKind();
        const QImage picture = pictureImage(s.model, redLineOf(s.lastStep()));
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("picture.png"));
        savePng(path, picture);
        const QImage read(path);
        QCOMPARE(read.size(), QSize(615, 495));
        QCOMPARE(read.convertToFormat(QImage::Format_RGB32), picture);
    }

    // Drawn offscreen as the window draws it: the white frame, the tooltip fill inside, the
    // model over it.
    void pngBackgroundIsTheWindows() {
        Session s;
        const QImage picture = pictureImage(s.model, std::nullopt);
        const QRgb white = qRgb(255, 255, 255);
        QCOMPARE(picture.pixel(0, 0), white);
        QCOMPARE(picture.pixel(614, 494), white);
        QCOMPARE(picture.pixel(1, 1), rgbOf(clInfoBk));
        QCOMPARE(picture.pixel(613, 493), rgbOf(clInfoBk));
        // A cube's corner, (0, 0, 0) in the file, lands on (337, 270) in black.
        QCOMPARE(picture.pixel(337, 270), qRgb(0, 0, 0));
    }

    void svgLinesAreTheProjectedSegments() {
        Session s = sessionOfEveryKind();
        const std::vector<PictureLine> lines = pictureLines(s.model, redLineOf(s.lastStep()));
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("picture.svg"));
        saveSvg(path, lines);
        const QByteArray svg = fileBytes(path);
        QVERIFY(svg.contains("viewBox=\"0 0 615 495\""));
        // Shown at its own size, one unit of the picture is one pixel, as on the screen.
        QCOMPARE(svgSize(svg), QSizeF(615, 495));
        const QList<QLineF> read = svgLines(svg);
        QCOMPARE(read.size(), static_cast<qsizetype>(lines.size()));
        for (qsizetype i = 0; i < read.size(); ++i) {
            const PictureLine& line = lines[static_cast<std::size_t>(i)];
            const QLineF expected(line.from.u, line.from.v, line.to.u, line.to.v);
            QVERIFY2((read[i].p1() - expected.p1()).manhattanLength() < 2e-3 &&
                         (read[i].p2() - expected.p2()).manhattanLength() < 2e-3,
                     qPrintable(QStringLiteral("line %1").arg(i)));
        }
        // The red line beneath the model, the model in black, in the colours of the picture.
        QVERIFY(svg.contains("stroke=\"#ff0000\""));
        QVERIFY(svg.contains("stroke=\"#000000\""));
    }

    void worksheetTextHoldsTheStepsAndMatrices() {
        Session s = sessionOfEveryKind();
        const std::vector<PictureLine> lines = pictureLines(s.model, redLineOf(s.lastStep()));
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("worksheet.pdf"));
        saveWorksheet(path, s.history.entries(), s.history.doneCount(), lines, QDate(2026, 12, 17));
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
        QVERIFY(pdftotext.waitForFinished(20000));
        const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
        QVERIFY2(text.contains(QStringLiteral("cube.asc")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("2026-12-17")));
        for (std::size_t i = 1; i < s.history.doneCount(); ++i) {
            const Step& step = s.history.entries()[i].step;
            QVERIFY2(text.contains(QString::fromStdString(stepName(step))),
                     qPrintable(QString::fromStdString(stepName(step))));
            // Every entry of the step's matrix, as shown for reading.
            const Eigen::Matrix4d m = stepMatrix(step);
            for (int row = 0; row < 3; ++row)
                for (int column = 0; column < 4; ++column)
                    QVERIFY(text.contains(QString::fromStdString(readableEntry(m, row, column))));
        }
        QVERIFY(text.contains(QStringLiteral("Composite")));
        QVERIFY(text.contains(QStringLiteral("M5 · M4 · M3 · M2 · M1")));
        QVERIFY(text.contains(QStringLiteral("T(c) · S(sx, sy, sz) · T(−c)")));
        // The coordinates after the last step.
        QVERIFY(text.contains(QString::fromStdString(readableText(s.model.points[23].z))));
    }

    // Tables that run over a page break leave nothing in the margins of either page.
    void worksheetPagesLeaveTheirMarginsBlank() {
        const Session kinds = sessionOfEveryKind();
        Session s;
        for (int round = 0; round < 3; ++round)
            for (std::size_t i = 1; i < kinds.history.doneCount(); ++i)
                s.run([&](Zobraz& m) {
                    TraceLines trace;
                    return replayStep(m, kinds.history.entries()[i].step, trace);
                });
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("worksheet.pdf"));
        saveWorksheet(path, s.history.entries(), s.history.doneCount(),
                      pictureLines(s.model, std::nullopt), QDate(2026, 12, 17));
        // At 40 dots per inch the 15 mm margins are 23 pixels; the bands looked at stop short.
        QProcess pdftoppm;
        pdftoppm.start(QStringLiteral("pdftoppm"),
                       {QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-gray"), path,
                        folder.filePath(QStringLiteral("page"))});
        QVERIFY(pdftoppm.waitForFinished(20000));
        const QStringList pages = QDir(folder.path()).entryList({QStringLiteral("page*.pgm")});
        QVERIFY2(pages.size() > 3, qPrintable(pages.join(' ')));
        constexpr int band = 20;
        for (const QString& name : pages) {
            const QImage page(folder.filePath(name));
            for (int y = 0; y < page.height(); ++y) {
                if (y == band)
                    y = page.height() - band;
                for (int x = 0; x < page.width(); ++x)
                    QVERIFY2(qGray(page.pixel(x, y)) > 250,
                             qPrintable(QStringLiteral("%1 at (%2, %3)").arg(name).arg(x).arg(y)));
            }
        }
    }

    void savingOverAFileReplacesItWhole() {
        Session s;
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("picture.png"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(100000, 'x'));
        old.close();
        savePng(path, pictureImage(s.model, std::nullopt));
        QCOMPARE(QImage(path).size(), QSize(615, 495));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"picture.png"});
    }

    // A save replaces a file, never a folder, a device or a pipe; the target stays what it was
    // and nothing reaches it.
    void targetsThatAreNoRegularFileAreRefused_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("throughALink");
        QTest::newRow("a named pipe") << "pipe.png" << false;
        QTest::newRow("a folder") << "folder.png" << false;
        QTest::newRow("a symbolic link to a named pipe") << "pipe.png" << true;
    }
    void targetsThatAreNoRegularFileAreRefused() {
        QFETCH(QString, name);
        QFETCH(bool, throughALink);
        QTemporaryDir folder;
        const QString target = folder.filePath(name);
        const QByteArray encoded = QFile::encodeName(target);
        QVERIFY(name.startsWith("pipe") ? mkfifo(encoded.constData(), 0600) == 0
                                        : QDir().mkdir(target));
        // Held open for reading, so that a writer opening the pipe does not wait.
        const int reader =
            name.startsWith("pipe") ? open(encoded.constData(), O_RDONLY | O_NONBLOCK) : -1;
        const mode_t kind = fileKind(target);
        QString path = target;
        if (throughALink) {
            path = folder.filePath(QStringLiteral("link.png"));
            QCOMPARE(symlink(encoded.constData(), QFile::encodeName(path).constData()), 0);
        }
        Session s;
        const QString message =
            writeError([&] { savePng(path, pictureImage(s.model, std::nullopt)); });
        QCOMPARE(message, path + " cannot be written: it is not a regular file");
        QCOMPARE(fileKind(target), kind);
        if (reader >= 0) {
            char byte;
            QCOMPARE(read(reader, &byte, 1), ssize_t(0));
            close(reader);
        }
    }

    // The window and the command line refuse to save over a file they read, by any name.
    void outputsOverAnInputAreRefused_data() {
        QTest::addColumn<QString>("output");
        QTest::addColumn<QStringList>("inputs");
        // The input named in the message, or empty where the save may go ahead.
        QTest::addColumn<QString>("refusedAs");
        QTest::newRow("the same name")
            << "model.asc" << QStringList{"steps", "model.asc"} << "model.asc";
        QTest::newRow("another path to the same file")
            << "sub/../model.asc" << QStringList{"model.asc"} << "model.asc";
        QTest::newRow("a hard link") << "hard.pdf" << QStringList{"model.asc"} << "model.asc";
        QTest::newRow("a symbolic link") << "link.pdf" << QStringList{"model.asc"} << "model.asc";
        QTest::newRow("another file goes ahead") << "steps" << QStringList{"model.asc"} << "";
        QTest::newRow("a new file goes ahead") << "new.pdf" << QStringList{"model.asc"} << "";
        QTest::newRow("an input that is not there is no file")
            << "steps" << QStringList{"gone.asc"} << "";
    }
    void outputsOverAnInputAreRefused() {
        QFETCH(QString, output);
        QFETCH(QStringList, inputs);
        QFETCH(QString, refusedAs);
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir("sub"));
        for (const char* name : {"model.asc", "steps"}) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(name);
        }
        const QByteArray model = QFile::encodeName(folder.filePath("model.asc"));
        QCOMPARE(
            link(model.constData(), QFile::encodeName(folder.filePath("hard.pdf")).constData()), 0);
        QCOMPARE(symlink("model.asc", QFile::encodeName(folder.filePath("link.pdf")).constData()),
                 0);
        std::vector<FilePath> read;
        for (const QString& input : inputs)
            read.emplace_back(folder.filePath(input));
        const QString message =
            writeError([&] { refuseOutputOverInput(folder.filePath(output), read); });
        QCOMPARE(message, refusedAs.isEmpty() ? QString()
                                              : folder.filePath(output) +
                                                    " cannot be written: it is the input file " +
                                                    folder.filePath(refusedAs));
        QCOMPARE(fileBytes(folder.filePath("model.asc")), QByteArray("model.asc"));
    }

    // A name that is not UTF-8 is written as its bytes, as the command line gives it.
    void aNameThatIsNotUtf8IsWrittenAsItsBytes() {
        Session s;
        QTemporaryDir folder;
        const QByteArray name("obr\xe1zok.png");
        savePng(FilePath::fromBytes(QFile::encodeName(folder.path()) + '/' + name),
                pictureImage(s.model, std::nullopt));
        QCOMPARE(entryNames(folder.path()), QList<QByteArray>{name});
    }

    // A save over a file keeps the file's permissions; a new file gets those of the umask.
    void savingKeepsTheEarlierFilesPermissions() {
        Session s;
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("picture.png"));
        savePng(path, pictureImage(s.model, std::nullopt));
        const mode_t mask = umask(0);
        umask(mask);
        struct stat made {};
        QCOMPARE(stat(QFile::encodeName(path).constData(), &made), 0);
        QCOMPARE(made.st_mode & 0777, 0666 & ~mask);
        QCOMPARE(chmod(QFile::encodeName(path).constData(), 0640), 0);
        saveSvg(path, pictureLines(s.model, std::nullopt));
        QCOMPARE(stat(QFile::encodeName(path).constData(), &made), 0);
        QCOMPARE(made.st_mode & 0777, mode_t(0640));
    }

    void aFolderThatIsGoneIsNamedInTheMessage() {
        Session s;
        const QString path = QStringLiteral("/nonexistent-kvadrilon-folder/picture.svg");
        try {
            saveSvg(path, pictureLines(s.model, std::nullopt));
            QFAIL("the save did not fail");
        } catch (const EWriteError& error) {
            QVERIFY2(QString::fromUtf8(error.what()).startsWith(path + " cannot be written: "),
                     error.what());
        }
    }
};

QTEST_MAIN(ExportTest)
#include "ExportTest.moc"
