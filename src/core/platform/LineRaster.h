// The pixels of a one-pixel line that lie within a clip rectangle: exactly the pixels of the whole
// line, end pixel left out, found in time proportional to the visible ones however far away the
// ends lie.
#pragma once

#include "platform/Canvas.h"

#include <cstdint>
#include <type_traits>

namespace kv {

// The arithmetic for lines between int ends.
__extension__ using Int128 = __int128;

// a / b rounded toward minus infinity; b > 0.
template <typename Int> Int floorDivide(const Int& a, const Int& b) {
    Int quotient = a / b;
    if (quotient * b > a)
        quotient -= 1;
    return quotient;
}

// a / b rounded toward plus infinity; b > 0.
template <typename Int> Int ceilDivide(const Int& a, const Int& b) {
    return -floorDivide<Int>(-a, b);
}

// One coordinate of a line as seen from its start: offset t stands for start + step * t, and the
// offsets of the line run from 0 to length.
template <typename Int> struct RasterAxis {
    Int start;
    Int length;
    bool forward;

    RasterAxis(const Int& start, const Int& end)
        : start(start), length(end >= start ? Int(end - start) : Int(start - end)),
          forward(end >= start) {}

    // The first and the last offset whose coordinate lies in [low, high).
    Int firstWithin(int low, int high) const {
        return forward ? Int(low - start) : Int(start - (high - 1));
    }
    Int lastWithin(int low, int high) const {
        return forward ? Int(high - 1 - start) : Int(start - low);
    }
    std::int64_t at(const Int& offset) const {
        const Int coordinate = forward ? Int(start + offset) : Int(start - offset);
        return static_cast<std::int64_t>(coordinate);
    }
    int step() const { return forward ? 1 : -1; }
};

// Calls plot(x, y) for every pixel within clip (right and bottom exclusive) of the line from
// (x0, y0) toward (x1, y1), in order from (x0, y0); (x1, y1) is left out. Along the axis the line
// runs farther (x when equally far) it has one pixel for every whole coordinate; across it, the
// pixel nearest the exact line, a half rounded toward the larger coordinate, so that a line and
// its reverse have the same pixels. Int must hold 16 * M * M, M bounding the magnitudes of the
// ends and of clip's edges: Int128 does for ends within 2^61, wider ends need a wider type.
template <typename Int, typename Plot>
void rasterLine(const std::type_identity_t<Int>& x0, const std::type_identity_t<Int>& y0,
                const std::type_identity_t<Int>& x1, const std::type_identity_t<Int>& y1,
                const TRect& clip, Plot plot) {
    const RasterAxis<Int> alongX(x0, x1);
    const RasterAxis<Int> alongY(y0, y1);
    const bool xMajor = alongX.length >= alongY.length;
    const RasterAxis<Int>& major = xMajor ? alongX : alongY;
    const RasterAxis<Int>& minor = xMajor ? alongY : alongX;
    const int majorLow = xMajor ? clip.Left : clip.Top;
    const int majorHigh = xMajor ? clip.Right : clip.Bottom;
    const int minorLow = xMajor ? clip.Top : clip.Left;
    const int minorHigh = xMajor ? clip.Bottom : clip.Right;

    // Pixel i (0 <= i < major.length) lies at minor offset k(i), i * minor.length / major.length
    // rounded to nearest: k(i) = floor((2 i minor + major - bias) / (2 major)), where bias takes
    // a half down in offsets when the minor axis runs backward.
    const Int bias = minor.forward ? 0 : 1;
    const Int twiceMajor = 2 * major.length;
    const Int twiceMinor = 2 * minor.length;
    // The visible pixels are those with i in [first, last]; k(i) never decreases, so they are
    // one run.
    Int first = major.firstWithin(majorLow, majorHigh);
    if (first < 0)
        first = 0;
    Int last = major.lastWithin(majorLow, majorHigh);
    if (last > major.length - 1)
        last = major.length - 1;
    // k(i) runs from 0 to at most minor.length, so a bound outside that range cuts nothing.
    const Int minorFirst = minor.firstWithin(minorLow, minorHigh);
    const Int minorLast = minor.lastWithin(minorLow, minorHigh);
    if (minorFirst > 0) {
        if (minor.length == 0)
            return;
        // k(i) >= minorFirst  <=>  2 i minor >= major (2 minorFirst - 1) + bias.
        const Int entry = ceilDivide<Int>(major.length * (2 * minorFirst - 1) + bias, twiceMinor);
        if (entry > first)
            first = entry;
    }
    if (minorLast < minor.length) {
        if (minorLast < 0)
            return;
        // k(i) <= minorLast  <=>  2 i minor < major (2 minorLast + 1) + bias.
        const Int exit =
            floorDivide<Int>(major.length * (2 * minorLast + 1) + bias - 1, twiceMinor);
        if (exit < last)
            last = exit;
    }
    if (first > last)
        return;

    // Invariant at pixel i: 2 i minor + major - bias == 2 major k + error, 0 <= error < 2 major.
    Int error = twiceMinor * first + major.length - bias;
    Int k = 0;
    if (error >= twiceMajor) {
        k = error / twiceMajor;
        error -= k * twiceMajor;
    }
    std::int64_t u = major.at(first);
    std::int64_t w = minor.at(k);
    const auto count = static_cast<std::int64_t>(Int(last - first)) + 1;
    for (std::int64_t n = 0; n < count; ++n) {
        if (xMajor)
            plot(static_cast<int>(u), static_cast<int>(w));
        else
            plot(static_cast<int>(w), static_cast<int>(u));
        u += major.step();
        error += twiceMinor;
        if (error >= twiceMajor) {
            error -= twiceMajor;
            w += minor.step();
        }
    }
}

} // namespace kv
