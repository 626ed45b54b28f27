// TImage: the picture control. It owns an image the size of the control that keeps whatever
// was drawn on its canvas until it is drawn over, and paints itself from that image.
#pragma once

#include "platform/qt/ImageCanvas.h"

#include <QImage>
#include <QWidget>

class TImage : public QWidget {
    Q_OBJECT

public:
    explicit TImage(QWidget* parent = nullptr);

    TCanvas& Canvas();
    int Width() const { return width(); }
    int Height() const { return height(); }
    // What has been drawn so far.
    const QImage& picture();
    // Puts back, whole, a picture taken from picture() earlier.
    void setPicture(const QImage& taken);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The image follows the control's size, keeping what it holds.
    void fitImageToControl();

    QImage image;
    ImageCanvas canvas;
};
