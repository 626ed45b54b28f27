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
    const std::int64_t steps = dx > dy ? dx : dy;
    // Bresenham along the major axis; the error term decides the minor-axis steps.
    std::int64_t error = (dx > dy ? dx : -dy) / 2;
    std::int64_t x = x0;
    std::int64_t y = y0;
    for (std::int64_t i = 0; i < steps; ++i) {
        plot(x, y);
        const std::int64_t previous = error;
        if (previous > -dx) {
            error -= dy;
            x += stepX;
        }
        if (previous < dy) {
            error += dx;
            y += stepY;
        }
    }
}
