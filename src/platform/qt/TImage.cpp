// TImage: the persistent picture and its repainting.
#include "platform/qt/TImage.h"

#include <QPaintEvent>
#include <QPainter>

TImage::TImage(QWidget* parent)
    : QWidget(parent), canvas(image, [this](const QRect& area) { update(area); }) {
    setAttribute(Qt::WA_StaticContents);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

TCanvas& TImage::Canvas() {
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
    painter.drawImage(event->rect(), image, event->rect());
}

void TImage::fitImageToControl() {
    if (image.size() == size())
        return;
    QImage resized(size(), QImage::Format_RGB32);
    resized.fill(Qt::white);
    QPainter painter(&resized);
    painter.drawImage(QPoint(0, 0), image);
    painter.end();
    image = resized;
}
