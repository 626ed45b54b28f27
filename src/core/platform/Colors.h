// TColor: 0x00BBGGRR for a fixed colour, or a system colour that the canvas resolves when it
// draws (top bit set, low byte the system colour's index).
#pragma once

#include <cstdint>

namespace kv {

using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clGray = 0x808080;

inline constexpr TColor systemColorFlag = 0x80000000;
inline constexpr TColor clBtnFace = systemColorFlag | 15;
inline constexpr TColor clInfoBk = systemColorFlag | 24;

constexpr bool isSystemColor(TColor color) {
    return (color & systemColorFlag) != 0;
}
constexpr int redOf(TColor color) {
    return static_cast<int>(color & 0xFF);
}
constexpr int greenOf(TColor color) {
    return static_cast<int>((color >> 8) & 0xFF);
}
constexpr int blueOf(TColor color) {
    return static_cast<int>((color >> 16) & 0xFF);
}

} // namespace kv
