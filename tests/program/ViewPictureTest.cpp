// The batch's --view: each view written as a PNG the model's black is drawn in and as an SVG,
// the view really the one named (a move along the designed line of sight shows from above only),
// the designed view the picture as written without --view, and a wrong --view a usage error.
#include "program/ProgramRun.h"
#include "support/QtExamplePath.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The usage text expected after each usage error's own first line; the rows of
// aWrongViewIsAUsageError append it, so the whole of standard error is compared in one go.
const QString usage = QStringLiteral(
    "Usage: kvadrilon --replay STEPS [--picture OUT.png|OUT.svg] [--worksheet OUT.pdf] MODEL\n");

// A move along the designed projection's line of sight: the designed picture stays as it was.
const QByteArray unseenMove = "kvadrilon-steps 1\ntranslate 174 160 167\n";

// Gives empty bytes when the file cannot be opened, so a picture that was never written reads as
// empty; callers that compare two files check for emptiness first.
QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True only when the file opens and every byte is written; a short write counts as failure.
bool writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The picture of the cube, after the steps in steps when it names a file, in the view asked.
ProgramRun picture(const QTemporaryDir& folder, const QString& out, const QStringList& view,
                   const QString& steps = {}) {
    QStringList arguments{QStringLiteral("--picture"), out};
    // The steps go in front, so with steps the arguments run --replay STEPS --picture OUT, then
    // the view's arguments, with the model path always last.
    if (!steps.isEmpty())
        arguments = QStringList{QStringLiteral("--replay"), steps} + arguments;
    // The tests read the output back at folder.filePath(out), so a relative name such as view.png
    // has to land inside the folder passed here.
    return runKvadrilon(folder.path(), arguments + view + QStringList{examplePath("cube.asc")});
}

// Counts only exact black (0, 0, 0) after conversion to RGB32, so greys along edges are left out;
// a picture that failed to load has no pixels and counts 0.
int blackPixels(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            count += rgb.pixel(x, y) == qRgb(0, 0, 0);
    return count;
}

} // namespace

class ViewPictureTest : public QObject {
    Q_OBJECT

private slots:
    // One row for each view name the program accepts, named after the view itself.
    void eachViewIsWrittenAsPngAndSvg_data() {
        QTest::addColumn<QString>("view");
        for (const char* name : {"designed", "front", "top", "side"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    // Each view runs twice in one folder, once as PNG and once as SVG; the PNG needs more than 100
    // black pixels, and the SVG is checked only for its opening and closing tags.
    void eachViewIsWrittenAsPngAndSvg() {
        QFETCH(QString, view);
        QTemporaryDir folder;
        const QStringList asked{QStringLiteral("--view"), view};
        const ProgramRun png = picture(folder, QStringLiteral("view.png"), asked);
        // Errors are compared before status, so a failing run shows the program's own message.
        QCOMPARE(png.errors, QByteArray());
        QCOMPARE(png.status, 0);
        QVERIFY(blackPixels(QImage(folder.filePath(QStringLiteral("view.png")))) > 100);
        const ProgramRun svg = picture(folder, QStringLiteral("view.svg"), asked);
        QCOMPARE(svg.errors, QByteArray());
        QCOMPARE(svg.status, 0);
        const QByteArray text = bytesOf(folder.filePath(QStringLiteral("view.svg")));
        QVERIFY(text.contains("<svg"));
        QVERIFY(text.contains("</svg>"));
    }

    // The designed row expects byte-identical PNGs with and without the move; the top row expects
    // them to differ.
    void aMoveAlongTheLineOfSightShowsFromAboveOnly_data() {
        QTest::addColumn<QString>("view");
        QTest::addColumn<bool>("changes");
        QTest::newRow("the designed picture stays byte for byte") << "designed" << false;
        QTest::newRow("the top view shows the move") << "top" << true;
    }
    void aMoveAlongTheLineOfSightShowsFromAboveOnly() {
        QFETCH(QString, view);
        QFETCH(bool, changes);
        QTemporaryDir folder;
        // The steps file sits in the temporary folder and goes away with it.
        const QString steps = folder.filePath(QStringLiteral("move.ksteps"));
        QVERIFY(writeBytes(steps, unseenMove));
        const QStringList asked{QStringLiteral("--view"), view};
        // Both runs use the same view; the first has no steps, and the second replays the move.
        QCOMPARE(picture(folder, QStringLiteral("still.png"), asked).status, 0);
        QCOMPARE(picture(folder, QStringLiteral("moved.png"), asked, steps).status, 0);
        const QByteArray still = bytesOf(folder.filePath(QStringLiteral("still.png")));
        const QByteArray moved = bytesOf(folder.filePath(QStringLiteral("moved.png")));
        // Two missing files would also compare equal, so the still picture has to exist.
        QVERIFY(!still.isEmpty());
        QCOMPARE(moved != still, changes);
    }

    void theDesignedViewIsThePictureWithoutView_data() {
        QTest::addColumn<QString>("out");
        QTest::newRow("png") << "picture.png";
        QTest::newRow("svg") << "picture.svg";
    }
    // Two folders let both runs write the same file name; the designed view must come out
    // identical to a run without --view, for PNG and SVG alike.
    void theDesignedViewIsThePictureWithoutView() {
        QFETCH(QString, out);
        QTemporaryDir plainFolder;
        QTemporaryDir viewFolder;
        QCOMPARE(picture(plainFolder, out, {}).status, 0);
        QCOMPARE(
            picture(viewFolder, out, {QStringLiteral("--view"), QStringLiteral("designed")}).status,
            0);
        const QByteArray plain = bytesOf(plainFolder.filePath(out));
        // Without this check, two failed writes would pass as equal empty arrays.
        QVERIFY(!plain.isEmpty());
        QCOMPARE(bytesOf(viewFolder.filePath(out)), plain);
    }

    void aWrongViewIsAUsageError_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("errors");
        // Each row gives a complete argument list for runKvadrilon, without the picture() helper.
        QTest::newRow("a view of no such name")
            << QStringList{"--picture", "out.png", "--view", "back", examplePath("cube.asc")}
            << "kvadrilon: --view is designed, front, top or side\n" + usage;
        QTest::newRow("a view without --picture")
            << QStringList{"--view", "top", examplePath("cube.asc")}
            << "kvadrilon: give --view with --picture\n" + usage;
        // Putting --view after the model path leaves it as the last argument, with no value after
        // it.
        QTest::newRow("a view without its name")
            << QStringList{"--picture", "out.png", examplePath("cube.asc"), "--view"}
            << "kvadrilon: Missing value after '--view'.\n" + usage;
    }
    // Besides the message, a usage error must exit with status 2 and leave no out.png in the
    // folder.
    void aWrongViewIsAUsageError() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, errors);
        QTemporaryDir folder;
        const ProgramRun run = runKvadrilon(folder.path(), arguments);
        QCOMPARE(QString::fromLocal8Bit(run.errors), errors);
        QCOMPARE(run.status, 2);
        QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("out.png"))));
    }
};

QTEST_GUILESS_MAIN(ViewPictureTest)
#include "ViewPictureTest.moc"
