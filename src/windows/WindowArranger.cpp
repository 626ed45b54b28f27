// WindowArranger: the windows' frames read, the arrangement made and applied.
#include "windows/WindowArranger.h"

#include "windows/steps/StepsWindow.h"
#include "windows/task/TaskPanel.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <chrono>

using namespace std::chrono_literals;

namespace {

// A window manager under load may take seconds to frame a window just shown.
constexpr auto frameWait = 5s;

QMargins marginsOf(const QWidget& window) {
    return window.windowHandle() ? window.windowHandle()->frameMargins() : QMargins();
}

// The margins of a window's frame, none before the window manager has framed it.
std::optional<QMargins> frameOf(const QWidget& window) {
    const QMargins margins = marginsOf(window);
    return margins.isNull() ? std::nullopt : std::optional(margins);
}

// With no window manager there is no frame to wait for.
bool framed(const QWidget& window) {
    return !marginsOf(window).isNull() ||
           QGuiApplication::platformName() == QLatin1String("offscreen");
}

// A shown window is moved by its frame's corner, which the window manager takes as the frame's
// whether or not Qt knows the frame yet; one not shown is moved as it will show.
void put(QWidget& window, const WindowPlace& place) {
    window.resize(place.inside);
    if (window.isVisible())
        window.windowHandle()->setFramePosition(place.frame.topLeft());
    else
        window.move(place.frame.topLeft());
}

} // namespace

WindowArranger::WindowArranger(QWidget& main) : QObject(&main), main(main) {
    main.installEventFilter(this);
    waitLimit.setSingleShot(true);
    waitLimit.setInterval(frameWait);
    connect(&waitLimit, &QTimer::timeout, this, [this] {
        if (waiting)
            place(*waiting);
    });
}

void WindowArranger::placeSteps(StepsWindow& window) {
    steps = &window;
    ask({.steps = true});
}

void WindowArranger::showTask(TaskPanel& window) {
    task = &window;
    ask({.task = true});
}

void WindowArranger::ask(Request request) {
    watchMainWindow();
    if (framed(main)) {
        place(request);
        return;
    }
    const Request before = waiting.value_or(Request{});
    waiting = Request{before.steps || request.steps, before.task || request.task};
    if (!waitLimit.isActive())
        waitLimit.start();
}

// Main's own window exists once main has been shown; its exposure and its screen tell of a frame
// that comes without a move.
void WindowArranger::watchMainWindow() {
    QWindow* window = main.windowHandle();
    if (watchingMainWindow || !window)
        return;
    watchingMainWindow = true;
    window->installEventFilter(this);
    connect(window, &QWindow::screenChanged, this, &WindowArranger::mainChanged);
}

WindowsOnScreen WindowArranger::windowsNow(Request request) const {
    WindowsOnScreen windows;
    windows.screen = main.screen()->availableGeometry();
    windows.main = main.frameGeometry();
    windows.mainFrame = marginsOf(main);
    if (request.steps && steps)
        windows.steps = WindowsOnScreen::Steps{steps->pagesSize(), StepsWindow::leastFrameWidth,
                                               frameOf(*steps)};
    if (task && (request.task || task->isVisible()))
        windows.task = WindowsOnScreen::Task{task->wantedHeight(main.width()), frameOf(*task)};
    return windows;
}

void WindowArranger::place(Request request) {
    waiting.reset();
    waitLimit.stop();
    placed = request;
    placedFramed = framed(main);
    const Placement placement = arrange(windowsNow(request));
    main.move(placement.main);
    if (placement.steps) {
        put(*steps, *placement.steps);
        steps->fitPages(placement.steps->inside.height());
    }
    if (placement.task) {
        taskFrame = placement.task->frame;
        put(*task, *placement.task);
        if (!task->isVisible()) {
            task->show();
            // Shown before, it shows where Qt last knew its frame; now it is moved by the frame.
            put(*task, *placement.task);
        }
    }
}

void WindowArranger::mainChanged() {
    watchMainWindow();
    if (waiting) {
        if (framed(main))
            place(*waiting);
        return;
    }
    if (!placedFramed && framed(main)) {
        place({placed.steps, placed.task && task && task->isVisible()});
        return;
    }
    follow();
}

void WindowArranger::follow() {
    if (!task || !task->isVisible())
        return;
    WindowsOnScreen windows = windowsNow({});
    windows.following = true;
    const Placement placement = arrange(windows);
    if (placement.task->frame == taskFrame)
        return;
    taskFrame = placement.task->frame;
    put(*task, *placement.task);
}

bool WindowArranger::eventFilter(QObject* watched, QEvent* event) {
    const bool ofMain =
        watched == &main && (event->type() == QEvent::Move || event->type() == QEvent::Resize);
    const bool exposed = watched == main.windowHandle() && event->type() == QEvent::Expose;
    if (ofMain || exposed)
        mainChanged();
    return QObject::eventFilter(watched, event);
}
