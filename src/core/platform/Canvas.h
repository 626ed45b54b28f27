// TCanvas: the drawing surface the model draws on.
#pragma once

#include "platform/Colors.h"

namespace kv {

struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
};

class TCanvas {
public:
    virtual ~TCanvas() = default;

    virtual void setPenColor(TColor color) = 0;
    virtual TColor penColor() const = 0;
    virtual void setBrushColor(TColor color) = 0;
    virtual TColor brushColor() const = 0;

    // Fills with the brush and outlines with the pen; right and bottom are exclusive.
    virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
    // Sets the current position without drawing.
    virtual void MoveTo(int x, int y) = 0;
    // A one-pixel line from the current position, leaving out the end pixel; (x, y) becomes
    // current.
    virtual void LineTo(int x, int y) = 0;
    // Sets one pixel to the pen colour; the current position stays as it is.
    virtual void setPixel(int x, int y) = 0;
    // The area drawing can reach; everything outside it is cut off.
    virtual TRect ClipRect() const = 0;
};

} // namespace kv
