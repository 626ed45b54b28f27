// The Steps window of the real program: where it opens on desktops of common sizes, the keys
// that work from it, and a copied matrix that reaches the X clipboard.
#include "Desktop.h"
#include "Pixels.h"
#include "ProgramWindow.h"
#include "support/QtExamplePath.h"

#include <QTest>

// Reports the Desktop's last recorded failure, so it needs a local named desktop in scope.
#define DESKTOP_VERIFY(expression) QVERIFY2((expression), qPrintable(desktop.failure()))

namespace {

// Wide enough for the picture and the Steps window side by side.
constexpr QSize wideScreen(1280, 1024);

const QString stepsTitle = QStringLiteral("Steps and Matrices");

// The title is compared exactly and popups are skipped; slowLimit allows for the window's first
// showing.
std::optional<XWindow> waitForStepsWindow(Desktop& desktop) {
    return desktop.waitForWindow([](const XWindow& w) { return !w.popup && w.title == stepsTitle; },
                                 slowLimit, QStringLiteral("the window \"%1\"").arg(stepsTitle));
}

// The Steps window once it keeps its place.
std::optional<XWindow> settledStepsWindow(Desktop& desktop) {
    if (!waitForStepsWindow(desktop))
        return std::nullopt;
    // The first sighting may come while the window is still being placed. The window list taken
    // once nothing moves gives its final frame, so the window is looked up again there by title.
    const auto windows = desktop.waitUntilStill(quickLimit);
    if (!windows)
        return std::nullopt;
    for (const XWindow& w : *windows)
        if (w.title == stepsTitle)
            return w;
    // fail records the reason that DESKTOP_VERIFY prints.
    desktop.fail(QStringLiteral("the Steps window went away"));
    return std::nullopt;
}

// The program started with the cube on desktop, then Ctrl+M: the Steps window once it keeps its
// place, the main window found again beside it.
std::optional<XWindow> startWithStepsWindow(Desktop& desktop, ProgramWindow& window) {
    // The calls run in order and stop at the first failure; Ctrl+M goes to the main window, which
    // start leaves with the focus.
    if (!desktop.start() || !window.start({examplePath("cube.asc")}) ||
        !desktop.keys({QStringLiteral("ctrl+m")}))
        return std::nullopt;
    auto steps = settledStepsWindow(desktop);
    // The main window moves when the Steps window first shows, so its place and its picture are
    // found again; without this, picture() and window() would give the old positions.
    if (!steps || !window.findAgain())
        return std::nullopt;
    return steps;
}

} // namespace

class StepsDesktopTest : public QObject {
    Q_OBJECT

private slots:
    void opensBesideThePictureAndCtrlMToggles();
    void opensSideBySide_data();
    void opensSideBySide();
    void menuKeysWorkFromIt_data();
    void menuKeysWorkFromIt();
    void copiedMatrixReachesTheClipboard();
};

void StepsDesktopTest::opensBesideThePictureAndCtrlMToggles() {
    Desktop desktop(wideScreen);
    ProgramWindow window(desktop);
    const auto steps = startWithStepsWindow(desktop, window);
    DESKTOP_VERIFY(steps);
    const QRect outer = steps->outer();
    // The Steps frame must start right of the picture's last column, lie wholly on the screen and
    // share the main window's top.
    QVERIFY2(outer.left() > window.picture().right(),
             qPrintable(QStringLiteral("the Steps window's frame starts at x = %1, over the "
                                       "picture, which ends at x = %2")
                            .arg(outer.left())
                            .arg(window.picture().right())));
    QVERIFY2(QRect(QPoint(0, 0), wideScreen).contains(outer), qPrintable(steps->describe()));
    QCOMPARE(outer.top(), window.window().outer().top());

    DESKTOP_VERIFY(desktop.waitForFocus(steps->id, quickLimit, stepsTitle));
    // Ctrl+M in the Steps window hides it. Keys go to the focused window, so a click on the
    // picture gives the main window the focus before Ctrl+M there shows the Steps window again.
    DESKTOP_VERIFY(desktop.keys({QStringLiteral("ctrl+m")}));
    DESKTOP_VERIFY(desktop.waitUntilUnmapped(steps->id, quickLimit, stepsTitle));
    DESKTOP_VERIFY(desktop.click(window.picture().center()));
    DESKTOP_VERIFY(
        desktop.waitForFocus(window.window().id, quickLimit, QStringLiteral("the main window")));
    DESKTOP_VERIFY(desktop.keys({QStringLiteral("ctrl+m")}));
    DESKTOP_VERIFY(waitForStepsWindow(desktop));
}

// On a laptop's screen the Steps window opens beside the main window, the pair centred, neither
// frame over the other, so that the picture and the side panel stay in view.
void StepsDesktopTest::opensSideBySide_data() {
    QTest::addColumn<QSize>("screen");
    // Each row runs the test on a fresh desktop of that size.
    QTest::newRow("1280 x 800") << QSize(1280, 800);
    QTest::newRow("1366 x 768") << QSize(1366, 768);
    QTest::newRow("1600 x 1000") << QSize(1600, 1000);
}

