// The point operations and the projection.
#include "geometry/Transform.h"

#include "platform/Conversions.h"
#include "platform/FloatRules.h"
#include "platform/Lines.h"

#include <cmath>

namespace kv {

namespace {

using Extended = long double;

// a*c + b*s with the first product rounded to double before the second is added.
float rotated(float a, double c, float b, double s) {
    // The cast to double rounds a*c on its own, while b*s stays extended until the sum, so only
    // the two roundings named above touch the result.
    const auto first = static_cast<double>(static_cast<Extended>(a) * c);
    return roundToSingle(first + static_cast<Extended>(b) * s);
}

} // namespace

// For 90: 90·π in extended times the extended 1/180 gives about 1.5707963267948966 once rounded to
// double, so cos of it is about 6e-17 rather than 0.
double degreesToRadians(int angle) {
    constexpr double pi = 3.141592653589793;
    constexpr Extended oneOver180 = 1.0L / 180;
    return static_cast<double>((static_cast<Extended>(angle) * pi) * oneOver180);
}

Point2D Transform::project(float x, float y, float z) {
    lastPoint = {x, y, z};
    // The coefficients are float literals widened, so they are the single-precision values nearest
    // 0.8 and 0.87. For (1, 1, 0), u is about 0.07 and v is -1.
    const Extended u = static_cast<Extended>(-0.8f) * x + static_cast<Extended>(0.87f) * y;
    const Extended v = static_cast<Extended>(-0.5f) * x + static_cast<Extended>(-0.5f) * y +
                       static_cast<Extended>(1.0f) * z;
    lastProjection = {roundToSingle(u), roundToSingle(v)};
    return lastProjection;
}

Point3D Transform::translate(int dx, int dy, int dz, Point3D p) {
    lastPoint = p;
    // Each int is added in extended precision, so a large offset adds exactly before the one
    // rounding to single.
    lastPoint = {roundToSingle(static_cast<Extended>(p.x) + dx),
                 roundToSingle(static_cast<Extended>(p.y) + dy),
                 roundToSingle(static_cast<Extended>(p.z) + dz)};
    return lastPoint;
}

Point3D Transform::scale(float sx, float sy, float sz, Point3D p, TStrings& trace) {
    lastPoint = p;
    const Point3D scaled{roundToSingle(static_cast<Extended>(p.x) * sx),
                         roundToSingle(static_cast<Extended>(p.y) * sy),
                         roundToSingle(static_cast<Extended>(p.z) * sz)};
    lastPoint = scaled;
    // The trace gets lines only after all three coordinates have rounded, so a scale that raises
    // leaves the trace untouched.
    trace.Add("sx = " + FloatToStr(scaled.x));
    trace.Add("sy = " + FloatToStr(scaled.y));
    trace.Add("sz = " + FloatToStr(scaled.z));
    return scaled;
}

Point3D Transform::rotateX(int angle, Point3D p) {
    return rotateXRadians(degreesToRadians(angle), p);
}

Point3D Transform::rotateY(int angle, Point3D p) {
    return rotateYRadians(degreesToRadians(angle), p);
}

Point3D Transform::rotateZ(int angle, Point3D p) {
    return rotateZRadians(degreesToRadians(angle), p);
}

Point3D Transform::rotateXRadians(double theta, Point3D p) {
    lastPoint = p;
    const double c = std::cos(theta);
    const double s = std::sin(theta);
    // y' = y·c − z·s and z' = y·s + z·c. At 90 degrees, (0, 1, 0) becomes (0, about 6e-17, 1).
    lastPoint = {p.x, rotated(p.y, c, p.z, -s), rotated(p.y, s, p.z, c)};
    return lastPoint;
}

Point3D Transform::rotateYRadians(double theta, Point3D p) {
    lastPoint = p;
    const double c = std::cos(theta);
    const double s = std::sin(theta);
    // x' = x·c + z·s and z' = z·c − x·s, so the y axis turns z toward x.
    lastPoint = {rotated(p.x, c, p.z, s), p.y, rotated(p.z, c, p.x, -s)};
    return lastPoint;
}

Point3D Transform::rotateZRadians(double theta, Point3D p) {
    lastPoint = p;
    const double c = std::cos(theta);
    const double s = std::sin(theta);
    // x' = x·c − y·s and y' = y·c + x·s, so z stays unchanged.
    lastPoint = {rotated(p.x, c, p.y, -s), rotated(p.y, c, p.x, s), p.z};
    return lastPoint;
}

} // namespace kv
