// The picture on a screen scaled by QT_SCALE_FACTOR (ctest runs it at several scales): a line of
// the model has one thickness along its whole length, the screen's pixels per picture pixel
// rounded to whole pixels.
#include "window/FormFixture.h"
#include "window/WindowTestMain.h"

#include <QImage>
#include <QList>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <utility>

using namespace kv;

namespace {

// The model's twelve segments, all the same: one line.
QByteArray oneLine(const char* segment) {
    QByteArray model;
    for (int n = 0; n < 12; ++n)
        model += QByteArray(segment) + '\n';
    return model;
}

// The lengths of the runs of black pixels across a line: down each column for a line that runs
// more across than down, along each row otherwise.
QList<int> blackRunsAcross(const QImage& picture, bool mostlyAcross) {
    const QRgb black = qRgb(0, 0, 0);
    const int lines = mostlyAcross ? picture.width() : picture.height();
    const int length = mostlyAcross ? picture.height() : picture.width();
    QList<int> runs;
    for (int line = 0; line < lines; ++line) {
        int run = 0;
        for (int i = 0; i <= length; ++i) {
            const bool isBlack = i < length && (mostlyAcross ? picture.pixel(line, i)
                                                             : picture.pixel(i, line)) == black;
            if (isBlack)
                ++run;
            else if (run > 0)
                runs.append(std::exchange(run, 0));
        }
    }
    return runs;
}

} // namespace

class ScaledPictureTest : public QObject {
    Q_OBJECT

private slots:
    void eachLineHasOneThickness_data() {
        QTest::addColumn<QByteArray>("segment");
        QTest::addColumn<bool>("mostlyAcross");
        QTest::newRow("a line along X, up to the left") << QByteArray("0 0 0 5 0 0") << true;
        QTest::newRow("a line along Y, up to the right") << QByteArray("0 0 0 0 5 0") << true;
        QTest::newRow("a line along Z, straight down") << QByteArray("0 0 0 0 0 4") << false;
        QTest::newRow("a steep line") << QByteArray("0 0 0 1 0 4") << false;
    }
    void eachLineHasOneThickness() {
        QFETCH(QByteArray, segment);
        QFETCH(bool, mostlyAcross);
        TemporaryFolder folder;
        FormFixture fixture;
        fixture.openFile(writeFile(folder, QStringLiteral("line.asc"), oneLine(segment)));
        const QImage picture = fixture.picture();
        const qreal scale = fixture.form().devicePixelRatioF();
        const int thickness = std::max(1, static_cast<int>(std::lround(scale)));
        const QList<int> runs = blackRunsAcross(picture, mostlyAcross);
        QVERIFY(runs.size() > 50);
        for (const int run : runs)
            QVERIFY2(run == thickness,
                     qPrintable(QStringLiteral("at %1x %2 of the %3 runs of black pixels across "
                                               "the line are %4 pixels, not %5")
                                    .arg(scale)
                                    .arg(runs.count(run))
                                    .arg(runs.size())
                                    .arg(run)
                                    .arg(thickness)));
    }
};

KVADRILON_WINDOW_TEST_MAIN(ScaledPictureTest)
#include "ScaledPictureTest.moc"
