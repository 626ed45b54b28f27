// TImage: the picture control. It owns an image the size of the control that keeps whatever
// was drawn on its canvas until it is drawn over, and paints itself from that image. On a screen
// scaled by a whole factor the image is enlarged in whole blocks; on a fractionally scaled one it
// holds the screen's pixels, so that no line comes out thicker in some places than in others.
#pragma once

#include "platform/qt/ImageCanvas.h"

#include <QImage>
#include <QWidget>

class TImage : public QWidget {
    Q_OBJECT

public:
    explicit TImage(QWidget* parent = nullptr);

    kv::TCanvas& Canvas();
    int Width() const { return width(); }
    int Height() const { return height(); }
    // What has been drawn so far, in the image's own pixels.
    const QImage& picture();
    // Puts back, whole, a picture taken from picture() earlier.
    void setPicture(const QImage& taken);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The image follows the control's size and the screen's scale, keeping what it holds.
    void fitImageToControl();
    // How many image pixels one pixel of the control spans.
    qreal imageScale() const;

    QImage image;
    ImageCanvas canvas;
};
