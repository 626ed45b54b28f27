// The Views window driven as a user drives it: opened by its key, its turned view dragged and
// turned with the arrow keys and back with Designed, the point numbers toggled, a point marked by
// a row of the Coordinates tab and by a point task, and a view saved - all read from its pixels.
#include "windows/views/ViewsWindow.h"

#include "export/ViewPicture.h"
#include "window/FormFixture.h"
#include "window/StepsWindowParts.h"
#include "window/WindowTestMain.h"
#include "windows/views/ViewCanvas.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <cstdlib>

namespace {

// Looks through the top-level widgets and returns the first Views window found, or null when none
// is open.
ViewsWindow* viewsWindow() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* views = qobject_cast<ViewsWindow*>(window))
            return views;
    return nullptr;
}

// A menu key, pressed where the user would be typing once the last dialog has gone.
bool pressKey(ShownForm& fixture, Qt::Key key) {
    // The form is activated and awaited first so the Ctrl shortcut lands on its window; false lets
    // the caller's QVERIFY fail rather than send the key nowhere.
    fixture.form().activateWindow();
    if (!QTest::qWaitForWindowActive(&fixture.form()))
        return false;
    QTest::keyClick(&fixture.form(), key, Qt::ControlModifier);
    return true;
}

// The Views window through its key, shown.
ViewsWindow* openViews(ShownForm& fixture) {
    // Ctrl+E opens the window; null both when the key cannot be pressed and when no Views window
    // appears exposed.
    if (!pressKey(fixture, Qt::Key_E))
        return nullptr;
    ViewsWindow* views = viewsWindow();
    if (views && QTest::qWaitForWindowExposed(views))
        return views;
    return nullptr;
}

// The name must be one of the ViewCanvas children; converting to RGB32 lets pixels be compared
// with qRgb values whatever format the grab produced.
QImage pixelsOf(ViewsWindow& views, const char* name) {
    return views.findChild<ViewCanvas*>(QLatin1String(name))
        ->grab()
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// Counts exact matches only, so pixels blended with a neighbouring colour are not counted.
int countOf(const QImage& image, QRgb colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == colour;
    return count;
}

QString sightText(ViewsWindow& views) {
    return views.findChild<QLabel*>(QStringLiteral("lineOfSight"))->text();
}

// Builds a task file in memory whose goal names the given point and whose one step translates by
// 100 along x; the model line is used as written.
QByteArray pointTask(int point) {
    return "kvadrilon-task 1\ntitle Follow a corner\nprompt Where does the point end up?\nmodel "
           "000100100110110010010000001101101111111011011001000001100101110111010011\ngoal point " +
           QByteArray::number(point) + "\nsteps\ntranslate 100 0 0\n";
}

// How wide the black drawing of a picture is: the model's width in a fixed view.
int blackWidth(const QImage& image) {
    int least = image.width();
    int most = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == qRgb(0, 0, 0)) {
                least = std::min(least, x);
                most = std::max(most, x);
            }
    return most - least;
}

// The object names of the four canvases, also passed as the failure message of each check.
const char* const allViews[] = {"front", "top", "side", "turned"};

} // namespace

class ViewsWindowTest : public QObject {
    Q_OBJECT

private slots:
    // More than 20 black pixels per canvas shows the model drawn in it; the View menu's check item
    // follows the window being opened and closed, and the two windows must not overlap.
    void theKeyOpensEveryViewShowingTheModel() {
        FormFixture fixture("cube.asc");
        ViewsWindow* views = openViews(fixture);
        QVERIFY(views);
        QVERIFY(fixture.control<QAction>("Views1")->isChecked());
        for (const char* name : allViews)
            QVERIFY2(countOf(pixelsOf(*views, name), qRgb(0, 0, 0)) > 20, name);
        QVERIFY(!views->frameGeometry().intersects(fixture.form().frameGeometry()));
        views->close();
        QVERIFY(!fixture.control<QAction>("Views1")->isChecked());
    }

    void aMoveAlongTheDesignedLineOfSightShowsInTheTopViewOnly() {
        FormFixture fixture("cube.asc");
        ViewsWindow* views = openViews(fixture);
        QVERIFY(views);
        const QImage picture = fixture.picture();
        const QImage top = pixelsOf(*views, "top");
        // The test treats this move as one along the designed line of sight: the main picture must
        // come out identical while the top view changes.
        fixture.click("s1");
        fixture.typeFields({"edx", "edy", "edz"}, {"174", "160", "167"});
        fixture.click("Apply");
        QCOMPARE(fixture.picture(), picture);
        QVERIFY(pixelsOf(*views, "top") != top);
    }

