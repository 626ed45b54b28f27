// The pixels of a one-pixel line, end pixel left out, the same whichever way the line is drawn
// except for which end is dropped.
#pragma once

#include <cstdint>
#include <cstdlib>

// Calls plot(x, y) for every pixel of the line from (x0, y0) toward (x1, y1), (x1, y1) excluded.
template <typename Plot>
void rasterLine(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1, Plot plot) {
    const std::int64_t dx = std::llabs(x1 - x0);
    const std::int64_t dy = std::llabs(y1 - y0);
    const std::int64_t stepX = x0 < x1 ? 1 : -1;
    const std::int64_t stepY = y0 < y1 ? 1 : -1;
    const bool alongX = dx >= dy;
    const std::int64_t major = alongX ? dx : dy;
    const std::int64_t minor = alongX ? dy : dx;
    // Where the exact line passes half-way between two pixels, the one toward larger minor
    // coordinates is taken, so both directions pick the same pixel.
    const bool takeTies = (alongX ? stepY : stepX) > 0;
    // Bresenham along the major axis: error is 2 * (distance covered along the minor axis minus
    // the minor steps taken) - 1, in units of half a major extent.
    std::int64_t error = -major;
    std::int64_t x = x0;
    std::int64_t y = y0;
    for (std::int64_t i = 0; i < major; ++i) {
        plot(x, y);
        error += 2 * minor;
        const bool minorStep = error > 0 || (error == 0 && takeTies);
        if (minorStep)
            error -= 2 * major;
        if (alongX || minorStep)
            x += stepX;
        if (!alongX || minorStep)
            y += stepY;
    }
}
