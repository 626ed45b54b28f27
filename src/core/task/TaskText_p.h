// What the task file's and the answer files' readers and writers share: the lines they skip and
// the numbers they read and write, with a full stop whatever the locale.
#pragma once

#include <charconv>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

namespace kv {

// A blank line, or one whose first non-blank is '#'.
bool isSkipped(std::string_view line);
// A finite number with a full stop, or none.
std::optional<double> numberOf(std::string_view text);
// Whether text is a number with a full stop beyond the double range, as 1e400.
bool isOutOfRange(std::string_view text);
// The shortest text that reads back as the same number, with a full stop.
template <typename Number> std::string numberText(Number value) {
    char text[64];
    const auto end = std::to_chars(std::begin(text), std::end(text), value).ptr;
    return {text, end};
}

} // namespace kv