void StepsDesktopTest::opensSideBySide() {
    QFETCH(QSize, screen);
    Desktop desktop(screen);
    ProgramWindow window(desktop);
    const auto steps = startWithStepsWindow(desktop, window);
    DESKTOP_VERIFY(steps);
    const QRect main = window.window().outer();
    const QRect beside = steps->outer();
    const QString places = window.window().describe() + QStringLiteral("; ") + steps->describe();
    QVERIFY2(!beside.intersects(main), qPrintable(places));
    QVERIFY2(QRect(QPoint(0, 0), screen).contains(beside), qPrintable(places));
    QVERIFY2(QRect(QPoint(0, 0), screen).contains(main), qPrintable(places));
    // A centred pair means the main window's left margin equals the Steps window's right margin
    // within 2 pixels. On a screen 1366 wide with main.left() = 20, beside.right() must lie
    // between 1343 and 1347.
    QVERIFY2(std::abs(main.left() - (screen.width() - 1 - beside.right())) <= 2,
             qPrintable(places));
    QCOMPARE(beside.top(), main.top());
    QVERIFY2(beside.height() >= main.height(), qPrintable(places));
    const auto shot = desktop.screenshot();
    DESKTOP_VERIFY(shot);
    // A fresh screenshot must show the whole white frame at the place found before; a window over
    // any part of the frame makes findPicture fail.
    const auto picture = findPicture(*shot, window.window().client);
    QVERIFY2(picture && *picture == window.picture(), "the picture is covered");
}

// With the focus in the Steps window, the File menu's keys do what they do in the main window.
void StepsDesktopTest::menuKeysWorkFromIt_data() {
    QTest::addColumn<QString>("key");
    QTest::newRow("Ctrl+O shows the open dialog") << QStringLiteral("ctrl+o");
    QTest::newRow("Ctrl+W closes the model") << QStringLiteral("ctrl+w");
    QTest::newRow("Ctrl+Q ends the program") << QStringLiteral("ctrl+q");
}

void StepsDesktopTest::menuKeysWorkFromIt() {
    QFETCH(QString, key);
    Desktop desktop(wideScreen);
    ProgramWindow window(desktop);
    const auto steps = startWithStepsWindow(desktop, window);
    DESKTOP_VERIFY(steps);
    DESKTOP_VERIFY(desktop.waitForFocus(steps->id, quickLimit, stepsTitle));
    // The key goes to the Steps window, and each row checks its own effect: a dialog titled Open,
    // a picture without a single black pixel, or the end of the program.
    DESKTOP_VERIFY(desktop.keys({key}));
    if (key == QLatin1String("ctrl+o")) {
        DESKTOP_VERIFY(desktop.waitForWindow(
            [](const XWindow& w) { return !w.popup && w.title == QLatin1String("Open"); },
            slowLimit, QStringLiteral("the open dialog")));
    } else if (key == QLatin1String("ctrl+w")) {
        QImage seen;
        DESKTOP_VERIFY(window.waitForPicture(
            [](const QImage& picture) { return blackPixels(picture).isEmpty(); }, seen,
            QStringLiteral("no model")));
    } else {
        DESKTOP_VERIFY(desktop.waitForProgramEnd(quickLimit));
    }
}

void StepsDesktopTest::copiedMatrixReachesTheClipboard() {
    Desktop desktop(wideScreen);
    ProgramWindow window(desktop);
    DESKTOP_VERIFY(desktop.start() && window.start({examplePath("cube.asc")}));
    // Tool button 1 shows panel g1. Typing 10 into its edx field and applying it gives a step
    // whose matrix Ctrl+C then copies from the Steps window.
    DESKTOP_VERIFY(desktop.click(window.toolButton1()) && window.waitForPanelG1());
    DESKTOP_VERIFY(desktop.click(window.fieldEdx()) && desktop.keys({QStringLiteral("ctrl+a")}) &&
                   desktop.type(QStringLiteral("10")) && desktop.click(window.applyButton()));
    DESKTOP_VERIFY(desktop.keys({QStringLiteral("ctrl+m")}));
    const auto steps = settledStepsWindow(desktop);
    DESKTOP_VERIFY(steps);
    DESKTOP_VERIFY(desktop.waitForFocus(steps->id, quickLimit, stepsTitle));
    DESKTOP_VERIFY(desktop.keys({QStringLiteral("ctrl+c")}));
    // The rows are tab-separated and each ends in a newline, with the typed 10 in the first row's
    // last column.
    const QString translation = QStringLiteral("1\t0\t0\t10\n0\t1\t0\t0\n0\t0\t1\t0\n0\t0\t0\t1\n");
    std::optional<QString> copied;
    // The clipboard is read again until it holds exactly this text, because the copy reaches X
    // only after the key press; copied keeps the last read for the message.
    const bool arrived = Desktop::poll(quickLimit, [&] {
        copied = desktop.clipboardText();
        return copied == translation;
    });
    // When no text could be read, the message shows the Desktop's failure instead.
    QVERIFY2(
        arrived,
        qPrintable(
            QStringLiteral("the clipboard holds \"%1\"").arg(copied.value_or(desktop.failure()))));
}

QTEST_MAIN(StepsDesktopTest)
#include "StepsDesktopTest.moc"
