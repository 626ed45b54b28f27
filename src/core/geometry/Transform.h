// Transform: the point operations and the oblique projection. Intermediates are extended
// precision; every result coordinate is rounded to single once, and overflow raises EOverflow.
#pragma once

#include "geometry/Points.h"

namespace kv {

class TStrings;

// theta = (angle * pi) * (1/180), both products extended, then rounded to double: the angle every
// whole-degree rotation turns by.
double degreesToRadians(int angle);

// Each operation stores its input in lastPoint, then its result; an operation that fails leaves
// its input there.
class Transform {
public:
    Point3D lastPoint;
    Point2D lastProjection;

    // u = -0.8x + 0.87y, v = -0.5x - 0.5y + z.
    Point2D project(float x, float y, float z);

    Point3D translate(int dx, int dy, int dz, Point3D p);
    // Appends "sx = ", "sy = ", "sz = " lines with the scaled coordinates to trace.
    Point3D scale(float sx, float sy, float sz, Point3D p, TStrings& trace);

    // Right-handed rotations by whole degrees.
    Point3D rotateX(int angle, Point3D p);
    Point3D rotateY(int angle, Point3D p);
    Point3D rotateZ(int angle, Point3D p);

    // The same rotations by an angle in radians, for angles that are not whole degrees.
    Point3D rotateXRadians(double theta, Point3D p);
    Point3D rotateYRadians(double theta, Point3D p);
    Point3D rotateZRadians(double theta, Point3D p);
};

} // namespace kv
