// What the sample cube looks like in the picture once opened; needs only Qt Gui, not the program.
#pragma once

#include <QColor>
#include <QImage>

// The fitted cube's corners (0,0,0), (1,0,0), (0,1,0) and (0,0,1).
inline bool showsTheCube(const QImage& picture) {
    const QRgb black = qRgb(0, 0, 0);
    return picture.pixel(337, 270) == black && picture.pixel(257, 220) == black &&
           picture.pixel(424, 220) == black && picture.pixel(337, 370) == black;
}
