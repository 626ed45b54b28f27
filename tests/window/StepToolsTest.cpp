// The Steps window's tools through the real windows: a step played as motion leaves the model,
// the history and the fields as they were and ends on the current picture; Compare Order shows
// the other order in grey; the saves write files that read back; saved steps replay.
#include "export/PictureFile.h"
#include "model/StepsFile.h"
#include "platform/qt/QtColors.h"
#include "platform/qt/TImage.h"
#include "window/FormFixture.h"
#include "window/StepsWindowParts.h"
#include "window/WindowTestMain.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QProcess>
#include <QPushButton>
#include <QSlider>
#include <QTest>

namespace {

QStringList listRows() {
    const QAbstractItemModel* list = part<QListView>("stepList")->model();
    QStringList rows;
    for (int i = 0; i < list->rowCount(); ++i)
        rows << list->index(i, 0).data().toString();
    return rows;
}

QStringList fieldTexts(const FormFixture& fixture) {
    QStringList texts;
    for (const QLineEdit* field : fixture.form().findChildren<QLineEdit*>())
        texts << field->text();
    return texts;
}

bool hasColour(const QImage& image, TColor color) {
    const QRgb rgb = rgbOf(color);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == rgb)
                return true;
    return false;
}

} // namespace

class StepToolsTest : public QObject {
    Q_OBJECT

    static void showSteps(FormFixture& fixture) {
        fixture.form().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&fixture.form()));
        QTest::keyClick(&fixture.form(), Qt::Key_M, Qt::ControlModifier);
        QVERIFY(stepsWindow() && stepsWindow()->isVisible());
    }

    static void translate(FormFixture& fixture, const QString& dx, const QString& dy) {
        fixture.click("s1");
        fixture.typeFields({"edx", "edy", "edz"}, {dx, dy, "0"});
        fixture.click("Apply");
    }

    static void rotate(FormFixture& fixture, const QString& alpha) {
        fixture.click("s3");
        fixture.typeFields({"alfa", "beta", "gamma"}, {alpha, "0", "0"});
        fixture.click("Button2");
    }

    static void rotateAboutLine(FormFixture& fixture, const QString& angle) {
        fixture.click("s4");
        fixture.typeInto("os", angle);
        fixture.click("Button3");
    }

    static void clickTool(const char* name) {
        QTest::mouseClick(part<QPushButton>(name), Qt::LeftButton);
    }

