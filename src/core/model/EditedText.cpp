// Lines and words as an editor leaves them.
#include "model/EditedText.h"

#include "model/StepText.h"
#include "platform/Translation.h"

#include <algorithm>

namespace kv {

namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

} // namespace

std::vector<std::string_view> linesOf(std::string_view text) {
    // Only a mark at the very start is dropped; one further in stays part of its line.
    if (text.starts_with(byteOrderMark))
        text.remove_prefix(byteOrderMark.size());
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        // When no LF remains, find returns npos and min turns it into the text's end, so a last
        // line without an LF still counts; "a\r\nb" gives "a" and "b".
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.push_back(line);
        // Skips the LF as well; the clamp lets a last line without one empty the text. A trailing
        // LF adds no empty line: "a\n" gives just "a".
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return lines;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::vector<std::string_view> wordsOf(std::string_view text) {
    std::vector<std::string_view> words;
    while (!text.empty()) {
        const auto start = std::ranges::find_if_not(text, isBlank);
        const auto end = std::find_if(start, text.end(), isBlank);
        if (start != end)
            words.emplace_back(start, end);
        // Trailing blanks leave start and end both at the text's end, so no word is added and the
        // loop ends.
        text = {end, text.end()};
    }
    return words;
}

std::string_view trimmed(std::string_view text) {
    const auto start = std::ranges::find_if_not(text, isBlank);
    // The backward scan stops at start, so an all-blank text gives an empty view rather than
    // crossing ends.
    const auto end = std::find_if_not(text.rbegin(), std::reverse_iterator(start), isBlank).base();
    return {start, end};
}

std::optional<std::string> headerFault(std::span<const std::string_view> lines,
                                       std::string_view header) {
    const std::string expected = filled(translate("Files", "\"%1\""), {std::string(header)});
    if (lines.empty())
        return translate("Files", "the file is empty");
    const std::string_view first = trimmed(lines.front());
    if (first.empty())
        return filled(translate("Files", "the first line is blank, not %1"), {expected});
    // The header is split into words the same way, so "  Steps \t file " matches a header "Steps
    // file"; the length limit applies to the trimmed line.
    if (first.size() > longestLine || wordsOf(first) != wordsOf(header))
        return filled(translate("Files", "the first line is %1, not %2"),
                      {quotedPiece(first), expected});
    return std::nullopt;
}

} // namespace kv
