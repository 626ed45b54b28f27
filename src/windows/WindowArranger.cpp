// WindowArranger: the windows' frames read, the arrangement made and applied.
#include "windows/WindowArranger.h"

#include "windows/steps/StepsWindow.h"
#include "windows/task/TaskPanel.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScopedValueRollback>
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

// A window not framed yet is put by its own area, inside main's frame's margins: Qt asks openbox to
// place a window by its frame's corner or by its own area as the window's last move or resize
// before it showed happened to ask, and openbox refuses a corner that is where the window's own
// area lies already, so a frame put around its own area's place could not be moved down by its
// corner again. Put by its own area before it shows, a window is placed by its own area for good;
// once framed, it is moved by its frame's corner, which Qt turns into its own area's place.
void put(QWidget& window, const WindowPlace& place, const QMargins& guess) {
    QWindow* shown = window.windowHandle();
    if (!shown || !framed(window)) {
        window.setGeometry(
            QRect(place.frame.topLeft() + QPoint(guess.left(), guess.top()), place.inside));
        return;
    }
    window.resize(place.inside);
    shown->setFramePosition(place.frame.topLeft());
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
    settleLimit.setSingleShot(true);
    settleLimit.setInterval(frameWait);
    connect(&settleLimit, &QTimer::timeout, this, [this] { settling = false; });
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

void WindowArranger::showViews(QWidget& window, const WindowsOnScreen::Views& sizes) {
    views = &window;
    viewsSizes = sizes;
    ask({.views = true});
}

void WindowArranger::ask(Request request) {
    watchMainWindow();
    if (framed(main)) {
        place(request);
        return;
    }
    const Request before = waiting.value_or(Request{});
    waiting = Request{before.steps || request.steps, before.task || request.task,
                      before.views || request.views};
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
    const bool withViews = views && (request.views || views->isVisible());
    // A task opened beside a shown Steps window goes in its column, the Steps window placed anew;
    // the Views window goes beside a shown Steps window.
    if (steps && (request.steps || ((withTask || withViews) && steps->isVisible())))
        windows.steps = WindowsOnScreen::Steps{steps->pagesSize(), StepsWindow::leastFrameWidth,
                                               steps->minimumSizeHint().height(), frameOf(*steps)};
    // The Views window shown keeps out of the way of the windows placed beside it.
    if (withViews)
        windows.views = viewsSizes;
    if (withTask)
        windows.task = WindowsOnScreen::Task{0, 0, 0, frameOf(*task)};
    return windows;
}

// The task's height is wanted in the shape it may take: below main beside its answer, at main's
// width; in a column beside main above its answer, at the column's width. A shape is measured only
// where it may be taken, since a window shown grows to the least size of a shape measured.
void WindowArranger::fitTask(WindowsOnScreen& windows) {
    if (!windows.task)
        return;
    if (!windows.steps) {
        task->setTall(false);
        windows.task->wanted = task->wantedHeight(windows.main.width() - windows.mainFrame.left() -
                                                  windows.mainFrame.right());
        if (windows.following || taskFitsBelow(windows))
            return;
    }
    const QMargins frame = windows.task->frame.value_or(windows.mainFrame);
    task->setTall(true);
    windows.task->wantedInColumn =
        task->wantedHeight(taskColumnWidth(windows) - frame.left() - frame.right());
    if (!windows.steps)
        windows.task->leastWidth = task->minimumSizeHint().width();
}

void WindowArranger::place(Request request) {
    // Main's move tells of itself at once, before the windows beside it are placed and shown.
    const QScopedValueRollback guard(placing, true);
    waiting.reset();
    waitLimit.stop();
    placed = request;
    placedFramed = framed(main);
    WindowsOnScreen windows = windowsNow(request);
    fitTask(windows);
    const Placement placement = arrange(windows);
    main.move(placement.main);
    if (placement.steps) {
        put(*steps, *placement.steps, marginsOf(main));
        steps->fitPages(placement.steps->inside.height());
    }
    if (placement.task)
        putTask(*placement.task, placement.taskInColumn);
    if (placement.views)
        views->setGeometry(
            placement.views->marginsRemoved(frameOf(*views).value_or(marginsOf(main))));
}

// The task window takes the shape of where it goes. Placed before the window manager has framed
// it, it is framed in the window manager's own time, at times around a place asked before the frame
// was known, its title over the window above: until its frame stands where it was placed, or the
// wait for the frame is over, it is put there again each time the window manager moves, resizes or
// exposes it.
void WindowArranger::putTask(const WindowPlace& place, bool inColumn) {
    task->setTall(inColumn);
    taskPlace = place;
    taskInColumn = inColumn;
    put(*task, place, marginsOf(main));
    if (!task->isVisible()) {
        task->show();
        task->windowHandle()->installEventFilter(this);
        // Shown, it is laid out anew and may have grown: it is put again.
        put(*task, place, marginsOf(main));
    }
    settling = !framed(*task);
    if (settling)
        settleLimit.start();
}

// Framed at last, the task window is placed again by its own frame, whose corner and depth the
// placement only guessed.
void WindowArranger::taskChanged() {
    if (placing || !settling || !framed(*task))
        return;
    settling = false;
    settleLimit.stop();
    place({placed.steps, true});
}

void WindowArranger::mainChanged() {
    if (placing)
        return;
    watchMainWindow();
    if (waiting) {
        if (framed(main))
            place(*waiting);
        return;
    }
    if (!placedFramed && framed(main)) {
        place({placed.steps, placed.task && task && task->isVisible(),
               placed.views && views && views->isVisible()});
        return;
    }
    follow();
}

// In a column beside main the task window stays there; below main it follows main.
void WindowArranger::follow() {
    if (!task || !task->isVisible() || taskInColumn || (steps && steps->isVisible()))
        return;
    // Measuring the task in its shapes resizes it; those resizes are the arranger's own.
    const QScopedValueRollback guard(placing, true);
    WindowsOnScreen windows = windowsNow({});
    windows.following = true;
    fitTask(windows);
    const Placement placement = arrange(windows);
    if (placement.task == taskPlace)
        return;
    putTask(*placement.task, false);
}

bool WindowArranger::eventFilter(QObject* watched, QEvent* event) {
    // The event's type first: the task window's own teardown still passes events here, when it is
    // no task window any more for the pointer's comparison.
    const bool ofTask =
        (event->type() == QEvent::Move || event->type() == QEvent::Resize) && watched == task;
    const bool taskExposed =
        event->type() == QEvent::Expose && task && watched == task->windowHandle();
    if (ofTask || taskExposed)
        taskChanged();
    const bool ofMain =
        watched == &main && (event->type() == QEvent::Move || event->type() == QEvent::Resize);
    const bool exposed = watched == main.windowHandle() && event->type() == QEvent::Expose;
    if (ofMain || exposed)
        mainChanged();
    return QObject::eventFilter(watched, event);
}
