// A step played as motion in the real program: Play on a rotation shows frames between the
// picture before and the picture after, then the picture after; Esc stops a play on that picture.
#include "Desktop.h"
#include "ProgramWindow.h"
#include "support/QtExamplePath.h"

#include <QTest>

#define DESKTOP_VERIFY(expression) QVERIFY2((expression), qPrintable(desktop.failure()))

namespace {

constexpr QSize wideScreen(1280, 1024);
const QString stepsTitle = QStringLiteral("Steps and Matrices");

// The rotation panel's alpha field and its button, where panel g1 starts: the panels share it.
constexpr QPoint alphaCentre(88 + 20, 30 + 10);
constexpr QPoint rotateCentre(40 + 37, 272 + 12);

} // namespace

class MotionDesktopTest : public QObject {
    Q_OBJECT

private slots:
    void playShowsFramesBetweenThenTheEndAndEscStops();
};

void MotionDesktopTest::playShowsFramesBetweenThenTheEndAndEscStops() {
    Desktop desktop(wideScreen);
    ProgramWindow window(desktop);
    DESKTOP_VERIFY(desktop.start() && window.start({examplePath("cube.asc")}));
    const auto loaded = window.pictureNow();
    DESKTOP_VERIFY(loaded);
    const QPoint panel = window.panelG1().topLeft();
    DESKTOP_VERIFY(desktop.keys({QStringLiteral("ctrl+3")}));
    DESKTOP_VERIFY(desktop.click(panel + alphaCentre) && desktop.keys({QStringLiteral("ctrl+a")}) &&
                   desktop.type(QStringLiteral("90")) && desktop.click(panel + rotateCentre));
    QImage seen;
    DESKTOP_VERIFY(window.waitForPicture([&](const QImage& p) { return p != *loaded; }, seen,
                                         QStringLiteral("the rotated cube")));
    const QImage rotated = seen;

    DESKTOP_VERIFY(desktop.keys({QStringLiteral("ctrl+m")}));
    const auto steps = desktop.waitForWindow(
        [](const XWindow& w) { return !w.popup && w.title == stepsTitle; }, slowLimit, stepsTitle);
    DESKTOP_VERIFY(steps);
    DESKTOP_VERIFY(desktop.waitForFocus(steps->id, quickLimit, stepsTitle));

    const auto between = [&](const QImage& p) { return p != *loaded && p != rotated; };
    const auto theEnd = [&](const QImage& p) { return p == rotated; };
    DESKTOP_VERIFY(desktop.keys({QStringLiteral("alt+p")}));
    DESKTOP_VERIFY(window.waitForPicture(between, seen, QStringLiteral("a frame of the motion")));
    DESKTOP_VERIFY(window.waitForPicture(theEnd, seen, QStringLiteral("the end picture")));

    DESKTOP_VERIFY(desktop.keys({QStringLiteral("alt+p")}));
    DESKTOP_VERIFY(window.waitForPicture(between, seen, QStringLiteral("a frame of the motion")));
    DESKTOP_VERIFY(desktop.keys({QStringLiteral("Escape")}));
    DESKTOP_VERIFY(window.waitForPicture(theEnd, seen, QStringLiteral("the end picture")));
}

QTEST_MAIN(MotionDesktopTest)
#include "MotionDesktopTest.moc"
