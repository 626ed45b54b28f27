// Arrangement: where the main window, the Steps window and the task window go on a screen - plain
// arithmetic on the screen's free area and the windows' sizes and frames, in logical pixels.
// WindowArranger (windows/WindowArranger.h) applies it to the windows.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

// The screen and the windows as the arrangement starts from them.
struct WindowsOnScreen {
    // The screen's available area.
    QRect screen;
    // The main window's frame where it lies now, and the frame's margins: none before the window
    // manager has framed it.
    QRect main;
    QMargins mainFrame;

    // The Steps window, to be placed beside main: the size its pages want inside its frame, the
    // narrowest its frame may be, the shortest its own area may be, and the frame's margins, none
    // before the window manager has framed it: it will be framed as main is, but may get, resizable
    // where main is not, a grip along its bottom edge as deep as main's title.
    struct Steps {
        QSize wanted;
        int leastWidth = 0;
        // The shortest its own area may be, its pages' list down to a few rows.
        int leastHeight = 0;
        std::optional<QMargins> frame;
    };
    std::optional<Steps> steps;

    // The task window, shown: the height its texts want below main, at main's own width, and in
    // a column beside main, at the column's own width (taskColumnWidth), the narrowest its own
    // area may be in that column, and its frame's margins, none before the window manager has
    // framed it: then main's.
    struct Task {
        int wanted = 0;
        int wantedInColumn = 0;
        int leastWidth = 0;
        std::optional<QMargins> frame;
    };
    std::optional<Task> task;

    // The Views window: the size its frame wants, and the least sizes of its frame with its views
    // in a column and in a row.
    struct Views {
        QSize wanted;
        QSize leastColumn;
        QSize leastRow;
    };
    std::optional<Views> views;

    // Whether main stays where its user moved it and only the task window is placed, below it;
    // otherwise main is placed for the windows beside and below it.
    bool following = false;
};

// Where a window's frame goes, and the size of its own area inside the frame.
struct WindowPlace {
    QRect frame;
    QSize inside;

    bool operator==(const WindowPlace&) const = default;
};

// Where the windows go: main's frame's top-left corner, the other windows whole.
struct Placement {
    QPoint main;
    std::optional<WindowPlace> steps;
    std::optional<WindowPlace> task;
    // Whether the task window lies in a column beside main, its texts above its answer, rather
    // than below main.
    bool taskInColumn = false;
    // The Views window's frame.
    std::optional<QRect> views = std::nullopt;

    bool operator==(const Placement&) const = default;
};

// The Steps window beside main, the pair centred on the screen, where both fit; otherwise main
// against the screen's right edge and the Steps window, as narrow as it may be, at the left edge,
// over the picture's left part and none of the side panel. The Steps window is as wide as its pages
// want, the room permitting, and as tall, at least as tall as main, the screen permitting; the
// pair's tops meet, centred on the screen's height.
// The task window below main, main at the screen's top (unless it is followed where it is): its
// frame as wide as main's, as tall as its texts want and the room below main permits, and never
// over main's frame. With the Steps window, the room below main is too shallow for a task's lines
// on a laptop's screen: the task window goes in the Steps window's column instead, as wide as the
// Steps window, below it, the pair's tops at the screen's top and the Steps window as tall as the
// room the task leaves. Without it, where the room below main is too shallow for the task's lines
// and a column beside main holds them whole, the task window goes in that column, the pair's tops
// at the screen's top and the pair centred on the screen's width.
// The Views window beside main where main is alone or has only the task window, the pair centred
// on the screen's width; otherwise in the largest part of the screen the other windows leave, as
// large as it wants and the part permits, level with main. Where no part holds it, in a column or
// a row, it goes below the Steps window in its column where the column holds both, the Steps window
// as short as it may be and main at the screen's top; otherwise it lies as small as it may be in
// the corner of the screen where it covers least of the windows beside main, over main.
Placement arrange(const WindowsOnScreen& windows);

// Whether the task's lines fit whole below main, main at the screen's top.
bool taskFitsBelow(const WindowsOnScreen& windows);

// The width of the column beside main that the task window goes in: the Steps window's where it
// is placed, otherwise the room beside main, no wider than main.
int taskColumnWidth(const WindowsOnScreen& windows);
