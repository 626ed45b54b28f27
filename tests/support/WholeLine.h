// The exact pixels of a whole line inside a rectangle, worked out column by column (or row by row)
// from the true line in wide integers: the reference a rasterised line is held to.
#pragma once

#include "platform/Canvas.h"

#include <algorithm>
#include <boost/multiprecision/cpp_int.hpp>
#include <utility>
#include <vector>

using Pixel = std::pair<int, int>;

// The pixels inside clip (right and bottom exclusive) of the line from (x0, y0) to (x1, y1),
// (x1, y1) left out, in order from (x0, y0). The line has one pixel at every whole coordinate of
// the axis it runs farther along (x when equally far), and across it the true line's coordinate
// there plus one half, rounded down.
inline std::vector<Pixel> wholeLinePixels(boost::multiprecision::cpp_int x0,
                                          boost::multiprecision::cpp_int y0,
                                          boost::multiprecision::cpp_int x1,
                                          boost::multiprecision::cpp_int y1,
                                          const kv::TRect& clip) {
    using boost::multiprecision::cpp_int;
    const bool xMajor = abs(x1 - x0) >= abs(y1 - y0);
    if (!xMajor) {
        std::swap(x0, y0);
        std::swap(x1, y1);
    }
    const cpp_int du = x1 - x0;
    const cpp_int dw = y1 - y0;
    const int uLow = xMajor ? clip.Left : clip.Top;
    const int uHigh = xMajor ? clip.Right : clip.Bottom;
    const int wLow = xMajor ? clip.Top : clip.Left;
    const int wHigh = xMajor ? clip.Bottom : clip.Right;
    std::vector<Pixel> pixels;
    for (int u = uLow; u < uHigh; ++u) {
        const bool onLine = du > 0 ? x0 <= u && u < x1 : x1 < u && u <= x0;
        if (!onLine)
            continue;
        // w = y0 + (u - x0) dw / du + 1/2, as a fraction with a positive denominator.
        cpp_int numerator = 2 * y0 * du + 2 * (u - x0) * dw + du;
        cpp_int denominator = 2 * du;
        if (denominator < 0) {
            numerator = -numerator;
            denominator = -denominator;
        }
        cpp_int w = numerator / denominator;
        if (w * denominator > numerator)
            w -= 1;
        if (w >= wLow && w < wHigh) {
            const int across = static_cast<int>(w);
            pixels.push_back(xMajor ? Pixel(u, across) : Pixel(across, u));
        }
    }
    if (du < 0)
        std::reverse(pixels.begin(), pixels.end());
    return pixels;
}
