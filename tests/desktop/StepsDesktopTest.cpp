// The Steps window of the real program on a 1280 x 1024 desktop: where it opens, the key that
// shows and hides it, and a copied matrix that reaches the X clipboard.
#include "Desktop.h"
#include "ProgramWindow.h"
#include "support/QtExamplePath.h"

#include <QTest>

#define DESKTOP_VERIFY(expression) QVERIFY2((expression), qPrintable(desktop.failure()))

namespace {

// Wide enough for the picture and the Steps window side by side.
constexpr QSize wideScreen(1280, 1024);

const QString stepsTitle = QStringLiteral("Steps and Matrices");

std::optional<XWindow> waitForStepsWindow(Desktop& desktop) {
    return desktop.waitForWindow([](const XWindow& w) { return !w.popup && w.title == stepsTitle; },
                                 slowLimit, QStringLiteral("the window \"%1\"").arg(stepsTitle));
}

// The Steps window once it keeps its place.
std::optional<XWindow> settledStepsWindow(Desktop& desktop) {
    if (!waitForStepsWindow(desktop))
        return std::nullopt;
    const auto windows = desktop.waitUntilStill(quickLimit);
    if (!windows)
        return std::nullopt;
    for (const XWindow& w : *windows)
        if (w.title == stepsTitle)
            return w;
    desktop.fail(QStringLiteral("the Steps window went away"));
    return std::nullopt;
}

} // namespace

class StepsDesktopTest : public QObject {
    Q_OBJECT

private slots:
    void opensBesideThePictureAndCtrlMToggles();
    void copiedMatrixReachesTheClipboard();
};

void StepsDesktopTest::opensBesideThePictureAndCtrlMToggles() {
    Desktop desktop(wideScreen);
    ProgramWindow window(desktop);
    DESKTOP_VERIFY(desktop.start() && window.start({examplePath("cube.asc")}));
    DESKTOP_VERIFY(desktop.keys({QStringLiteral("ctrl+m")}));
    const auto steps = settledStepsWindow(desktop);
    DESKTOP_VERIFY(steps);
    const QRect outer = steps->outer();
    QVERIFY2(outer.left() > window.picture().right(),
             qPrintable(QStringLiteral("the Steps window's frame starts at x = %1, over the "
                                       "picture, which ends at x = %2")
                            .arg(outer.left())
                            .arg(window.picture().right())));
    QVERIFY2(QRect(QPoint(0, 0), wideScreen).contains(outer), qPrintable(steps->describe()));
    QCOMPARE(outer.top(), window.window().outer().top());

    DESKTOP_VERIFY(desktop.waitForFocus(steps->id, quickLimit, stepsTitle));
    DESKTOP_VERIFY(desktop.keys({QStringLiteral("ctrl+m")}));
    DESKTOP_VERIFY(desktop.waitUntilUnmapped(steps->id, quickLimit, stepsTitle));
    DESKTOP_VERIFY(desktop.click(window.picture().center()));
    DESKTOP_VERIFY(
        desktop.waitForFocus(window.window().id, quickLimit, QStringLiteral("the main window")));
    DESKTOP_VERIFY(desktop.keys({QStringLiteral("ctrl+m")}));
    DESKTOP_VERIFY(waitForStepsWindow(desktop));
}

void StepsDesktopTest::copiedMatrixReachesTheClipboard() {
    Desktop desktop(wideScreen);
    ProgramWindow window(desktop);
    DESKTOP_VERIFY(desktop.start() && window.start({examplePath("cube.asc")}));
    DESKTOP_VERIFY(desktop.click(window.toolButton1()) && window.waitForPanelG1());
    DESKTOP_VERIFY(desktop.click(window.fieldEdx()) && desktop.keys({QStringLiteral("ctrl+a")}) &&
                   desktop.type(QStringLiteral("10")) && desktop.click(window.applyButton()));
    DESKTOP_VERIFY(desktop.keys({QStringLiteral("ctrl+m")}));
    const auto steps = settledStepsWindow(desktop);
    DESKTOP_VERIFY(steps);
    DESKTOP_VERIFY(desktop.waitForFocus(steps->id, quickLimit, stepsTitle));
    DESKTOP_VERIFY(desktop.keys({QStringLiteral("ctrl+c")}));
    const QString translation = QStringLiteral("1\t0\t0\t10\n0\t1\t0\t0\n0\t0\t1\t0\n0\t0\t0\t1\n");
    std::optional<QString> copied;
    const bool arrived = Desktop::poll(quickLimit, [&] {
        copied = desktop.clipboardText();
        return copied == translation;
    });
    QVERIFY2(
        arrived,
        qPrintable(
            QStringLiteral("the clipboard holds \"%1\"").arg(copied.value_or(desktop.failure()))));
}

QTEST_MAIN(StepsDesktopTest)
#include "StepsDesktopTest.moc"
