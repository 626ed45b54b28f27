// The answer files a learner saves and the batch check reads: a steps file for a goal pose, the
// numbers of a typed matrix or point otherwise, each with the header line naming its task.
#pragma once

#include "model/Steps.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

// The first comment line of a saved answer (a comment, so that the answer stays a steps file),
// naming the task's file name and title and the hints used:
//   # kvadrilon-answer hints 2 task "turn.ktask" title "Turn the cube"
// with '"' and '\' in the names escaped by '\', a line end as \n. A steps answer holds it on its
// second line, after "kvadrilon-steps 1"; a numbers answer on its first.
struct AnswerHeader {
    std::string taskFileName;
    std::string title;
    int hints = 0;
};
std::string answerHeader(const std::string& taskFileName, const std::string& title, int hints);
// The header on the first comment line of text, before any step or number, or none.
std::optional<AnswerHeader> readAnswerHeader(std::string_view text);
// The steps as a steps file with header as its first comment line, as Save Answer writes them.
std::string answerStepsText(const std::string& header, std::span<const Step> steps);

// The answer to goal matrix (16 numbers, row by row) or goal point (3): numbers with a full stop,
// separated by blanks and line ends, lines whose first non-blank is '#' skipped. Anything else,
// or another count, raises EAnswerFileError naming the line.
std::vector<double> readAnswerNumbers(std::string_view text, std::size_t count);

// Numbers as such a file: the header line first when not empty, then four a line (three for a
// point), each the shortest text that reads back the same.
std::string answerNumbersText(const std::string& header, std::span<const double> numbers);

} // namespace kv