private slots:
    // A rotation about a line played: a frame between the start and the end is drawn, and at the
    // end the picture is the current one again, pixel for pixel; nothing of the model changed.
    void playingEndsOnTheCurrentPictureAndChangesNothing() {
        FormFixture fixture("cube.asc");
        rotateAboutLine(fixture, "90");
        showSteps(fixture);
        const QImage current = fixture.picture();
        const Points points = fixture.points();
        const QStringList rows = listRows();
        const QStringList fields = fieldTexts(fixture);

        clickTool("play");
        QTRY_VERIFY_WITH_TIMEOUT(fixture.picture() != current, 2000);
        QCOMPARE(part<QPushButton>("play")->text(), QStringLiteral("Stop"));
        QVERIFY(hasColour(fixture.picture(), clRed));
        QTRY_COMPARE_WITH_TIMEOUT(part<QPushButton>("play")->text(), QStringLiteral("&Play"), 5000);

        QCOMPARE(fixture.picture(), current);
        QVERIFY(sameBits(fixture.points(), points));
        QCOMPARE(listRows(), rows);
        QCOMPARE(fieldTexts(fixture), fields);
    }

    // The slider at 0 % shows the picture before the step, at 100 % the picture after it.
    void theSlidersEndsAreThePicturesBeforeAndAfter() {
        FormFixture fixture("cube.asc");
        translate(fixture, "1", "0");
        const QImage before = fixture.picture();
        rotate(fixture, "40");
        const QImage after = fixture.picture();
        showSteps(fixture);
        auto* slider = part<QSlider>("motionSlider");
        slider->setValue(50);
        QVERIFY(fixture.picture() != before && fixture.picture() != after);
        slider->setValue(0);
        QCOMPARE(fixture.picture(), before);
        slider->setValue(100);
        QCOMPARE(fixture.picture(), after);
        // Esc ends the frame shown.
        slider->setValue(30);
        QTest::keyClick(stepsWindow(), Qt::Key_Escape);
        QCOMPARE(fixture.picture(), after);
        QCOMPARE(slider->value(), 0);
    }

    void escStopsPlaying() {
        FormFixture fixture("cube.asc");
        rotate(fixture, "90");
        showSteps(fixture);
        const QImage current = fixture.picture();
        clickTool("play");
        QTRY_VERIFY_WITH_TIMEOUT(fixture.picture() != current, 2000);
        QTest::keyClick(stepsWindow(), Qt::Key_Escape);
        QCOMPARE(part<QPushButton>("play")->text(), QStringLiteral("&Play"));
        QCOMPARE(fixture.picture(), current);
    }

    // With View > Animate Commands on, the step is done at once, then played, and the picture
    // ends as the command without motion leaves it; the Steps window is not needed for it.
    void animatedCommandIsDoneAtOnceThenPlayed() {
        FormFixture fixture("cube.asc");
        auto* animate = fixture.control<QAction>("AnimateCommands1");
        QVERIFY(!animate->isChecked());
        rotate(fixture, "90");
        const QImage end = fixture.picture();
        const Points endPoints = fixture.points();
        fixture.control<QAction>("Undo1")->trigger();

        animate->setChecked(true);
        rotate(fixture, "90");
        QVERIFY(sameBits(fixture.points(), endPoints));
        QVERIFY(fixture.control<QAction>("Undo1")->isEnabled());
        QVERIFY(fixture.picture() != end);
        QTRY_COMPARE_WITH_TIMEOUT(fixture.picture(), end, 5000);
        QVERIFY(!stepsWindow());
    }

    void compareOrder_data() {
        QTest::addColumn<bool>("commutes");
        QTest::newRow("two translations commute: the grey model is the black one") << true;
        QTest::newRow("a translation and a rotation do not: the grey model differs") << false;
    }
    void compareOrder() {
        QFETCH(bool, commutes);
        FormFixture fixture("cube.asc");
        translate(fixture, "0", "100");
        if (commutes)
            translate(fixture, "100", "-50");
        else
            rotate(fixture, "90");
        showSteps(fixture);
        const QImage current = fixture.picture();
        clickTool("compareOrder");
        QCOMPARE(fixture.picture() == current, commutes);
        QCOMPARE(hasColour(fixture.picture(), clGray), !commutes);
        QCOMPARE(part<QLabel>("comparisonNote")->text().contains("does not matter"), commutes);
        clickTool("compareOrder");
        QCOMPARE(fixture.picture(), current);
    }

    // Compared after a rotation about a line, the picture keeps the step's red line over the grey
    // model: every pixel red without the comparison stays red.
    void compareOrderKeepsTheRedLine() {
        FormFixture fixture("cube.asc");
        translate(fixture, "0", "100");
        rotateAboutLine(fixture, "90");
        showSteps(fixture);
        const QImage current = fixture.picture();
        QVERIFY(hasColour(current, clRed));
        clickTool("compareOrder");
        const QImage compared = fixture.picture();
        QVERIFY(hasColour(compared, clGray));
        const QRgb red = rgbOf(clRed);
        for (int y = 0; y < current.height(); ++y)
            for (int x = 0; x < current.width(); ++x)
                if (current.pixel(x, y) == red)
                    QVERIFY2(compared.pixel(x, y) == red,
                             qPrintable(QStringLiteral("(%1, %2) is not red").arg(x).arg(y)));
    }

    // The picture saved as PNG is the picture shown; as SVG it reads back as 615 x 495.
    void savedPicturesReadBack() {
        FormFixture fixture("cube.asc");
        rotateAboutLine(fixture, "45");
        showSteps(fixture);
        TemporaryFolder folder;
        const QString png = pathIn(folder, "picture.png");
        fixture.answerNextDialog(png);
        clickTool("savePicture");
        QCOMPARE(part<QLabel>("toolsMessage")->text(), "Saved " + png);
        QCOMPARE(QImage(png).convertToFormat(QImage::Format_RGB32), fixture.picture());
        const QString svg = pathIn(folder, "picture.svg");
        fixture.answerNextDialog(svg);
        clickTool("savePicture");
        QVERIFY(readBytes(svg).contains("stroke=\"#ff0000\""));
    }

    // A save's dialog starts beside the model, offering its name with the kind's extension; the
    // next one starts in the folder of the last file chosen.
    void saveDialogsStartBesideTheModelThenTheLastFile() {
        FormFixture fixture("cube.asc");
        rotate(fixture, "30");
        showSteps(fixture);
        QString folder;
        QString name;
        fixture.seeDialog = [&](QFileDialog& dialog) {
            folder = dialog.directory().absolutePath();
            name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
        };
        clickTool("savePicture");
        QCOMPARE(folder, QDir(examplePath("")).absolutePath());
        QCOMPARE(name, QStringLiteral("cube.png"));
        TemporaryFolder work;
        fixture.answerNextDialog(pathIn(work, "mine.pdf"));
        clickTool("saveWorksheet");
        QVERIFY(QFile::exists(pathIn(work, "mine.pdf")));
        clickTool("saveSteps");
        QCOMPARE(folder, QDir(pathIn(work, "")).absolutePath());
        QCOMPARE(name, QStringLiteral("cube.ksteps"));
    }

    // The worksheet's text holds every step's name.
    void savedWorksheetHoldsTheSteps() {
        FormFixture fixture("cube.asc");
        translate(fixture, "10", "0");
        rotate(fixture, "30");
        showSteps(fixture);
        TemporaryFolder folder;
        const QString pdf = pathIn(folder, "worksheet.pdf");
        fixture.answerNextDialog(pdf);
        clickTool("saveWorksheet");
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        QVERIFY(pdftotext.waitForFinished(20000));
        const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
        QVERIFY2(text.contains(QStringLiteral("Posúvanie (10, 0, 0)")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Otočenie (30°, 0°, 0°) about (-100, 300, 400)")));
        QVERIFY(text.contains(QStringLiteral("cube.asc")));
    }

    // The steps saved and opened in a fresh start replay to the same points, each a step, and
    // end on the picture the typed steps left, the red line of the last one included.
    void savedStepsReplayInAFreshStart() {
        TemporaryFolder folder;
        const QString steps = pathIn(folder, "work.ksteps");
        Points done;
        QImage donePicture;
        {
            FormFixture fixture("cube.asc");
            translate(fixture, "10", "-3");
            fixture.click("s2");
            fixture.typeFields({"kox", "koy", "koz", "Edit1", "Edit2", "Edit3"},
                               {"0.1", "3.3", "1", "-150.7", "250", "350"});
            fixture.click("Button1");
            rotateAboutLine(fixture, "45.9");
            done = fixture.points();
            donePicture = fixture.picture();
            showSteps(fixture);
            fixture.answerNextDialog(steps);
            clickTool("saveSteps");
        }
        QVERIFY(readBytes(steps).startsWith("kvadrilon-steps 1\ntranslate 10 -3 0\nscale 0.1 3.3"));
        FormFixture fixture("cube.asc");
        showSteps(fixture);
        fixture.answerNextDialog(steps);
        clickTool("openSteps");
        QVERIFY(sameBits(fixture.points(), done));
        QCOMPARE(fixture.picture(), donePicture);
        QCOMPARE(listRows().size(), 4);
        fixture.control<QAction>("Undo1")->trigger();
        QCOMPARE(listRows().size(), 5);
    }

    // A bad file is refused whole, naming the line; with no model loaded nothing is replayed.
    void badStepsAreRefusedWhole() {
        TemporaryFolder folder;
        const QString bad =
            writeFile(folder, "bad.ksteps", "kvadrilon-steps 1\ntranslate 1 2 3\nturn 1 2 3\n");
        FormFixture fixture;
        showSteps(fixture);
        fixture.answerNextDialog(bad);
        clickTool("openSteps");
        QCOMPARE(
            fixture.messages,
            QStringList{bad + ": line 3: unknown kind of step \"turn\"; nothing was applied."});
        const QString good =
            writeFile(folder, "good.ksteps", "kvadrilon-steps 1\ntranslate 1 2 3\n");
        fixture.answerNextDialog(good);
        clickTool("openSteps");
        QCOMPARE(fixture.messages.back(),
                 QStringLiteral("No model is loaded: open one with File > Open."));
        fixture.openFile(examplePath("cube.asc"));
        const Points loaded = fixture.points();
        fixture.answerNextDialog(bad);
        clickTool("openSteps");
        QVERIFY(sameBits(fixture.points(), loaded));
        QCOMPARE(listRows().size(), 1);
    }
};

KVADRILON_WINDOW_TEST_MAIN(StepToolsTest)
#include "StepToolsTest.moc"
