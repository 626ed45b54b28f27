// ImageCanvas: a TCanvas that draws into a QImage pixel by pixel, so every line has exactly the
// pixels the canvas promises.
#pragma once

#include "platform/Canvas.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <functional>

class ImageCanvas : public TCanvas {
public:
    // Told the area of the image that each drawing operation changed.
    using ChangeListener = std::function<void(const QRect& changed)>;

    ImageCanvas(QImage& image, ChangeListener changed);

    void setPenColor(TColor color) override { pen = color; }
    TColor penColor() const override { return pen; }
    void setBrushColor(TColor color) override { brush = color; }
    TColor brushColor() const override { return brush; }

    void Rectangle(int x1, int y1, int x2, int y2) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void setPixel(int x, int y) override;
    TRect ClipRect() const override;

private:
    void fill(const QRect& area, QRgb rgb);

    QImage& image;
    ChangeListener changed;
    TColor pen = clBlack;
    TColor brush = clWhite;
    QPoint position;
};
