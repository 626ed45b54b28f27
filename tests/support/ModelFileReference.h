// What a model file must load as, worked out independently of the reader: the first 72
// coordinate characters (whitespace skipped) must all be digits; anything else is not a model.
#pragma once

#include "model/Zobraz.h"

#include <array>
#include <optional>
#include <string_view>

// The 24 points a complete model file loads as, fitted to picture space; nothing when the file
// is not a complete model.
inline std::optional<std::array<kv::Point3D, kv::Zobraz::POINTS_PER_MODEL>>
fittedModelOf(std::string_view bytes) {
    std::array<int, 3 * kv::Zobraz::POINTS_PER_MODEL> digits{};
    std::size_t count = 0;
    for (const char byte : bytes) {
        if (count == digits.size())
            break;
        if (byte == ' ' || (byte >= '\t' && byte <= '\r'))
            continue;
        if (byte < '0' || byte > '9')
            return std::nullopt;
        digits[count++] = byte - '0';
    }
    if (count < digits.size())
        return std::nullopt;
    std::array<kv::Point3D, kv::Zobraz::POINTS_PER_MODEL> points;
    for (int i = 0; i < kv::Zobraz::POINTS_PER_MODEL; ++i)
        points[i] = {static_cast<float>(digits[3 * i] * 100 - 150),
                     static_cast<float>(digits[3 * i + 1] * 100 + 250),
                     static_cast<float>(digits[3 * i + 2] * 100 + 320)};
    return points;
}
