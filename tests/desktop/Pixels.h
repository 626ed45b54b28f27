// Reading screenshots: the program's picture on the screen, its black drawing, text ink.
#pragma once

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <optional>

// The picture's size on the screen.
inline constexpr QSize pictureSize{615, 495};

// The picture within the given screen area: a one-pixel white frame of the picture's size around
// a fill that is not white.
std::optional<QRect> findPicture(const QImage& screen, const QRect& within);

// The black pixels in row order.
QList<QPoint> blackPixels(const QImage& image);
QList<QPoint> shifted(const QList<QPoint>& points, QPoint by);

// How many pixels of two images of one size differ.
qsizetype differingPixels(const QImage& a, const QImage& b);

// The dark pixels: how much text and line work an area shows.
qsizetype inkPixels(const QImage& image);
// The pixels near white: how much light text on a coloured title bar shows.
qsizetype lightPixels(const QImage& image);
