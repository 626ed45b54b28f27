// The lines the task and answer files skip, and their numbers; points kept whole in a label.
#include "task/TaskText.h"

#include "model/EditedText.h"
#include "task/TaskText_p.h"

#include <algorithm>
#include <cmath>

namespace kv {

namespace {

constexpr std::string_view nonBreakingSpace = "\u00A0";
constexpr std::size_t mostValues = 4;

// The bracketed group text opens with: its length up to its ')', or none where it is no group of
// at most mostValues values.
std::size_t groupLength(std::string_view text) {
    const std::size_t close = text.find_first_of("()", 1);
    if (close == std::string_view::npos || text[close] != ')')
        return 0;
    const std::string_view group = text.substr(0, close + 1);
    const auto separators =
        std::ranges::count_if(group, [](char c) { return c == ',' || c == ';'; });
    return static_cast<std::size_t>(separators) < mostValues ? group.size() : 0;
}

} // namespace

std::string unbrokenPoints(std::string_view text) {
    std::string kept;
    while (!text.empty()) {
        const std::size_t length = text.front() == '(' ? groupLength(text) : 0;
        if (length == 0) {
            kept += text.front();
            text.remove_prefix(1);
            continue;
        }
        for (std::size_t i = 0; i < length; ++i) {
            const bool afterSeparator =
                i > 0 && text[i] == ' ' && (text[i - 1] == ',' || text[i - 1] == ';');
            if (afterSeparator)
                kept += nonBreakingSpace;
            else
                kept += text[i];
        }
        text.remove_prefix(length);
    }
    return kept;
}

bool isSkipped(std::string_view line) {
    const std::string_view text = trimmed(line);
    return text.empty() || text.starts_with('#');
}

std::optional<double> numberOf(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

bool isOutOfRange(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc::result_out_of_range && end == text.data() + text.size();
}

} // namespace kv
