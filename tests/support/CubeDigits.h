// The 72 digits of the cube of the examples, as a task file's model line holds them.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

inline std::array<int, 72> cubeDigits() {
    constexpr std::string_view digits = "000100100110110010010000001101101111111011011001"
                                        "000001100101110111010011";
    std::array<int, 72> model{};
    for (std::size_t i = 0; i < model.size(); ++i)
        model[i] = digits[i] - '0';
    return model;
}
