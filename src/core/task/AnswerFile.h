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
// naming the task's file name and title, the hints used and, in a set's answers, the learner:
//   # kvadrilon-answer hints 2 task "turn.ktask" title "Turn the cube" learner "Anna"
// with '"' and '\' in the names escaped by '\', a line end as \n; a header without a learner
// leaves out its last part. A steps answer holds it on its second line, after
// "kvadrilon-steps 1"; a numbers answer on its first.
struct AnswerHeader {
    std::string taskFileName;
    std::string title;
    int hints = 0;
    // Empty where the header names no learner.
    std::string learner;
};
std::string answerHeader(const std::string& taskFileName, const std::string& title, int hints,
                         const std::string& learner = {});
// The header on the first comment line of text, before any step or number, or none.
std::optional<AnswerHeader> readAnswerHeader(std::string_view text);
// The name Save Answer gives the answer to the task file taskFileName, beside it:
// "task-03-answer.ksteps" for "task-03.ktask" (the name's last extension replaced).
std::string answerFileName(const std::string& taskFileName);
// The steps as a steps file with header as its first comment line, as Save Answer writes them.
std::string answerStepsText(const std::string& header, std::span<const Step> steps);

// The answer to goal matrix (16 numbers, row by row) or goal point (3): numbers with a full stop,
// separated by blanks and line ends, lines whose first non-blank is '#' skipped. Anything else,
// or another count, raises EAnswerFileError naming the line.
std::vector<double> readAnswerNumbers(std::string_view text, std::size_t count);

// The entries of a goal matrix or point as typed, kept on a comment line of a set's answer so
// that they come back as they were, an unfinished answer's too:
//   # kvadrilon-typed "2" "" "0.50" ...
// quoted as the header's names. The line of text that holds them, or none.
std::string typedEntriesLine(std::span<const std::string> entries);
std::optional<std::vector<std::string>> readTypedEntries(std::string_view text);

// Numbers as such a file: the header line first when not empty, then four a line (three for a
// point), each the shortest text that reads back the same.
std::string answerNumbersText(const std::string& header, std::span<const double> numbers);

} // namespace kv
