// ImageCanvas: rectangles and one-pixel lines drawn straight into the image's pixels.
#include "platform/qt/ImageCanvas.h"

#include "platform/LineRaster.h"
#include "platform/qt/QtColors.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace {

constexpr std::size_t maxPlacesKept = 256;
constexpr int pieceLength = 32;

} // namespace

ImageCanvas::ImageCanvas(QImage& image, ChangeListener changed)
    : image(image), changed(std::move(changed)) {}

void ImageCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    if (x2 <= x1 || y2 <= y1)
        return;
    const QRect whole(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1));
    const Backdrop drawing{whole, rgbOf(pen), rgbOf(brush)};
    fill(whole.adjusted(1, 1, -1, -1), drawing.inside);
    fill(QRect(whole.left(), whole.top(), whole.width(), 1), drawing.outline);
    fill(QRect(whole.left(), whole.bottom(), whole.width(), 1), drawing.outline);
    fill(QRect(whole.left(), whole.top(), 1, whole.height()), drawing.outline);
    fill(QRect(whole.right(), whole.top(), 1, whole.height()), drawing.outline);
    if (backdrop == drawing) {
        for (const QRect& area : drawnOnBackdrop)
            changed(area);
    } else {
        changed(whole.intersected(image.rect()));
        backdrop = drawing;
    }
    drawnOnBackdrop.clear();
}

void ImageCanvas::MoveTo(int x, int y) {
    position = QPoint(x, y);
}

void ImageCanvas::LineTo(int x, int y) {
    const QPoint from = std::exchange(position, QPoint(x, y));
    const QRgb rgb = rgbOf(pen);
    // A long slanting line is told as pieces: their boxes hold far fewer pixels than the line's.
    QRect piece;
    int piecePixels = 0;
    rasterLine<Int128>(from.x(), from.y(), x, y, ClipRect(), [&](int px, int py) {
        reinterpret_cast<QRgb*>(image.scanLine(py))[px] = rgb;
        piece |= QRect(px, py, 1, 1);
        if (++piecePixels == pieceLength) {
            drawn(std::exchange(piece, QRect()));
            piecePixels = 0;
        }
    });
    drawn(piece);
}

void ImageCanvas::setPixel(int x, int y) {
    if (!image.rect().contains(x, y))
        return;
    reinterpret_cast<QRgb*>(image.scanLine(y))[x] = rgbOf(pen);
    drawn(QRect(x, y, 1, 1));
}

void ImageCanvas::imageReplaced() {
    backdrop.reset();
    drawnOnBackdrop.clear();
}

void ImageCanvas::drawn(const QRect& area) {
    const QRect visible = area.intersected(image.rect());
    if (visible.isEmpty())
        return;
    changed(visible);
    if (!backdrop)
        return;
    // Drawing on and on without clearing merges the places into one, to keep the list short.
    if (drawnOnBackdrop.size() == maxPlacesKept) {
        const QRect all = std::accumulate(drawnOnBackdrop.begin(), drawnOnBackdrop.end(), QRect(),
                                          [](const QRect& a, const QRect& b) { return a | b; });
        drawnOnBackdrop.assign(1, all);
    }
    drawnOnBackdrop.push_back(visible.intersected(backdrop->area));
}

TRect ImageCanvas::ClipRect() const {
    return {0, 0, image.width(), image.height()};
}

void ImageCanvas::fill(const QRect& area, QRgb rgb) {
    const QRect visible = area.intersected(image.rect());
    for (int row = visible.top(); row <= visible.bottom(); ++row) {
        QRgb* pixels = reinterpret_cast<QRgb*>(image.scanLine(row));
        std::fill(pixels + visible.left(), pixels + visible.right() + 1, rgb);
    }
}
