// TImage: the persistent picture and its repainting.
#include "platform/qt/TImage.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

namespace {

constexpr int bandHeight = 8;

} // namespace

TImage::TImage(QWidget* parent)
    : QWidget(parent), canvas(image, [this](const QRect& area) { changed(area); }) {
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

void TImage::paintEvent(QPaintEvent* event) {
    fitImageToControl();
    std::fill(reportedBands.begin(), reportedBands.end(), QRect());
    QPainter painter(this);
    // Rectangle by rectangle, each its own clip: under a clip of several rectangles Qt copies
    // through its general span fills, which hand large areas to worker threads and wait for them.
    for (const QRect& dirty : event->region()) {
        painter.setClipRect(dirty);
        painter.drawImage(dirty, image, dirty);
    }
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
    canvas.imageReplaced();
}

void TImage::changed(const QRect& area) {
    if (area.isEmpty())
        return;
    const auto bands = static_cast<std::size_t>((height() + bandHeight - 1) / bandHeight);
    reportedBands.resize(std::max(reportedBands.size(), bands));
    for (int band = area.top() / bandHeight; band <= area.bottom() / bandHeight; ++band) {
        QRect& reported = reportedBands[static_cast<std::size_t>(band)];
        const QRect rows(area.left(), band * bandHeight, area.width(), bandHeight);
        if (reported.contains(rows))
            continue;
        reported |= rows;
        update(reported);
    }
}
