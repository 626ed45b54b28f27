// Reading screenshots.
#include "Pixels.h"

#include <algorithm>

namespace {

// Needs exactly 255 in red, green and blue, and alpha is not looked at, so a near-white pixel such
// as (254, 255, 255) is not white.
bool isWhite(QRgb pixel) {
    return qRed(pixel) == 255 && qGreen(pixel) == 255 && qBlue(pixel) == 255;
}

// The rectangle's border is white throughout and the pixel left of its corner is not, so the
// frame is not a piece of some larger white area.
bool whiteFramed(const QImage& screen, const QRect& rect) {
    // The left edge must be at x ≥ 1 so that its left neighbour can be read; a white neighbour
    // means the frame runs on into a wider white area, and the candidate is rejected.
    if (rect.left() < 1 || !screen.rect().contains(rect) ||
        isWhite(screen.pixel(rect.left() - 1, rect.top())))
        return false;
    // Top and bottom rows, then left and right columns; the first pixel that is not white ends the
    // check.
    for (int x = rect.left(); x <= rect.right(); ++x)
        if (!isWhite(screen.pixel(x, rect.top())) || !isWhite(screen.pixel(x, rect.bottom())))
            return false;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        if (!isWhite(screen.pixel(rect.left(), y)) || !isWhite(screen.pixel(rect.right(), y)))
            return false;
    return true;
}

} // namespace

std::optional<QRect> findPicture(const QImage& screen, const QRect& within) {
    const QRect area = within.intersected(screen.rect());
    // Candidates are tried row by row, left to right, so the frame found is the highest, then the
    // leftmost. The bounds keep each candidate inside area: an area 1280 wide from x = 0 tries x
    // from 0 to 665 for a width of 615. The white corner with a non-white pixel diagonally inside
    // is a cheap test before the full frame walk.
    for (int y = area.top(); y + pictureSize.height() - 1 <= area.bottom(); ++y)
        for (int x = area.left(); x + pictureSize.width() - 1 <= area.right(); ++x) {
            const QRect candidate(QPoint(x, y), pictureSize);
            if (isWhite(screen.pixel(x, y)) && !isWhite(screen.pixel(x + 1, y + 1)) &&
                whiteFramed(screen, candidate))
                return candidate;
        }
    return std::nullopt;
}

QList<QPoint> blackPixels(const QImage& image) {
    QList<QPoint> black;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xffffff) == 0)
                black.append(QPoint(x, y));
    return black;
}

QList<QPoint> shifted(const QList<QPoint>& points, QPoint by) {
    QList<QPoint> moved;
    moved.reserve(points.size());
    for (const QPoint& p : points)
        moved.append(p + by);
    return moved;
}

qsizetype differingPixels(const QImage& a, const QImage& b) {
    qsizetype count = 0;
    // Loops over a's size and reads b at the same coordinates; the whole QRgb, alpha included, is
    // compared.
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y);
    return count;
}

qsizetype inkPixels(const QImage& image) {
    qsizetype count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qGray(image.pixel(x, y)) < 128;
    return count;
}

qsizetype lightPixels(const QImage& image) {
    qsizetype count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb rgb = image.pixel(x, y);
            // The smallest channel must exceed 200, so every channel is light: (210, 220, 255)
            // counts, (255, 255, 150) does not.
            count += std::min({qRed(rgb), qGreen(rgb), qBlue(rgb)}) > 200;
        }
    return count;
}
