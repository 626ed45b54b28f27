// The answer files: the header line naming the task, and the numbers of a matrix or point answer.
#include "task/AnswerFile.h"

#include "model/EditedText.h"
#include "model/StepText.h"
#include "model/StepsFile.h"
#include "platform/Exceptions.h"
#include "platform/Translation.h"
#include "task/TaskText_p.h"

#include <algorithm>
#include <charconv>

namespace kv {

namespace {

// The marks that begin a header line and a typed-entries line, and the line a steps file opens
// with; readAnswerHeader compares stepsHeader word by word, so spacing differences on that line
// still match it.
constexpr std::string_view answerMark = "# kvadrilon-answer";
constexpr std::string_view stepsHeader = "kvadrilon-steps 1";
constexpr std::string_view typedMark = "# kvadrilon-typed";

// Puts a backslash before each '"' and '\', and writes a line end as \n, so a name fits between
// quotes on one line; takeQuoted undoes exactly this. For example, a title containing say "hi"
// comes out with each quote escaped.
std::string escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out;
}

// A quoted name from the front of text, escapes undone; none when it is not one.
std::optional<std::string> takeQuoted(std::string_view& text) {
    // Text must open with '"'. Scanning stops at the first unescaped '"', after which text is
    // advanced past the closing quote.
    if (!text.starts_with('"'))
        return std::nullopt;
    std::string name;
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (text[i] == '"') {
            text.remove_prefix(i + 1);
            return name;
        }
        if (text[i] == '\\') {
            // A backslash as the last character means no closing quote can follow, so there is no
            // name.
            if (++i == text.size())
                return std::nullopt;
            // Only \n has a meaning of its own; any other escaped character, such as \" or \\,
            // stands for itself.
            name += text[i] == 'n' ? '\n' : text[i];
        } else {
            name += text[i];
        }
    }
    // Reached when no closing quote is found; text is then left as it was.
    return std::nullopt;
}

// Takes word from the front of the trimmed text only as a whole word: it must end the text or be
// followed by a blank. So "#kvadrilon-answer" fails at "#", and "hints2" fails at "hints".
bool takeWord(std::string_view& text, std::string_view word) {
    text = trimmed(text);
    if (!text.starts_with(word))
        return false;
    text.remove_prefix(word.size());
    return text.empty() || isBlank(text.front());
}

// The header's fields from its line, or none when the line is not one.
std::optional<AnswerHeader> headerOfLine(std::string_view line) {
    if (!takeWord(line, "#") || !takeWord(line, "kvadrilon-answer") || !takeWord(line, "hints"))
        return std::nullopt;
    line = trimmed(line);
    // The hints count runs up to the first space or tab, or to the end of the line.
    const std::string_view digits =
        line.substr(0, std::min(line.find_first_of(" \t"), line.size()));
    AnswerHeader read;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), read.hints);
    // Rejects an empty count, a failed parse, trailing characters ("2x") and negative counts;
    // from_chars accepts "-1", so the sign is checked here. "hints 2 task" reads 2.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() ||
        read.hints < 0)
        return std::nullopt;
    line.remove_prefix(digits.size());
    if (!takeWord(line, "task"))
        return std::nullopt;
    line = trimmed(line);
    const auto name = takeQuoted(line);
    if (!name || !takeWord(line, "title"))
        return std::nullopt;
    line = trimmed(line);
    const auto title = takeQuoted(line);
    if (!title)
        return std::nullopt;
    read.taskFileName = *name;
    read.title = *title;
    // The learner part is optional: a line that ends after the title is a complete header with an
    // empty learner.
    if (trimmed(line).empty())
        return read;
    if (!takeWord(line, "learner"))
        return std::nullopt;
    line = trimmed(line);
    const auto learner = takeQuoted(line);
    // Anything after the learner's name makes the line no header at all.
    if (!learner || !trimmed(line).empty())
        return std::nullopt;
    read.learner = *learner;
    return read;
}

} // namespace

std::string answerHeader(const std::string& taskFileName, const std::string& title, int hints,
                         const std::string& learner) {
    const std::string header = std::string(answerMark) + " hints " + std::to_string(hints) +
                               " task \"" + escaped(taskFileName) + "\" title \"" + escaped(title) +
                               "\"";
    // An empty learner leaves out the whole learner part, which headerOfLine reads back as an
    // empty learner.
    return learner.empty() ? header : header + " learner \"" + escaped(learner) + "\"";
}

