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
    const int width = image.width();
    const int height = image.height();
    QRect drawn;
    rasterLine(from.x(), from.y(), x, y, [&](std::int64_t px, std::int64_t py) {
        if (px < 0 || px >= width || py < 0 || py >= height)
            return;
        reinterpret_cast<QRgb*>(image.scanLine(static_cast<int>(py)))[px] = rgb;
        drawn |= QRect(static_cast<int>(px), static_cast<int>(py), 1, 1);
    });
    if (!drawn.isEmpty())
        changed(drawn);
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
