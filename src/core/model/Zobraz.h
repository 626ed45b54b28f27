// Zobraz: the model store - twelve segments' endpoints, their picture positions, loading from
// the model file, fitting to picture space and drawing.
#pragma once

#include "geometry/Transform.h"
#include "platform/Colors.h"

#include <array>
#include <string>

// The path load reads, as the design names it: the open command sets it.
extern std::string fileName;

namespace kv {

class TCanvas;

class Zobraz : public Transform {
public:
    static constexpr int MAX_POINTS = 50;
    static constexpr int SEGMENTS_PER_MODEL = 12;
    // The endpoints in use: two a segment.
    static constexpr int POINTS_PER_MODEL = 2 * SEGMENTS_PER_MODEL;

    // Segment k joins points[2k] and points[2k + 1].
    std::array<Point3D, MAX_POINTS> points{};
    std::array<Point2D, MAX_POINTS> screenPoints{};
    int segmentCount = 0;

    // Reads the model file at path (model/ModelFile.h); a file that cannot be read or is not a
    // complete model is reported with ShowMessage and leaves the points as they were.
    void load(const std::string& path);
    // Reads the file named by fileName.
    void load();
    // File digits 0..9 to picture-space model coordinates.
    void fitToScreen();

    // Projects every endpoint into screenPoints and draws the segments in black, then the axis
    // marker.
    void draw(TCanvas& canvas);
    // One line between the projections of two points in whole units; screenPoints stay as they are.
    void drawLine(int x1, int y1, int z1, int x2, int y2, int z2, TCanvas& canvas, TColor color);
};

} // namespace kv
