// The exporters: the PNG holds the picture's pixels, the SVG's lines are the picture's lines
// between the projected positions, the worksheet's text holds the steps and their matrices.
#include "export/PictureFile.h"
#include "export/Worksheet.h"
#include "model/Commands.h"
#include "model/StepText.h"
#include "model/StepsFile.h"
#include "model/Zobraz.h"
#include "platform/Exceptions.h"
#include "support/ExamplePath.h"
#include "support/TraceLines.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <functional>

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
