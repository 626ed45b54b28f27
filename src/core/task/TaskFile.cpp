// The task file's reader and writer, the points a task starts from and aims at, and the answer
// files: their header line and the numbers of a matrix or point answer.
#include "task/TaskFile.h"

#include "model/EditedText.h"
#include "model/StepText.h"
#include "model/Zobraz.h"
#include "platform/Exceptions.h"
#include "platform/FloatRules.h"
#include "platform/Lines.h"
#include "platform/RegularFileStream.h"
#include "platform/Translation.h"
#include "task/TaskText_p.h"
#include "task/Verdicts.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

namespace kv {

namespace {

using Points = ModelHistory::Points;

// checkHeader requires this exact first line, and taskFileText writes it first.
constexpr std::string_view header = "kvadrilon-task 1";
// This is x, y and z of 24 points. readModelLine counts digits against it.
constexpr std::size_t modelDigits = 72;

// Whether text is well-formed UTF-8 without control characters but the tab.
bool isText(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            // Control characters below the space are refused, except the tab, and so is DEL.
            if ((c < 0x20 && c != '\t') || c == 0x7F)
                return false;
            ++i;
            continue;
        }
        // The lead byte gives the length: 0xC2 to 0xDF give two, 0xE0 to 0xEF three, 0xF0 and up
        // four. Bytes 0x80 to 0xC1 get 0 and are refused, being continuation bytes or leads of
        // overlong two-byte forms.
        const std::size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 ? 2 : 0;
        // A lead above 0xF4 would start a code point past 0x10FFFF. A sequence running past the
        // end of the text is refused rather than read beyond it.
        if (length == 0 || c > 0xF4 || i + length > text.size())
            return false;
        // This keeps the lead byte's payload bits. The mask is 0x7F >> 2 = 0x1F for two bytes,
        // 0x0F for three and 0x07 for four.
        std::uint32_t code = c & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            // Each continuation byte adds six bits. C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
            code = (code << 6) | (next & 0x3F);
        }
        // Two-byte overlong forms were already refused by the 0xC2 bound. Three- and four-byte
        // ones are caught here by their smallest allowed code point.
        const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
        if (overlong || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

// A whole number in [lowest, highest], or the line's error naming what it is for.
int wholeIn(std::string_view text, int lowest, int highest, int line, const std::string& what) {
    long long value = 0;
    // from_chars takes no leading '+' or blank, and empty text gives invalid_argument, so "+5", "
    // 5" and "" all count as no whole number.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Trailing characters also count: "12a" stops at 'a' and is refused as no whole number, not as
    // out of range.
    if (error == std::errc::invalid_argument || end != text.data() + text.size())
        throw ETaskFileError(line, filled(translate("TaskFile", "%1 %2 is not a whole number"),
                                          {what, quotedPiece(text)}));
    // A value too large even for long long and one outside the bounds get the same range message.
    // "30" for a point from 1 to 24 gets it.
    if (error == std::errc::result_out_of_range || value < lowest || value > highest)
        throw ETaskFileError(line, filled(translate("TaskFile", "%1 %2 is not from %3 to %4"),
                                          {what, quotedPiece(text), std::to_string(lowest),
                                           std::to_string(highest)}));
    // The value is known to lie in [lowest, highest], so it fits in an int.
    return static_cast<int>(value);
}

// A line's keyword that takes one whole number and was given otherwise.
[[noreturn]] void takesOneWholeNumber(std::string_view keyword, int line) {
    throw ETaskFileError(
        line, filled(translate("TaskFile", "%1 takes one whole number"), {std::string(keyword)}));
}

// This is the shared error for any keyword seen twice.
[[noreturn]] void secondLine(std::string_view keyword, int line) {
    throw ETaskFileError(line,
                         filled(translate("TaskFile", "a second %1 line"), {std::string(keyword)}));
}

// These are the keywords of every step kind but Open, joined by ", ", for the error messages that
// list the valid kinds.
std::string kindNames() {
    std::string names;
    for (const StepKindRow& row : stepKinds())
        if (row.kind != StepKind::Open)
            names += (names.empty() ? "" : ", ") + std::string(row.keyword);
    return names;
}

// What a task file's lines have set so far, to refuse a line given twice and name one missing.
struct Reading {
    Task task;
    bool title = false;
    bool model = false;
    bool goal = false;
    bool allow = false;
    bool tolerance = false;
    // Once set, readTaskText reads every later line as a step instead of through readTaskLine.
    bool steps = false;
    // Where the lines that depend on the goal stand, 0 when absent.
    int targetLine = 0;
    int teacherStepsLine = 0;
    int stepsLine = 0;
};

// This refuses a repeat and otherwise marks the keyword as seen, so it must run before the line's
// value is read.
void once(bool& seen, std::string_view keyword, int line) {
    if (seen)
        secondLine(keyword, line);
    seen = true;
}

// The text after a line's keyword, blanks at its ends left out.
std::string restOf(std::string_view line, std::string_view keyword, int number) {
    const std::string_view text = trimmed(line);
    // Cutting keyword.size() characters off the trimmed line drops the keyword, which is its first
    // word. The blanks between keyword and text go with the second trim.
    const std::string_view rest = trimmed(text.substr(keyword.size()));
    // Only the text after the keyword is checked for UTF-8, since every keyword matched here is
    // plain ASCII.
    if (!isText(rest))
        throw ETaskFileError(
            number, filled(translate("TaskFile", "the %1 holds a character that is no UTF-8 text"),
                           {std::string(keyword)}));
    return std::string(rest);
}

void readModelLine(Reading& reading, std::span<const std::string_view> values, int line) {
    std::size_t count = 0;
    // Digits may be split across words in any way, so "123 456" reads the same as "123456".
    for (std::string_view word : values)
        for (char c : word) {
            if (c < '0' || c > '9')
                throw ETaskFileError(
                    line,
                    filled(translate("TaskFile", "the model's %1 is not a run of digits 0 to 9"),
                           {quotedPiece(word)}));
            // Counting goes on past 72 so that the error names the true count, while only the
            // first 72 digits are stored.
            if (count < modelDigits)
                reading.task.model[count] = c - '0';
            ++count;
        }
    if (count != modelDigits)
        throw ETaskFileError(line,
                             filled(translate("TaskFile", "the model takes 72 digits, not %1"),
                                    {std::to_string(count)}));
}

void readGoal(Reading& reading, std::span<const std::string_view> values, int line) {
    Task& task = reading.task;
    // With no value the kind is empty, matches no goal and falls to the error.
    const std::string_view kind = values.empty() ? std::string_view() : values.front();
    // Only point takes a second word, the point's number.
    const std::size_t expected = kind == "point" ? 2 : 1;
    if (kind == "pose")
        task.goal = TaskGoal::Pose;
    else if (kind == "matrix")
        task.goal = TaskGoal::Matrix;
    else if (kind == "point")
        task.goal = TaskGoal::Point;
    else
        throw ETaskFileError(line, translate("TaskFile", "the goal is pose, matrix or point N"));
    if (values.size() != expected)
        throw ETaskFileError(
            line, expected == 2 ? translate("TaskFile", "goal point takes the point's number")
                                : filled(translate("TaskFile", "goal %1 takes no value"),
                                         {std::string(kind)}));
    // The number is checked against 1 to POINTS_PER_MODEL, matching the 1-based index that
    // taskPoint uses.
    if (task.goal == TaskGoal::Point)
        task.point = wholeIn(values[1], 1, Zobraz::POINTS_PER_MODEL, line,
                             translate("TaskFile", "the point"));
}

void readAllow(Reading& reading, std::span<const std::string_view> values, int line) {
    if (values.empty())
        throw ETaskFileError(
            line,
            filled(translate("TaskFile", "allow takes the kinds of step: %1"), {kindNames()}));
    for (std::string_view word : values) {
        const StepKindRow* row = kindOfKeyword(word);
        if (!row)
            throw ETaskFileError(line, filled(translate("TaskFile", "%1 is no kind of step: %2"),
                                              {quotedPiece(word), kindNames()}));
        // A kind listed twice is refused, and the kinds are kept in the file's order, which
        // taskFileText writes back.
        if (std::ranges::find(reading.task.allowed, row->kind) != reading.task.allowed.end())
            throw ETaskFileError(line, filled(translate("TaskFile", "%1 is listed twice"),
                                              {std::string(row->keyword)}));
        reading.task.allowed.push_back(row->kind);
    }
}

void readTarget(Reading& reading, std::span<const std::string_view> values, int line) {
    // This line cannot use once, because its line number must be kept for checkComplete.
    if (reading.targetLine != 0)
        secondLine("target", line);
    reading.targetLine = line;
    if (values.size() != 3 * Zobraz::POINTS_PER_MODEL)
        throw ETaskFileError(
            line, filled(translate("TaskFile",
                                   "the target takes 72 numbers, x, y and z of 24 points, not %1"),
                         {std::to_string(values.size())}));
    std::array<Point3D, Zobraz::POINTS_PER_MODEL> target;
    for (std::size_t i = 0; i < values.size(); ++i) {
        float value = 0;
        const std::string_view text = values[i];
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole word must be used, so "1,5" fails at the comma. An "inf" or "nan" that
        // from_chars accepts is refused by the isfinite test.
        if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
            throw ETaskFileError(
                line, filled(translate("TaskFile", "the target's %1 is not a number with a full "
                                                   "stop"),
                             {quotedPiece(text)}));
        // Value i goes to point i / 3 and coordinate i % 3: value 7 sets target[2].y.
        Point3D& point = target[i / 3];
        (i % 3 == 0 ? point.x : i % 3 == 1 ? point.y : point.z) = value;
    }
    reading.task.target = target;
}

void readTolerance(Reading& reading, std::span<const std::string_view> values, int line) {
    if (values.size() != 1)
        throw ETaskFileError(line, translate("TaskFile", "tolerance takes one number"));
    const std::optional<double> value = numberOf(values.front());
    // A tolerance of zero is allowed; only a negative one or one that is no number is refused.
    if (!value || *value < 0)
        throw ETaskFileError(
            line, filled(translate("TaskFile",
                                   "the tolerance %1 is not a number 0 or above, with a full stop"),
                         {quotedPiece(values.front())}));
    reading.task.tolerance = *value;
}

// One line before the steps.
void readTaskLine(Reading& reading, std::string_view text, int line) {
    const std::vector<std::string_view> words = wordsOf(text);
    const std::string_view keyword = words.front();
    const std::span<const std::string_view> values = std::span(words).subspan(1);
    Task& task = reading.task;
    // The title is marked as seen before its emptiness is tested, so an empty title is refused as
    // empty rather than reported missing later.
    if (keyword == "title") {
        once(reading.title, keyword, line);
        task.title = restOf(text, keyword, line);
        if (task.title.empty())
            throw ETaskFileError(line, translate("TaskFile", "the title is empty"));
    } else if (keyword == "prompt") {
        // Prompt lines may repeat and may be empty, and their order is kept.
        task.prompt.push_back(restOf(text, keyword, line));
    } else if (keyword == "model") {
        once(reading.model, keyword, line);
        readModelLine(reading, values, line);
    } else if (keyword == "goal") {
        once(reading.goal, keyword, line);
        readGoal(reading, values, line);
    } else if (keyword == "allow") {
        once(reading.allow, keyword, line);
        readAllow(reading, values, line);
    } else if (keyword == "at-most") {
        // Here the optional itself serves as the flag that the line was seen.
        if (task.atMost)
            secondLine(keyword, line);
        if (values.size() != 1)
            takesOneWholeNumber(keyword, line);
        task.atMost = wholeIn(values.front(), 1, INT32_MAX, line, "at-most");
    } else if (keyword == "teacher-steps") {
        // The line is recorded before its value is checked, so a malformed second line is still
        // reported as a second line.
        if (reading.teacherStepsLine != 0)
            secondLine(keyword, line);
        reading.teacherStepsLine = line;
        if (values.size() != 1)
            takesOneWholeNumber(keyword, line);
        task.teacherSteps = wholeIn(values.front(), 1, INT32_MAX, line, "teacher-steps");
    } else if (keyword == "target") {
        readTarget(reading, values, line);
    } else if (keyword == "tolerance") {
        once(reading.tolerance, keyword, line);
        readTolerance(reading, values, line);
    } else if (keyword == "steps") {
        if (!values.empty())
            throw ETaskFileError(
                line, translate("TaskFile", "the steps line takes no value: the steps follow it"));
        // The steps line sets the flag that switches readTaskText over to reading steps.
        reading.steps = true;
        reading.stepsLine = line;
    } else if (kindOfKeyword(keyword)) {
        throw ETaskFileError(line, translate("TaskFile", "a step before the steps line"));
    } else {
        throw ETaskFileError(
            line, filled(translate("TaskFile", "unknown line %1"), {quotedPiece(keyword)}));
    }
}

// This list must name every keyword readTaskLine accepts. After the steps line it tells a
// misplaced task line from a bad step.
bool isTaskKeyword(std::string_view word) {
    constexpr std::array keywords{"title",   "prompt",    "model", "goal",   "allow",
                                  "at-most", "tolerance", "steps", "target", "teacher-steps"};
    return std::ranges::find(keywords, word) != keywords.end();
}

void checkHeader(std::span<const std::string_view> lines) {
    if (const std::optional<std::string> fault = headerFault(lines, header))
        throw ETaskFileError(1, *fault);
}

// The order of the checks decides which error a faulty file reports. lastLine is the number of
// lines in the text.
void checkComplete(const Reading& reading, int lastLine) {
    const auto missing = [&](bool seen, const char* what) {
        if (!seen)
            throw ETaskFileError(lastLine,
                                 filled(translate("TaskFile", "the task has no %1 line"), {what}));
    };
    missing(reading.title, "title");
    missing(reading.model, "model");
    missing(reading.goal, "goal");
    const Task& task = reading.task;
    const bool pose = task.goal == TaskGoal::Pose;
    // Target and teacher-steps are refused for matrix and point goals before the rules that apply
    // only to pose goals run.
    if (!pose && reading.targetLine != 0)
        throw ETaskFileError(
            reading.targetLine,
            translate("TaskFile",
                      "a target is for goal pose; goal matrix and point ask about steps"));
    if (!pose && reading.teacherStepsLine != 0)
        throw ETaskFileError(reading.teacherStepsLine,
                             translate("TaskFile", "teacher-steps is for goal pose"));
    // When a file gives both target and steps, the later of the two lines is blamed.
    if (reading.targetLine != 0 && reading.steps)
        throw ETaskFileError(
            std::max(reading.targetLine, reading.stepsLine),
            translate("TaskFile", "a pose task has its steps or its target, not both"));
    // A target task is complete without steps.
    if (reading.targetLine != 0)
        return;
    // Without a target every goal needs the steps line; a pose task's message names both ways out.
    if (!reading.steps)
        throw ETaskFileError(
            lastLine, pose ? translate("TaskFile", "the task has no steps or target line")
                           : filled(translate("TaskFile", "the task has no %1 line"), {"steps"}));
    if (task.steps.empty())
        throw ETaskFileError(lastLine,
                             translate("TaskFile", "the steps line has no step after it"));
    // With 3 steps, teacher-steps 4 is refused at the teacher-steps line.
    if (task.teacherSteps && static_cast<std::size_t>(*task.teacherSteps) != task.steps.size())
        throw ETaskFileError(
            reading.teacherStepsLine,
            filled(
                translate("TaskFile", "teacher-steps %1 is not the count of the task's steps, %2"),
                {std::to_string(*task.teacherSteps), std::to_string(task.steps.size())}));
}

// The steps from the start model through their commands, refused at the first that cannot be
// done.
void checkSteps(const Task& task) {
    try {
        // Each step is replayed from the start model. The step error's line and reason pass on
        // unchanged as a task file error.
        checkReplay(startModel(task), task.steps);
    } catch (const EStepsFileError& error) {
        throw ETaskFileError(error.line, error.reason);
    }
}

std::string targetText(const std::array<Point3D, Zobraz::POINTS_PER_MODEL>& target) {
    std::string text = "target";
    for (const Point3D& point : target)
        text += "  " + numberText(point.x) + " " + numberText(point.y) + " " + numberText(point.z);
    return text + "\n";
}

} // namespace

Task readTaskText(std::string_view text) {
    const std::vector<std::string_view> lines = linesOf(text);
    checkHeader(lines);
    Reading reading;
    // Index 0 is the header, so reading starts at index 1, and line numbers count from 1.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const int line = static_cast<int>(i + 1);
        // Length is checked before skipping, so an overlong comment line is refused too.
        if (lines[i].size() > longestLine)
            throw ETaskFileError(line, filled(translate("Files", "the line is longer than %1 "
                                                                 "characters"),
                                              {std::to_string(longestLine)}));
        if (isSkipped(lines[i]))
            continue;
        if (!reading.steps) {
            readTaskLine(reading, lines[i], line);
            continue;
        }
        // After the steps line a task keyword is refused, so the steps come last.
        const std::string_view keyword = wordsOf(lines[i]).front();
        if (isTaskKeyword(keyword))
            throw ETaskFileError(
                line, filled(translate("TaskFile", "the steps come last: %1 after the steps line"),
                             {quotedPiece(keyword)}));
        try {
            // Each step keeps its own task file line number.
            reading.task.steps.push_back({line, stepOfLine(lines[i], line)});
        } catch (const EStepsFileError& error) {
            throw ETaskFileError(line, error.reason);
        }
    }
    // Completeness is judged only after all lines are read, and the steps are replayed only after
    // that.
    checkComplete(reading, static_cast<int>(lines.size()));
    checkSteps(reading.task);
    return reading.task;
}

