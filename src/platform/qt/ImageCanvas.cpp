// ImageCanvas: rectangles and one-pixel lines drawn straight into the image's pixels.
#include "platform/qt/ImageCanvas.h"

#include "platform/LineRaster.h"
#include "platform/qt/QtColors.h"

#include <QRectF>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

using namespace kv;

ImageCanvas::ImageCanvas(QImage& image, ChangeListener changed)
    : image(image), changed(std::move(changed)) {}

void ImageCanvas::setGeometry(QSize pictureSize, qreal imageScale) {
    area = pictureSize;
    scale = imageScale;
    // At least one image pixel wide; at scale 1.5, lround gives 2, and at 1.25 it gives 1.
    penWidth = std::max(1, static_cast<int>(std::lround(imageScale)));
}

long long ImageCanvas::imageCoordinate(int v) const {
    // Floor puts a picture coordinate on the image pixel where it starts, so 3 at scale 1.5 maps
    // to 4. A long long holds results beyond int's range.
    return static_cast<long long>(std::floor(v * scale));
}

QRect ImageCanvas::imageArea(int x1, int y1, int x2, int y2) const {
    const auto clamped = [](long long v) {
        // The lower bound of -1 lies just outside the image and the upper bound of 2^30 stays well
        // inside int, so subtracting one below cannot overflow. fill drops whatever lies outside
        // the image.
        return static_cast<int>(std::clamp<long long>(v, -1, 1LL << 30));
    };
    // QRect's two-point form includes both corners, hence the -1. For example, x1 = 2 and x2 = 4
    // at scale 1.5 give image columns 3 to 5.
    return QRect(QPoint(clamped(imageCoordinate(x1)), clamped(imageCoordinate(y1))),
                 QPoint(clamped(imageCoordinate(x2)) - 1, clamped(imageCoordinate(y2)) - 1));
}

QRect ImageCanvas::penSquare(long long x, long long y) const {
    return QRect(static_cast<int>(x), static_cast<int>(y), penWidth, penWidth);
}

void ImageCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    // An empty or inverted rectangle draws nothing and reports nothing.
    if (x2 <= x1 || y2 <= y1)
        return;
    const QRect whole = imageArea(x1, y1, x2, y2);
    const int w = penWidth;
    const QRgb outline = rgbOf(ink);
    // The brush fills the inside, inset by the pen width on each side, before the four outline
    // bands are drawn over the edges. Below two pen widths across, the inset area is empty and
    // only the outline shows.
    fill(whole.adjusted(w, w, -w, -w), rgbOf(brush));
    fill(QRect(whole.left(), whole.top(), whole.width(), w), outline);
    fill(QRect(whole.left(), whole.bottom() - w + 1, whole.width(), w), outline);
    fill(QRect(whole.left(), whole.top(), w, whole.height()), outline);
    fill(QRect(whole.right() - w + 1, whole.top(), w, whole.height()), outline);
    // Only the part of the rectangle that lies on the image is reported.
    reportChanged(whole.intersected(image.rect()));
}

void ImageCanvas::MoveTo(int x, int y) {
    position = QPoint(x, y);
}

// The line is traced between the image points of its ends, so that it has the image's own
// pixels at any scale; each traced pixel is widened across the line's main direction by the
// pen's width, which gives the line one thickness along its whole length.
void ImageCanvas::LineTo(int x, int y) {
    // The pen moves to the end point, so successive LineTo calls draw one connected path from the
    // previous MoveTo.
    const QPoint from = std::exchange(position, QPoint(x, y));
    const QRgb rgb = rgbOf(ink);
    const TRect clip{0, 0, image.width(), image.height()};
    const long long x0 = imageCoordinate(from.x());
    const long long y0 = imageCoordinate(from.y());
    const long long x1 = imageCoordinate(x);
    const long long y1 = imageCoordinate(y);
    // A line that runs mostly horizontally is thickened downwards, and a mostly vertical one is
    // thickened rightwards.
    const QSize across =
        std::llabs(x1 - x0) >= std::llabs(y1 - y0) ? QSize(1, penWidth) : QSize(penWidth, 1);
    QRect drawn;
    // The callback fills each traced pixel's widened band and grows drawn into the bounding box of
    // everything painted.
    rasterLine<Int128>(x0, y0, x1, y1, clip, [&](int px, int py) {
        const QRect widened(QPoint(px, py), across);
        fill(widened, rgb);
        drawn |= widened;
    });
    // When no pixel was traced, there is nothing to report.
    if (!drawn.isEmpty())
        reportChanged(drawn.intersected(image.rect()));
}

void ImageCanvas::setPixel(int x, int y) {
    // The bounds check uses picture pixels against the size given to setGeometry, before any
    // scaling.
    if (x < 0 || y < 0 || x >= area.width() || y >= area.height())
        return;
    // At scale 1.5 with a pen width of 2, picture pixel (3, 3) becomes the 2×2 square at (4, 4).
    const QRect square = penSquare(imageCoordinate(x), imageCoordinate(y));
    fill(square, rgbOf(ink));
    reportChanged(square.intersected(image.rect()));
}

TRect ImageCanvas::ClipRect() const {
    return {0, 0, area.width(), area.height()};
}

void ImageCanvas::fill(const QRect& area, QRgb rgb) {
    const QRect visible = area.intersected(image.rect());
    // Rows are written directly; when the area is entirely off the image, visible is empty and no
    // row is touched.
    for (int row = visible.top(); row <= visible.bottom(); ++row) {
        QRgb* pixels = reinterpret_cast<QRgb*>(image.scanLine(row));
        std::fill(pixels + visible.left(), pixels + visible.right() + 1, rgb);
    }
}

void ImageCanvas::reportChanged(const QRect& imagePixels) {
    // At scale 1, image pixels are picture pixels, so the area is passed through unchanged.
    if (scale == 1) {
        changed(imagePixels);
        return;
    }
    // The area is divided back into picture pixels, and toAlignedRect rounds outwards. At scale
    // 1.5, image x 4 with width 2 gives 2.67 to 4, which is reported as x 2 with width 2.
    const QRectF picturePixels(imagePixels.x() / scale, imagePixels.y() / scale,
                               imagePixels.width() / scale, imagePixels.height() / scale);
    changed(picturePixels.toAlignedRect());
}
