// RecordingCanvas: a TCanvas that keeps every call as an event, so a test can assert the exact
// sequence of colours, rectangles and lines a drawing operation produced.
#pragma once

#include "platform/Canvas.h"

#include <ostream>
#include <vector>

// One recorded canvas call: color matters for the two colour kinds, x1 to y2 for Rectangle, and
// only x1 and y1 for MoveTo, LineTo and Pixel.
struct CanvasEvent {
    enum class Kind { PenColor, BrushColor, Rectangle, MoveTo, LineTo, Pixel };

    Kind kind = Kind::PenColor;
    kv::TColor color = 0;
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;

    // The factories leave unused fields at zero, so the defaulted == works; moveTo(3, 4) equals
    // {MoveTo, 0, 3, 4, 0, 0}.
    static CanvasEvent pen(kv::TColor color) { return {Kind::PenColor, color}; }
    static CanvasEvent brush(kv::TColor color) { return {Kind::BrushColor, color}; }
    static CanvasEvent rectangle(int x1, int y1, int x2, int y2) {
        return {Kind::Rectangle, 0, x1, y1, x2, y2};
    }
    static CanvasEvent moveTo(int x, int y) { return {Kind::MoveTo, 0, x, y}; }
    static CanvasEvent lineTo(int x, int y) { return {Kind::LineTo, 0, x, y}; }
    static CanvasEvent pixel(int x, int y) { return {Kind::Pixel, 0, x, y}; }

    bool operator==(const CanvasEvent&) const = default;
};

// Shows an event in test failure output; colours are printed in hex, then std::dec is restored so
// that later numbers on the stream print in decimal.
inline std::ostream& operator<<(std::ostream& out, const CanvasEvent& e) {
    switch (e.kind) {
    case CanvasEvent::Kind::PenColor:
        return out << "pen(0x" << std::hex << e.color << std::dec << ")";
    case CanvasEvent::Kind::BrushColor:
        return out << "brush(0x" << std::hex << e.color << std::dec << ")";
    case CanvasEvent::Kind::Rectangle:
        return out << "Rectangle(" << e.x1 << ", " << e.y1 << ", " << e.x2 << ", " << e.y2 << ")";
    case CanvasEvent::Kind::MoveTo:
        return out << "MoveTo(" << e.x1 << ", " << e.y1 << ")";
    case CanvasEvent::Kind::LineTo:
        return out << "LineTo(" << e.x1 << ", " << e.y1 << ")";
    case CanvasEvent::Kind::Pixel:
        return out << "setPixel(" << e.x1 << ", " << e.y1 << ")";
    }
    // Reached only when kind holds a value outside the enum; nothing is written.
    return out;
}

// The picture's size: 615 x 495 pixels.
class RecordingCanvas : public kv::TCanvas {
public:
    // Returned by ClipRect whatever has been drawn; PixelCanvas also rasterises its lines within
    // it.
    static constexpr kv::TRect picture{0, 0, 615, 495};

    // Each setter both remembers the colour for its getter and records an event; the getters
    // record nothing.
    void setPenColor(kv::TColor color) override {
        pen = color;
        events.push_back(CanvasEvent::pen(color));
    }
    kv::TColor penColor() const override { return pen; }
    void setBrushColor(kv::TColor color) override {
        brush = color;
        events.push_back(CanvasEvent::brush(color));
    }
    kv::TColor brushColor() const override { return brush; }
    // The drawing calls only record events and keep no pixels of their own.
    void Rectangle(int x1, int y1, int x2, int y2) override {
        events.push_back(CanvasEvent::rectangle(x1, y1, x2, y2));
    }
    void MoveTo(int x, int y) override { events.push_back(CanvasEvent::moveTo(x, y)); }
    void LineTo(int x, int y) override { events.push_back(CanvasEvent::lineTo(x, y)); }
    void setPixel(int x, int y) override { events.push_back(CanvasEvent::pixel(x, y)); }
    kv::TRect ClipRect() const override { return picture; }

    std::vector<CanvasEvent> events;

private:
    // The colours before any setter is called; they never show up in events.
    kv::TColor pen = kv::clBlack;
    kv::TColor brush = kv::clWhite;
};
