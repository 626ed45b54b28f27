// TImage: the picture control. It owns an image the size of the control that keeps whatever
// was drawn on its canvas until it is drawn over, and paints itself from that image.
#pragma once

#include "platform/qt/ImageCanvas.h"

#include <QImage>
#include <QWidget>
#include <vector>

class TImage : public QWidget {
    Q_OBJECT

public:
    explicit TImage(QWidget* parent = nullptr);

    TCanvas& Canvas();
    int Width() const { return width(); }
    int Height() const { return height(); }
    // What has been drawn so far.
    const QImage& picture();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The image follows the control's size, keeping what it holds.
    void fitImageToControl();
    // Asks for a repaint of a changed area of the image. The area is widened to whole bands of
    // rows, and one rectangle per band is asked for, so the region waiting to be painted stays
    // simple however many lines were drawn, and a place already asked for is not asked again.
    void changed(const QRect& area);

    QImage image;
    ImageCanvas canvas;
    // Per band of rows, what has been asked for since the last paint.
    std::vector<QRect> reportedBands;
};
