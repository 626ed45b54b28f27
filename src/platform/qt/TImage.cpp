// TImage: the persistent picture and its repainting.
#include "platform/qt/TImage.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRectF>
#include <cmath>

using namespace kv;

TImage::TImage(QWidget* parent)
    : QWidget(parent), canvas(image, [this](const QRect& area) { update(area); }) {
    setAttribute(Qt::WA_StaticContents);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

TCanvas& TImage::Canvas() {
    // The image is fitted before the canvas is handed out, so drawing uses the current size and
    // scale.
    fitImageToControl();
    return canvas;
}

const QImage& TImage::picture() {
    fitImageToControl();
    return image;
}

void TImage::setPicture(const QImage& taken) {
    image = taken;
    update();
}

void TImage::paintEvent(QPaintEvent* event) {
    fitImageToControl();
    QPainter painter(this);
    const QRectF area = event->rect();
    const qreal scale = imageScale();
    // The source rectangle is the damaged area scaled into image pixels.
    painter.drawImage(area, image, QRectF(area.topLeft() * scale, area.size() * scale));
}

qreal TImage::imageScale() const {
    const qreal screenScale = devicePixelRatioF();
    // A whole factor gives 1, so the image holds control pixels and Qt enlarges them. For example,
    // 2 gives 1 and 1.5 gives 1.5.
    return screenScale == std::floor(screenScale) ? 1 : screenScale;
}

void TImage::fitImageToControl() {
    const qreal scale = imageScale();
    const QSize imageSize(static_cast<int>(std::ceil(width() * scale)),
                          static_cast<int>(std::ceil(height() * scale)));
    // Nothing changes while both the size and the scale still match.
    if (image.size() == imageSize && image.devicePixelRatio() == scale)
        return;
    QImage resized(imageSize, QImage::Format_RGB32);
    resized.setDevicePixelRatio(scale);
    // New area is white. The old image is copied in at the top-left corner and is cropped when the
    // control shrinks.
    resized.fill(Qt::white);
    QPainter painter(&resized);
    painter.drawImage(QPoint(0, 0), image);
    painter.end();
    image = resized;
    canvas.setGeometry(size(), scale);
}
