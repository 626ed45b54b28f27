// Arrangement: the Steps window beside main, the task window below main or below the Steps window,
// the Views window in the room they leave.
#include "windows/Arrangement.h"

#include <algorithm>
#include <vector>

namespace {

QMargins stepsFrame(const WindowsOnScreen& windows) {
    if (windows.steps->frame)
        return *windows.steps->frame;
    QMargins guess = windows.mainFrame;
    guess.setBottom(std::max(guess.bottom(), guess.top()));
    return guess;
}

// Places the Steps window and main's frame beside it.
void placeBeside(const WindowsOnScreen& windows, Placement& placement) {
    const QRect& screen = windows.screen;
    const QSize main = windows.main.size();
    const WindowsOnScreen::Steps& steps = *windows.steps;
    const QMargins frame = stepsFrame(windows);
    const QSize wanted(
        std::max(steps.leastWidth, steps.wanted.width() + frame.left() + frame.right()),
        steps.wanted.height() + frame.top() + frame.bottom());
    const int room = screen.width() - main.width();
    const bool sideBySide = room >= steps.leastWidth;
    const int width = sideBySide ? std::min(wanted.width(), room) : steps.leastWidth;
    const int height = std::min(screen.height(), std::max(wanted.height(), main.height()));
    const int top = screen.top() + std::max(0, (screen.height() - height) / 2);
    int mainLeft = screen.right() + 1 - main.width();
    int left = screen.left();
    if (sideBySide) {
        mainLeft = screen.left() + (screen.width() - main.width() - width) / 2;
        left = mainLeft + main.width();
    }
    placement.main = {std::max(screen.left(), mainLeft), top};
    const QRect placed(left, top, width, height);
    placement.steps = WindowPlace{placed, placed.marginsRemoved(frame).size()};
}

// Places the task window below main's frame where placement has put it. Its room is measured
// below main's frame, so that a frame not known yet covers nothing of main once it comes.
void placeBelow(const WindowsOnScreen& windows, Placement& placement) {
    const QRect& screen = windows.screen;
    const QMargins frame = windows.task->frame.value_or(windows.mainFrame);
    const QRect main(placement.main, windows.main.size());
    const int top = main.bottom() + 1;
    const int room = screen.bottom() + 1 - top - frame.top() - frame.bottom();
    const int width = main.width() - windows.mainFrame.left() - windows.mainFrame.right();
    const int height = std::min(windows.task->wanted, room);
    placement.task = WindowPlace{QRect(main.left(), top, width + frame.left() + frame.right(),
                                       height + frame.top() + frame.bottom()),
                                 QSize(width, height)};
}

// Places the Steps window at the top of its column, as tall as it was placed where the room left
// by the task window permits, but never shorter than it may be, and the task window below it; main
// at the top beside them.
void placeInColumn(const WindowsOnScreen& windows, Placement& placement) {
    const QRect& screen = windows.screen;
    const QMargins frame = windows.task->frame.value_or(windows.mainFrame);
    const QMargins columnFrame = stepsFrame(windows);
    const QRect column = placement.steps->frame;
    const int leastSteps = windows.steps->leastHeight + columnFrame.top() + columnFrame.bottom();
    const int taskHeight = std::min(windows.task->wantedInColumn + frame.top() + frame.bottom(),
                                    screen.height() - leastSteps);
    const int stepsHeight = std::min(column.height(), screen.height() - taskHeight);
    const QRect steps(column.left(), screen.top(), column.width(), stepsHeight);
    const QRect task(column.left(), steps.bottom() + 1, column.width(), taskHeight);
    placement.main.setY(screen.top());
    placement.steps = WindowPlace{steps, steps.marginsRemoved(columnFrame).size()};
    placement.task = WindowPlace{task, task.marginsRemoved(frame).size()};
    placement.taskInColumn = true;
}

// Whether the task's lines fit whole below main where placement has put main.
bool fitsBelow(const WindowsOnScreen& windows, const Placement& placement) {
    const QMargins frame = windows.task->frame.value_or(windows.mainFrame);
    const int top = placement.main.y() + windows.main.height();
    return windows.task->wanted + frame.top() + frame.bottom() <= windows.screen.bottom() + 1 - top;
}

// Whether a column beside main holds the task's lines whole.
bool fitsBeside(const WindowsOnScreen& windows) {
    const QMargins frame = windows.task->frame.value_or(windows.mainFrame);
    return taskColumnWidth(windows) >= windows.task->leastWidth + frame.left() + frame.right() &&
           windows.task->wantedInColumn + frame.top() + frame.bottom() <= windows.screen.height();
}

// Places main and the task window's column beside it, their tops at the screen's top, the pair
// centred on the screen's width.
void placeAlongside(const WindowsOnScreen& windows, Placement& placement) {
    const QRect& screen = windows.screen;
    const QMargins frame = windows.task->frame.value_or(windows.mainFrame);
    const int width = taskColumnWidth(windows);
    const int mainLeft = screen.left() + (screen.width() - windows.main.width() - width) / 2;
    placement.main = {mainLeft, screen.top()};
    const QRect task(mainLeft + windows.main.width(), screen.top(), width,
                     windows.task->wantedInColumn + frame.top() + frame.bottom());
    placement.task = WindowPlace{task, task.marginsRemoved(frame).size()};
    placement.taskInColumn = true;
}

// Main's frame moved so that the Views window's column fits beside it, the pair centred on the
// screen's width.
void makeRoomForViews(const WindowsOnScreen& windows, Placement& placement) {
    const QRect& screen = windows.screen;
    const int pair = windows.main.width() + windows.views->wanted.width();
    placement.main.setX(screen.left() + std::max(0, (screen.width() - pair) / 2));
}

// The parts of the screen that no frame taken covers, each as large as it can be.
std::vector<QRect> freeParts(const QRect& screen, const std::vector<QRect>& taken) {
    std::vector<QRect> parts{screen};
    for (const QRect& frame : taken) {
        std::vector<QRect> cut;
        for (const QRect& part : parts) {
            if (!part.intersects(frame)) {
                cut.push_back(part);
                continue;
            }
            const QRect around[] = {
                QRect(part.topLeft(), QPoint(frame.left() - 1, part.bottom())),
                QRect(QPoint(frame.right() + 1, part.top()), part.bottomRight()),
                QRect(part.topLeft(), QPoint(part.right(), frame.top() - 1)),
                QRect(QPoint(part.left(), frame.bottom() + 1), part.bottomRight())};
            for (const QRect& piece : around)
                if (piece.isValid())
                    cut.push_back(piece);
        }
        parts = std::move(cut);
    }
    return parts;
}

bool holds(const QRect& part, QSize least) {
    return part.width() >= least.width() && part.height() >= least.height();
}

long long areaOf(const QRect& part) {
    return static_cast<long long>(part.width()) * part.height();
}

// A frame of size in the corner of screen where it covers least of the frames others, the lower
// right one among equals: over main, but over as little of the windows beside main as may be.
QRect leastCovering(const QRect& screen, QSize size, const std::vector<QRect>& others) {
    const int right = screen.right() + 1 - size.width();
    const int bottom = screen.bottom() + 1 - size.height();
    const QPoint corners[] = {{right, bottom},
                              {screen.left(), bottom},
                              {right, screen.top()},
                              {screen.left(), screen.top()}};
    QRect best;
    long long bestCovered = -1;
    for (const QPoint corner : corners) {
        const QRect frame(corner, size);
        long long covered = 0;
        for (const QRect& other : others)
            covered += areaOf(frame.intersected(other));
        if (bestCovered < 0 || covered < bestCovered) {
            best = frame;
            bestCovered = covered;
        }
    }
    return best;
}

// The Views window below the Steps window in its column, the Steps window at the screen's top as
// short as it may be, where the column holds both beside main; whether it does. As wide as the
// Steps window, the column gives each view's caption one line, as a row of them does: the views may
// be as short as in a row.
bool shareColumn(const WindowsOnScreen& windows, Placement& placement) {
    const QRect& screen = windows.screen;
    const QMargins frame = stepsFrame(windows);
    const QRect column = placement.steps->frame;
    const int leastSteps = windows.steps->leastHeight + frame.top() + frame.bottom();
    const int height = std::min(windows.views->wanted.height(), screen.height() - leastSteps);
    const bool overMain = column.intersects(QRect(placement.main, windows.main.size()));
    if (overMain || column.width() < windows.views->leastColumn.width() ||
        height < windows.views->leastRow.height())
        return false;
    const QRect steps(column.left(), screen.top(), column.width(), screen.height() - height);
    placement.main.setY(screen.top());
    placement.steps = WindowPlace{steps, steps.marginsRemoved(frame).size()};
    placement.views = QRect(column.left(), steps.bottom() + 1, column.width(), height);
    return true;
}

void placeViews(const WindowsOnScreen& windows, Placement& placement) {
    const WindowsOnScreen::Views& views = *windows.views;
    const QRect main(placement.main, windows.main.size());
    std::vector<QRect> taken{main};
    for (const auto& other : {placement.steps, placement.task})
        if (other)
            taken.push_back(other->frame);
    const QRect* best = nullptr;
    const std::vector<QRect> parts = freeParts(windows.screen, taken);
    for (const QRect& part : parts)
        if ((holds(part, views.leastColumn) || holds(part, views.leastRow)) &&
            (!best || areaOf(part) > areaOf(*best)))
            best = &part;
    if (!best && placement.steps && !placement.task && shareColumn(windows, placement))
        return;
    if (!best) {
        placement.views = leastCovering(windows.screen, views.leastColumn,
                                        std::vector<QRect>(taken.begin() + 1, taken.end()));
        return;
    }
    const QSize size = views.wanted.boundedTo(best->size());
    const int left = std::clamp(main.left(), best->left(), best->right() + 1 - size.width());
    const int top = std::clamp(main.top(), best->top(), best->bottom() + 1 - size.height());
    placement.views = QRect(QPoint(left, top), size);
}

// Main, the Steps window and the task window, without the Views window.
void arrangeOthers(const WindowsOnScreen& windows, Placement& placement) {
    if (windows.following) {
        if (windows.task)
            placeBelow(windows, placement);
        return;
    }
    if (windows.steps)
        placeBeside(windows, placement);
    else if (windows.views)
        makeRoomForViews(windows, placement);
    if (!windows.task)
        return;
    if (windows.steps) {
        placeInColumn(windows, placement);
        return;
    }
    placement.main.setY(windows.screen.top());
    if (!fitsBelow(windows, placement) && fitsBeside(windows))
        placeAlongside(windows, placement);
    else
        placeBelow(windows, placement);
}

} // namespace

bool taskFitsBelow(const WindowsOnScreen& windows) {
    return fitsBelow(windows,
                     {{windows.main.left(), windows.screen.top()}, std::nullopt, std::nullopt});
}

int taskColumnWidth(const WindowsOnScreen& windows) {
    if (windows.steps) {
        Placement beside{windows.main.topLeft(), std::nullopt, std::nullopt};
        placeBeside(windows, beside);
        return beside.steps->frame.width();
    }
    return std::min(windows.screen.width() - windows.main.width(), windows.main.width());
}

Placement arrange(const WindowsOnScreen& windows) {
    Placement placement{windows.main.topLeft(), std::nullopt, std::nullopt};
    arrangeOthers(windows, placement);
    if (windows.views)
        placeViews(windows, placement);
    return placement;
}
