// The text files a person writes in an editor (steps files, task files): a byte-order mark left
// in front, LF or CRLF line ends, values separated by runs of spaces and tabs, a header line.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

// Longer lines are refused: the longest a person writes, a typed matrix, takes well under a
// tenth of this.
inline constexpr std::size_t longestLine = 4096;

// The lines of text without their ends, a leading byte-order mark left out; a CR before the LF
// belongs to the end.
std::vector<std::string_view> linesOf(std::string_view text);

bool isBlank(char c);
// The words of a line: what runs of blanks separate, blanks at its ends left out.
std::vector<std::string_view> wordsOf(std::string_view text);
std::string_view trimmed(std::string_view text);

// What is wrong with the first of lines as header, whatever blanks an editor left around or
// between its words; nothing when it is the header.
std::optional<std::string> headerFault(std::span<const std::string_view> lines,
                                       std::string_view header);

} // namespace kv
