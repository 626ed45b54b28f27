// PixelCanvas: a RecordingCanvas that also keeps the colour every pixel of its picture was last
// given, lines rasterised within the picture as the window's canvas does.
#pragma once

#include "platform/LineRaster.h"
#include "support/RecordingCanvas.h"
#include "support/WholeLine.h"

#include <map>

class PixelCanvas : public RecordingCanvas {
public:
    void MoveTo(int x, int y) override {
        RecordingCanvas::MoveTo(x, y);
        position = {x, y};
    }
    void LineTo(int x, int y) override {
        RecordingCanvas::LineTo(x, y);
        kv::rasterLine<kv::Int128>(position.first, position.second, x, y, picture,
                                   [this](int px, int py) {
                                       pixels[{px, py}] = penColor();
                                   });
        position = {x, y};
    }
    // Kept even outside the picture, so that a pixel handed over there shows.
    void setPixel(int x, int y) override {
        RecordingCanvas::setPixel(x, y);
        pixels[{x, y}] = penColor();
    }

    std::map<Pixel, kv::TColor> pixels;

private:
    Pixel position;
};