    void theMainPictureIsTheSameWithTheViewsShown() {
        FormFixture fixture("cube.asc");
        fixture.click("s3");
        fixture.typeInto("alfa", "30");
        fixture.click("Button2");
        const QImage alone = fixture.picture();
        // Ctrl+Z must change the picture, so Button2 pressed again with the views shown has to
        // rotate anew and reproduce the picture made without them.
        QVERIFY(pressKey(fixture, Qt::Key_Z));
        QVERIFY(fixture.picture() != alone);
        QVERIFY(openViews(fixture));
        fixture.click("Button2");
        QCOMPARE(fixture.picture(), alone);
    }

    void dragTurnsTheViewAndDesignedTurnsItBack() {
        FormFixture fixture("cube.asc");
        ViewsWindow* views = openViews(fixture);
        QVERIFY(views);
        const QImage designed = pixelsOf(*views, "turned");
        const QString sight = sightText(*views);
        // The designed sight's label text is pinned so that the drag and the Designed button are
        // measured against a known view.
        QVERIFY2(sight.contains(QLatin1String("(0.601, 0.553, 0.577)")), qPrintable(sight));
        auto* canvas = views->findChild<ViewCanvas*>(QStringLiteral("turned"));
        const QPoint middle = canvas->rect().center();
        // A press, a move of 40 right and 10 down, and a release make one drag from the canvas
        // centre.
        QTest::mousePress(canvas, Qt::LeftButton, {}, middle);
        QTest::mouseMove(canvas, middle + QPoint(40, 10));
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, middle + QPoint(40, 10));
        QVERIFY(sightText(*views) != sight);
        QVERIFY(pixelsOf(*views, "turned") != designed);
        QTest::mouseClick(views->findChild<QAbstractButton*>(QStringLiteral("designed")),
                          Qt::LeftButton);
        // Designed must restore both the label and every pixel of the turned view.
        QCOMPARE(sightText(*views), sight);
        QCOMPARE(pixelsOf(*views, "turned"), designed);
    }

    void theArrowKeysTurnTheFocusedView() {
        FormFixture fixture("cube.asc");
        ViewsWindow* views = openViews(fixture);
        QVERIFY(views);
        auto* canvas = views->findChild<ViewCanvas*>(QStringLiteral("turned"));
        const QImage designed = pixelsOf(*views, "turned");
        const QString sight = sightText(*views);
        // The canvas takes focus first, as the arrow keys are sent to the focused view.
        canvas->setFocus();
        QTest::keyClick(canvas, Qt::Key_Left);
        QVERIFY(sightText(*views) != sight);
        QVERIFY(pixelsOf(*views, "turned") != designed);
        // Right after Left must give back the exact designed sight text, so the two keys turn by
        // equal and opposite steps; Up must then change it again.
        QTest::keyClick(canvas, Qt::Key_Right);
        QCOMPARE(sightText(*views), sight);
        QTest::keyClick(canvas, Qt::Key_Up);
        QVERIFY(sightText(*views) != sight);
    }

    void numbersWriteEachPointsNumberBesideIt() {
        FormFixture fixture("cube.asc");
        ViewsWindow* views = openViews(fixture);
        QVERIFY(views);
        const QImage plain = pixelsOf(*views, "front");
        auto* numbers = views->findChild<QCheckBox*>(QStringLiteral("numbers"));
        // Clicked near its left edge at mid height; the click must leave it checked.
        QTest::mouseClick(numbers, Qt::LeftButton, {}, QPoint(8, numbers->height() / 2));
        QVERIFY(numbers->isChecked());
        // Eight corners of three numbers each: many pixels of text.
        for (const char* name : allViews) {
            // Each view is compared pixel by pixel with the unnumbered front picture, over that
            // picture's size.
            const QImage numbered = pixelsOf(*views, name);
            int changed = 0;
            for (int y = 0; y < plain.height(); ++y)
                for (int x = 0; x < plain.width(); ++x)
                    changed += numbered.pixel(x, y) != plain.pixel(x, y);
            QVERIFY2(changed > 100, name);
        }
        // Unchecking must bring the front view back bit for bit.
        numbers->click();
        QCOMPARE(pixelsOf(*views, "front"), plain);
    }

    void aRowOfTheCoordinatesTabMarksItsPointInEveryView() {
        FormFixture fixture("cube.asc");
        ViewsWindow* views = openViews(fixture);
        QVERIFY(views);
        for (const char* name : allViews)
            QCOMPARE(countOf(pixelsOf(*views, name), markColor.rgb()), 0);
        QVERIFY(pressKey(fixture, Qt::Key_M));
        QTabWidget* tabs = nullptr;
        // Ctrl+M opens the steps window; every top-level window is searched for the tab widget,
        // and the last one found is kept.
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* found = window->findChild<QTabWidget*>(QStringLiteral("stepTabs")))
                tabs = found;
        QVERIFY(tabs);
        // Index 2 is the Coordinates tab; row index 5 is the sixth row, and markedPoint counts
        // from 1, so the click marks point 6.
        tabs->setCurrentIndex(2);
        auto* table = tabs->findChild<QTableWidget*>(QStringLiteral("coordinates"));
        QVERIFY(QTest::qWaitForWindowExposed(table->window()));
        const QRect row = table->visualRect(table->model()->index(5, 0));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, row.center());
        QCOMPARE(views->markedPoint(), 6);
        for (const char* name : allViews)
            QVERIFY2(countOf(pixelsOf(*views, name), markColor.rgb()) > 10, name);
    }

    void aPointTaskMarksItsPointFromTheStart() {
        TemporaryFolder folder;
        FormFixture fixture("cube.asc");
        ViewsWindow* views = openViews(fixture);
        QVERIFY(views);
        // The task is written to a temporary file and opened; its goal point is marked as soon as
        // it loads, and File > Close clears the mark to 0.
        fixture.openFile(writeFile(folder, QStringLiteral("point.ktask"), pointTask(7)));
        QCOMPARE(views->markedPoint(), 7);
        for (const char* name : allViews)
            QVERIFY2(countOf(pixelsOf(*views, name), markColor.rgb()) > 10, name);
        fixture.fileMenu(Qt::Key_C);
        QCOMPARE(views->markedPoint(), 0);
    }

    // A move across the Front view played: the view is fitted once to the whole step, so the
    // model keeps its size on it in every frame, and when the step ends.
    void aPlayedStepKeepsTheFixedViewsStill() {
        FormFixture fixture("cube.asc");
        fixture.click("s1");
        // A move of 400 along y makes the step that the steps window then plays.
        fixture.typeFields({"edx", "edy", "edz"}, {"0", "400", "0"});
        fixture.click("Apply");
        ViewsWindow* views = openViews(fixture);
        QVERIFY(views);
        QVERIFY(pressKey(fixture, Qt::Key_M));
        QVERIFY(stepsWindow());
        auto* canvas = views->findChild<ViewCanvas*>(QStringLiteral("front"));
        // The width at rest, read before playing, is the reference every frame is held to.
        const int atRest = blackWidth(canvas->picture());
        QVERIFY(atRest > 20);
        QTest::mouseClick(part<QPushButton>("play"), Qt::LeftButton);
        // The play button reads Stop while the step plays; the loop runs until it changes back or
        // five seconds pass, sampling every 20 ms.
        QVERIFY(part<QPushButton>("play")->text() == QStringLiteral("Stop"));
        QElapsedTimer clock;
        clock.start();
        int frames = 0;
        while (part<QPushButton>("play")->text() == QStringLiteral("Stop") &&
               clock.elapsed() < 5000) {
            QTest::qWait(20);
            // A pixel either way is the model's edges falling between pixels as it moves; a view
            // fitted anew to each frame would change its size by far more.
            QVERIFY(std::abs(blackWidth(canvas->picture().convertToFormat(QImage::Format_RGB32)) -
                             atRest) <= 1);
            ++frames;
        }
        // More than five frames must have been checked, and once stopped the width must equal the
        // width at rest exactly.
        QVERIFY(frames > 5);
        QCOMPARE(blackWidth(canvas->picture().convertToFormat(QImage::Format_RGB32)), atRest);
    }

    void aViewIsSavedAsShown() {
        TemporaryFolder folder;
        FormFixture fixture("cube.asc");
        ViewsWindow* views = openViews(fixture);
        QVERIFY(views);
        const QString path = pathIn(folder, QStringLiteral("top.png"));
        // The next file dialog is answered with this path, so the save button writes there without
        // a user.
        fixture.answerNextDialog(path);
        QTest::mouseClick(views->findChild<QAbstractButton*>(QStringLiteral("save_top")),
                          Qt::LeftButton);
        // Saving may finish after the click returns, so the file is polled for up to five seconds.
        QTRY_VERIFY_WITH_TIMEOUT(!readBytes(path).isEmpty(), 5000);
        const QImage saved = QImage(path).convertToFormat(QImage::Format_RGB32);
        const QImage shown = views->findChild<ViewCanvas*>(QStringLiteral("top"))->picture();
        // The file read back and converted to RGB32 must equal the canvas picture pixel for pixel.
        QCOMPARE(saved, shown);
    }
};

KVADRILON_WINDOW_TEST_MAIN(ViewsWindowTest)
#include "ViewsWindowTest.moc"
