// ImageCanvas: a TCanvas that draws into a QImage pixel by pixel, so every line has exactly the
// pixels the canvas promises.
#pragma once

#include "platform/Canvas.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <functional>
#include <optional>
#include <vector>

class ImageCanvas : public TCanvas {
public:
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

    // The image was replaced from outside: nothing is known about what it shows.
    void imageReplaced();

private:
    // A rectangle as Rectangle leaves it: its area with its outline and fill colours.
    struct Backdrop {
        QRect area;
        QRgb outline = 0;
        QRgb inside = 0;

        bool operator==(const Backdrop&) const = default;
    };

    void fill(const QRect& area, QRgb rgb);
    // Tells the listener that area was drawn on.
    void drawn(const QRect& area);

    QImage& image;
    ChangeListener changed;
    TColor pen = clBlack;
    TColor brush = clWhite;
    QPoint position;
    // The last rectangle drawn, and what was drawn on it since: drawing the same rectangle again
    // changes no pixel outside those places, so only they are reported as changed. This is what
    // keeps the repaint after clearing and redrawing the picture small.
    std::optional<Backdrop> backdrop;
    std::vector<QRect> drawnOnBackdrop;
};
