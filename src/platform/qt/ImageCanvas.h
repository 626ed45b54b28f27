// ImageCanvas: a TCanvas that draws into a QImage pixel by pixel, so every line has exactly the
// pixels the canvas promises. At a fractional screen scale the image holds the screen's own
// pixels, and each picture pixel is drawn as a square of one whole size.
#pragma once

#include "platform/Canvas.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <functional>

class ImageCanvas : public kv::TCanvas {
public:
    // Told the area of the picture, in picture pixels, that each drawing operation changed.
    using ChangeListener = std::function<void(const QRect& changed)>;

    ImageCanvas(QImage& image, ChangeListener changed);

    // The picture's size and how many image pixels one picture pixel spans; 1 unless the image
    // holds the pixels of a fractionally scaled screen.
    void setGeometry(QSize pictureSize, qreal imageScale);

    void setPenColor(kv::TColor color) override { ink = color; }
    kv::TColor penColor() const override { return ink; }
    void setBrushColor(kv::TColor color) override { brush = color; }
    kv::TColor brushColor() const override { return brush; }

    void Rectangle(int x1, int y1, int x2, int y2) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void setPixel(int x, int y) override;
    kv::TRect ClipRect() const override;

private:
    // Where a picture coordinate falls in the image.
    long long imageCoordinate(int v) const;
    // The image pixels of the picture's pixel rectangle from (x1, y1) to (x2, y2), ends excluded.
    QRect imageArea(int x1, int y1, int x2, int y2) const;
    // The square a pen pixel at the image point covers.
    QRect penSquare(long long x, long long y) const;
    void fill(const QRect& area, QRgb rgb);
    void reportChanged(const QRect& imagePixels);

    QImage& image;
    ChangeListener changed;
    QSize area;
    qreal scale = 1;
    // The pen's width in image pixels: one picture pixel, rounded to whole pixels.
    int penWidth = 1;
    kv::TColor ink = kv::clBlack;
    kv::TColor brush = kv::clWhite;
    QPoint position;
};