Task readTaskFile(const std::string& path) {
    RegularFileStream file(path);
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // Only a stream failure counts as a read error. An empty file reaches readTaskText and fails
    // its header check.
    if (file.bad())
        throw EReadError(translate("Files", "Read error"));
    return readTaskText(text);
}

std::string taskFileText(const Task& task) {
    std::string text = std::string(header) + "\n";
    text += "title " + task.title + "\n";
    for (const std::string& line : task.prompt)
        text += line.empty() ? "prompt\n" : "prompt " + line + "\n";
    text += "model";
    for (std::size_t i = 0; i < task.model.size(); ++i)
        text += (i % 3 == 0 ? "  " : " ") + std::to_string(task.model[i]);
    text += "\n";
    switch (task.goal) {
    case TaskGoal::Pose:
        text += "goal pose\n";
        break;
    case TaskGoal::Matrix:
        text += "goal matrix\n";
        break;
    case TaskGoal::Point:
        text += "goal point " + std::to_string(task.point) + "\n";
        break;
    }
    if (!task.allowed.empty()) {
        text += "allow";
        for (StepKind kind : task.allowed)
            text += " " + std::string(kindRow(kind).keyword);
        text += "\n";
    }
    if (task.atMost)
        text += "at-most " + std::to_string(*task.atMost) + "\n";
    // The tolerance is written only when it differs from the default the reader assumes when the
    // line is absent.
    if (task.tolerance != defaultTolerance)
        text += "tolerance " + numberText(task.tolerance) + "\n";
    if (task.teacherSteps)
        text += "teacher-steps " + std::to_string(*task.teacherSteps) + "\n";
    // With a target the steps are not written, since a pose task has one or the other.
    if (task.target)
        return text + targetText(*task.target);
    std::vector<Step> steps;
    for (const FileStep& step : task.steps)
        steps.push_back(step.step);
    const std::string stepsText = stepsFileText(steps);
    // Everything up to the first newline of stepsFileText's text is dropped, so only step lines
    // follow steps. If there were no newline, npos + 1 wraps to 0 and the whole text would be
    // kept.
    return text + "steps\n" + stepsText.substr(stepsText.find('\n') + 1);
}

std::string checkedTaskText(const Task& task) {
    const std::string text = taskFileText(task);
    // Reading the text back runs every check of readTaskText, and any ETaskFileError passes on to
    // the caller.
    const Task read = readTaskText(text);
    // A pose task whose target matches the start within its own tolerance is refused, whether the
    // target was given or comes from the steps.
    if (read.goal == TaskGoal::Pose &&
        matchSegments(startPoints(read), targetPoints(read), read.tolerance).onTarget ==
            Zobraz::SEGMENTS_PER_MODEL)
        throw EInvalidOp(translate("Lesson",
                                   "The steps leave the model where it was opened: a pose "
                                   "task would be solved before it is tried."));
    return text;
}

} // namespace kv
