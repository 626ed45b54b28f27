// Where the Views window goes: plain arithmetic on the screen's free area and the main window's
// frame, in logical pixels.
#pragma once

#include <QRect>
#include <QSize>

// The Views window's frame: in the largest free part of screen beside main's frame (to its
// right, left, below or above, in that order among equals), as large as wanted and the part
// permit, level with main where the part is beside it; when no part holds least, as small as
// least in the screen's lower right corner, over main.
QRect placeViews(const QRect& screen, const QRect& main, QSize wanted, QSize least);
