// The Views window of the real program: Ctrl+E shows it on the screen beside the main window,
// over none of it, each of its four views drawing the model; Ctrl+E and closing it hide it.
#include "Desktop.h"
#include "ProgramWindow.h"
#include "support/QtExamplePath.h"

#include <QTest>
#include <algorithm>
#include <vector>

#define DESKTOP_VERIFY(expression) QVERIFY2((expression), qPrintable(desktop.failure()))

namespace {

constexpr QSize laptopScreen(1280, 800);
// Less than a view's picture holds even at the least size the window takes.
constexpr qsizetype leastCanvasArea = 4000;

const QString viewsTitle = QStringLiteral("Views");

// The Views window once it keeps its place, the main window found again beside it.
std::optional<XWindow> settledViews(Desktop& desktop, ProgramWindow& window) {
    if (!desktop.waitForWindow([](const XWindow& w) { return !w.popup && w.title == viewsTitle; },
                               slowLimit, viewsTitle))
        return std::nullopt;
    const auto windows = desktop.waitUntilStill(quickLimit);
    if (!windows || !window.findAgain())
        return std::nullopt;
    for (const XWindow& w : *windows)
        if (w.title == viewsTitle)
            return w;
    desktop.fail(QStringLiteral("the Views window went away"));
    return std::nullopt;
}

// The boxes of the large areas of colour within area, each area's enclosed parts (the inside
// of a drawn square) taken into the box around it: one box per view's picture.
QList<QRect> boxesOf(const QImage& image, const QRect& area, QRgb colour) {
    std::vector<bool> seen(static_cast<std::size_t>(image.width() * image.height()));
    QList<QRect> boxes;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            if (seen[y * image.width() + x] || image.pixel(x, y) != colour)
                continue;
            QRect box(x, y, 1, 1);
            qsizetype size = 0;
            std::vector<QPoint> next{{x, y}};
            seen[y * image.width() + x] = true;
            while (!next.empty()) {
                const QPoint p = next.back();
                next.pop_back();
                ++size;
                box |= QRect(p, QSize(1, 1));
                for (const QPoint step :
                     {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint q = p + step;
                    if (!area.contains(q) || seen[q.y() * image.width() + q.x()] ||
                        image.pixel(q) != colour)
                        continue;
                    seen[q.y() * image.width() + q.x()] = true;
                    next.push_back(q);
                }
            }
            if (size < leastCanvasArea)
                continue;
            const auto outer = std::find_if(boxes.begin(), boxes.end(),
                                            [&](const QRect& b) { return b.contains(box); });
            if (outer == boxes.end())
                boxes << box;
        }
    return boxes;
}

qsizetype pixelsOtherThan(const QImage& image, const QRect& box, QRgb colour) {
    qsizetype count = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            count += image.pixel(x, y) != colour;
    return count;
}

} // namespace

class ViewsDesktopTest : public QObject {
    Q_OBJECT

private slots:
    void ctrlEShowsEveryViewBesideTheMainWindow();
    void ctrlEAndClosingHideIt();
};

void ViewsDesktopTest::ctrlEShowsEveryViewBesideTheMainWindow() {
    Desktop desktop(laptopScreen);
    ProgramWindow window(desktop);
    DESKTOP_VERIFY(desktop.start() && window.start({examplePath("cube.asc")}));
    DESKTOP_VERIFY(desktop.keys({QStringLiteral("ctrl+e")}));
    const auto views = settledViews(desktop, window);
    DESKTOP_VERIFY(views);
    const QString places = window.window().describe() + QStringLiteral("; ") + views->describe();
    QVERIFY2(QRect(QPoint(0, 0), laptopScreen).contains(views->outer()), qPrintable(places));
    QVERIFY2(!views->outer().intersects(window.window().outer()), qPrintable(places));

    const auto shot = desktop.screenshot();
    DESKTOP_VERIFY(shot);
    const QImage screen = shot->convertToFormat(QImage::Format_RGB32);
    // The views' pictures have the main picture's background.
    const QRgb background = screen.pixel(window.picture().topLeft() + QPoint(4, 4));
    const QList<QRect> canvases = boxesOf(screen, views->client, background);
    QVERIFY2(canvases.size() == 4, qPrintable(QStringLiteral("%1 pictures in the Views window; %2")
                                                  .arg(canvases.size())
                                                  .arg(places)));
    for (const QRect& canvas : canvases)
        QVERIFY2(pixelsOtherThan(screen, canvas, background) > 100,
                 qPrintable(
                     QStringLiteral("a blank view at %1,%2").arg(canvas.left()).arg(canvas.top())));
}

void ViewsDesktopTest::ctrlEAndClosingHideIt() {
    Desktop desktop(laptopScreen);
    ProgramWindow window(desktop);
    DESKTOP_VERIFY(desktop.start() && window.start({examplePath("cube.asc")}));
    DESKTOP_VERIFY(desktop.keys({QStringLiteral("ctrl+e")}));
    const auto views = settledViews(desktop, window);
    DESKTOP_VERIFY(views);
    DESKTOP_VERIFY(desktop.waitForFocus(views->id, quickLimit, viewsTitle));
    DESKTOP_VERIFY(desktop.keys({QStringLiteral("ctrl+e")}));
    DESKTOP_VERIFY(desktop.waitUntilUnmapped(views->id, quickLimit, viewsTitle));

    DESKTOP_VERIFY(desktop.click(window.picture().center()));
    DESKTOP_VERIFY(
        desktop.waitForFocus(window.window().id, quickLimit, QStringLiteral("the main window")));
    DESKTOP_VERIFY(desktop.keys({QStringLiteral("ctrl+e")}));
    const auto again = settledViews(desktop, window);
    DESKTOP_VERIFY(again);
    DESKTOP_VERIFY(desktop.waitForFocus(again->id, quickLimit, viewsTitle));
    // Closed by the window manager, as its close button closes it.
    DESKTOP_VERIFY(desktop.keys({QStringLiteral("alt+F4")}));
    DESKTOP_VERIFY(desktop.waitUntilUnmapped(again->id, quickLimit, viewsTitle));
    // Closed, it is off in the menu too: the next Ctrl+E shows it again.
    DESKTOP_VERIFY(desktop.click(window.picture().center()));
    DESKTOP_VERIFY(
        desktop.waitForFocus(window.window().id, quickLimit, QStringLiteral("the main window")));
    DESKTOP_VERIFY(desktop.keys({QStringLiteral("ctrl+e")}));
    DESKTOP_VERIFY(settledViews(desktop, window));
}

QTEST_MAIN(ViewsDesktopTest)
#include "ViewsDesktopTest.moc"
