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
    if (task != &window) {
        connect(&window, &TaskPanel::refit, this, [this] { ask({.task = true}); });
        window.installEventFilter(this);
    }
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
    const bool withTask = task && (request.task || task->isVisible());
    // A task opened beside a shown Steps window goes in its column, the Steps window placed anew.
    if (steps && (request.steps || (withTask && steps->isVisible())))
        windows.steps = WindowsOnScreen::Steps{steps->pagesSize(), StepsWindow::leastFrameWidth,
                                               steps->minimumSizeHint().height(), frameOf(*steps)};
    if (withTask)
        windows.task = WindowsOnScreen::Task{0, frameOf(*task)};
    return windows;
}

// The task window takes the shape of where it goes: in the Steps window's column its texts above
// its answer, below main beside it; its height is wanted at the width it gets there.
void WindowArranger::fitTask(WindowsOnScreen& windows) const {
    if (!windows.task)
        return;
    const bool inColumn = windows.steps.has_value();
    task->setTall(inColumn);
    const int width = inColumn ? arrange({windows.screen, windows.main, windows.mainFrame,
                                          windows.steps, std::nullopt, false})
                                     .steps->frame.width()
                               : windows.main.width();
    const QMargins frame =
        inColumn ? windows.task->frame.value_or(windows.mainFrame) : windows.mainFrame;
    windows.task->wanted = task->wantedHeight(width - frame.left() - frame.right());
}

void WindowArranger::place(Request request) {
    waiting.reset();
    waitLimit.stop();
    placed = request;
    placedFramed = framed(main);
    WindowsOnScreen windows = windowsNow(request);
    fitTask(windows);
    const Placement placement = arrange(windows);
    main.move(placement.main);
    if (placement.steps) {
        put(*steps, *placement.steps);
        steps->fitPages(placement.steps->inside.height());
    }
    if (placement.task) {
        taskFrame = placement.task->frame;
        settling = !framed(*task);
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

// In the Steps window's column the task window stays with it; below main it follows main.
void WindowArranger::follow() {
    if (!task || !task->isVisible() || (steps && steps->isVisible()))
        return;
    WindowsOnScreen windows = windowsNow({});
    windows.following = true;
    fitTask(windows);
    const Placement placement = arrange(windows);
    if (placement.task->frame == taskFrame)
        return;
    taskFrame = placement.task->frame;
    put(*task, *placement.task);
}

// A window moved before the window manager framed it may be framed around where its own area was
// put, its title over the window above: once framed, it is moved by its frame again.
void WindowArranger::taskMoved() {
    if (!settling || !taskFrame || !framed(*task))
        return;
    settling = false;
    if (task->frameGeometry().topLeft() != taskFrame->topLeft())
        task->windowHandle()->setFramePosition(taskFrame->topLeft());
}

bool WindowArranger::eventFilter(QObject* watched, QEvent* event) {
    // The event's type first: the task window's own teardown still passes events here, when it is
    // no task window any more for the pointer's comparison.
    if (event->type() == QEvent::Move && watched == task)
        taskMoved();
    const bool ofMain =
        watched == &main && (event->type() == QEvent::Move || event->type() == QEvent::Resize);
    const bool exposed = watched == main.windowHandle() && event->type() == QEvent::Expose;
    if (ofMain || exposed)
        mainChanged();
    return QObject::eventFilter(watched, event);
}