std::string answerFileName(const std::string& taskFileName) {
    // Only the last extension is replaced: "task-03.ktask" gives "task-03-answer.ksteps", and
    // "a.b.ktask" gives "a.b-answer.ksteps". A name with no dot, or whose only dot is its first
    // character (".ktask"), keeps the whole name before the suffix.
    const std::size_t dot = taskFileName.find_last_of('.');
    const std::string base =
        dot == std::string::npos || dot == 0 ? taskFileName : taskFileName.substr(0, dot);
    return base + "-answer.ksteps";
}

std::optional<AnswerHeader> readAnswerHeader(std::string_view text) {
    for (const std::string_view line : linesOf(text)) {
        const std::string_view words = trimmed(line);
        // Blank lines and the steps file's first line are passed over. The first other line
        // decides: if it starts with '#' it must parse as a header, otherwise there is none. A
        // different comment line coming first therefore also gives none.
        if (words.empty() || wordsOf(words) == wordsOf(stepsHeader))
            continue;
        return words.starts_with('#') ? headerOfLine(words) : std::nullopt;
    }
    return std::nullopt;
}

std::string answerStepsText(const std::string& header, std::span<const Step> steps) {
    const std::string text = stepsFileText(steps);
    // The header goes after the steps file's first line. If the text had no line end, npos + 1
    // would wrap to 0 and the header would go first.
    const std::size_t second = text.find('\n') + 1;
    return text.substr(0, second) + header + "\n" + text.substr(second);
}

std::string typedEntriesLine(std::span<const std::string> entries) {
    std::string line(typedMark);
    // Every entry is quoted, an empty one as "", so the count and position of entries survive.
    for (const std::string& entry : entries)
        line += " \"" + escaped(entry) + "\"";
    return line;
}

std::optional<std::vector<std::string>> readTypedEntries(std::string_view text) {
    for (std::string_view line : linesOf(text)) {
        // Only the first line marked as typed entries is read. An unquoted or unclosed entry on
        // that line gives none rather than a search for a later line, and a mark with nothing
        // after it gives an empty list.
        if (!takeWord(line, "#") || !takeWord(line, "kvadrilon-typed"))
            continue;
        std::vector<std::string> entries;
        for (line = trimmed(line); !line.empty(); line = trimmed(line)) {
            std::optional<std::string> entry = takeQuoted(line);
            if (!entry)
                return std::nullopt;
            entries.push_back(std::move(*entry));
        }
        return entries;
    }
    return std::nullopt;
}

std::vector<double> readAnswerNumbers(std::string_view text, std::size_t count) {
    const std::vector<std::string_view> lines = linesOf(text);
    std::vector<double> numbers;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Lines are counted from 1 in the errors.
        const int line = static_cast<int>(i + 1);
        if (lines[i].size() > longestLine)
            throw EAnswerFileError(line, filled(translate("Files", "the line is longer than %1 "
                                                                   "characters"),
                                                {std::to_string(longestLine)}));
        if (isSkipped(lines[i]))
            continue;
        for (std::string_view word : wordsOf(lines[i])) {
            const std::optional<double> number = numberOf(word);
            // A word that fails to read is reported as out of range when isOutOfRange says so, and
            // otherwise as not a number.
            if (!number && isOutOfRange(word))
                throw EAnswerFileError(
                    line, filled(translate("TaskFile", "the number %1 is outside its range"),
                                 {quotedPiece(word)}));
            if (!number)
                throw EAnswerFileError(
                    line, filled(translate("TaskFile", "%1 is not a number with a full stop"),
                                 {quotedPiece(word)}));
            // Throws as soon as the first extra number appears, naming its line.
            if (numbers.size() == count)
                throw EAnswerFileError(line, filled(translate("TaskFile", "more than %1 numbers"),
                                                    {std::to_string(count)}));
            numbers.push_back(*number);
        }
    }
    const int read = static_cast<int>(numbers.size());
    if (numbers.size() != count)
        throw EAnswerFileError(static_cast<int>(std::max<std::size_t>(lines.size(), 1)),
                               filled(translate("TaskFile", "%n numbers, not %1", nullptr, read),
                                      {std::to_string(count)}));
    return numbers;
}

std::string answerNumbersText(const std::string& header, std::span<const double> numbers) {
    // Sixteen numbers go four to a line. Any other count goes on one line, so a point gives "x y
    // z\n". The max with 1 keeps the modulo from dividing by zero when there are no numbers, in
    // which case only the header is written.
    const std::size_t perLine = numbers.size() == 16 ? 4 : std::max<std::size_t>(numbers.size(), 1);
    std::string text = header.empty() ? "" : header + "\n";
    for (std::size_t i = 0; i < numbers.size(); ++i)
        text += numberText(numbers[i]) + ((i + 1) % perLine == 0 ? "\n" : " ");
    return text;
}

} // namespace kv
