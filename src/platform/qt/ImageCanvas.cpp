// ImageCanvas: rectangles and one-pixel lines drawn straight into the image's pixels.
#include "platform/qt/ImageCanvas.h"

#include "platform/LineRaster.h"
#include "platform/qt/QtColors.h"

#include <algorithm>
#include <utility>

ImageCanvas::ImageCanvas(QImage& image, ChangeListener changed)
    : image(image), changed(std::move(changed)) {}

void ImageCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    if (x2 <= x1 || y2 <= y1)
        return;
    const QRect whole(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1));
    const QRgb outline = rgbOf(pen);
    fill(whole.adjusted(1, 1, -1, -1), rgbOf(brush));
    fill(QRect(whole.left(), whole.top(), whole.width(), 1), outline);
    fill(QRect(whole.left(), whole.bottom(), whole.width(), 1), outline);
    fill(QRect(whole.left(), whole.top(), 1, whole.height()), outline);
    fill(QRect(whole.right(), whole.top(), 1, whole.height()), outline);
    changed(whole.intersected(image.rect()));
}

void ImageCanvas::MoveTo(int x, int y) {
    position = QPoint(x, y);
}

void ImageCanvas::LineTo(int x, int y) {
    const QPoint from = std::exchange(position, QPoint(x, y));
    const QRgb rgb = rgbOf(pen);
    QRect drawn;
    rasterLine<Int128>(from.x(), from.y(), x, y, ClipRect(), [&](int px, int py) {
        reinterpret_cast<QRgb*>(image.scanLine(py))[px] = rgb;
        drawn |= QRect(px, py, 1, 1);
    });
    if (!drawn.isEmpty())
        changed(drawn);
}

void ImageCanvas::setPixel(int x, int y) {
    if (!image.rect().contains(x, y))
        return;
    reinterpret_cast<QRgb*>(image.scanLine(y))[x] = rgbOf(pen);
    changed(QRect(x, y, 1, 1));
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
