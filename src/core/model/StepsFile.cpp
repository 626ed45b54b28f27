// The steps file's writer and reader, both driven by the table of step kinds, and the replay
// through the commands.
#include "model/StepsFile.h"

#include "model/Commands.h"
#include "model/EditedText.h"
#include "model/StepText.h"
#include "model/Zobraz.h"
#include "platform/Exceptions.h"
#include "platform/Lines.h"
#include "platform/RegularFileStream.h"
#include "platform/Translation.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <iterator>
#include <optional>

namespace kv {

namespace {

// stepsFileText writes this as the file's first line, and checkHeader compares that first line
// against it through headerFault.
constexpr std::string_view header = "kvadrilon-steps 1";
// What an editor may put before the first line of a file it saves as UTF-8.

// to_chars gives the shortest text that reads back the same, with a full stop whatever the
// locale, and keeps the sign of a zero, which a scaling by -0 needs.
template <typename Number> std::string shortestText(Number value) {
    // The shortest text of any float or double fits well within 64 characters, so to_chars has
    // room and ptr marks where the text ends.
    char text[64];
    const auto end = std::to_chars(std::begin(text), std::end(text), value).ptr;
    return {text, end};
}

std::string valueText(ValueForm form, double value) {
    switch (form) {
    case ValueForm::Whole:
        // A whole value is held as a double that carries an integer, so 3.0 is written "3".
        return std::to_string(static_cast<long long>(value));
    case ValueForm::Single:
        // A single is written through float, so a value that came from 0.1f is written "0.1" and
        // not as the longer digits its double holds.
        return shortestText(static_cast<float>(value));
    case ValueForm::Double:
        return shortestText(value);
    }
    // Reached only for a form outside the three named.
    return {};
}

// A number outside its form's range: outside, its pattern with %1 the text.
[[noreturn]] void outsideRange(const std::string& outside, std::string_view text, int line) {
    throw EStepsFileError(line, filled(outside, {quotedPiece(text)}));
}

// The value of a whole text as form, or nullopt when it does not parse; a value outside the
// form's range raises the error outside says.
template <typename Number>
std::optional<Number> parsed(std::string_view text, int line, const std::string& outside) {
    Number value{};
    // The range check comes before the check for trailing text, so "1e400x" as a double is
    // reported out of range, not as no number.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range)
        outsideRange(outside, text, line);
    // from_chars takes no leading '+' and stops at the first character it cannot use, so "+5" and
    // "12x" both give nullopt.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// A finite number of the form, or the line's error.
template <typename Number> double finiteNumber(std::string_view text, int line) {
    const std::string outside = translate("StepsFile", "the number %1 is outside its range");
    const auto value = parsed<Number>(text, line, outside);
    if (!value)
        throw EStepsFileError(
            line, filled(translate("StepsFile", "%1 is not a number"), {quotedPiece(text)}));
    // from_chars reads "inf" and "nan" as numbers; they are refused here with the range message,
    // as is a value that overflows its form.
    if (!std::isfinite(*value))
        outsideRange(outside, text, line);
    return *value;
}

double valueOf(ValueForm form, std::string_view text, int line) {
    switch (form) {
    case ValueForm::Whole: {
        const std::string outside =
            translate("StepsFile", "the whole number %1 is outside its range");
        // Read as long long so that a number too large for int can still be named as out of range:
        // "3000000000" passes the parse and fails the INT_MIN..INT_MAX check.
        const auto value = parsed<long long>(text, line, outside);
        // Text such as "1e3" or "2.5" stops the whole-number parse early and is reported as not a
        // whole number.
        if (!value)
            throw EStepsFileError(line, filled(translate("StepsFile", "%1 is not a whole number"),
                                               {quotedPiece(text)}));
        if (*value < INT_MIN || *value > INT_MAX)
            outsideRange(outside, text, line);
        return static_cast<double>(*value);
    }
    case ValueForm::Single:
        return finiteNumber<float>(text, line);
    case ValueForm::Double:
        return finiteNumber<double>(text, line);
    }
    return 0;
}

Step stepOfWords(std::span<const std::string_view> words, int line) {
    // words is never empty here: readStepsText skips blank lines and stepOfLine refuses them.
    const StepKindRow* row = kindOfKeyword(words.front());
    if (!row)
        throw EStepsFileError(line, filled(translate("StepsFile", "unknown kind of step %1"),
                                           {quotedPiece(words.front())}));
    // The first word is the keyword, so the values are the words after it.
    const std::size_t count = words.size() - 1;
    const int taken = static_cast<int>(row->forms.size());
    // A kind whose row lists three forms, given two values, fails here naming 2; taken goes to
    // translate as the count its message uses.
    if (count != row->forms.size())
        throw EStepsFileError(
            line, filled(translate("StepsFile", "%1 takes %n values, not %2", nullptr, taken),
                         {std::string(row->keyword), std::to_string(count)}));
    Step step;
    step.kind = row->kind;
    // Entries past the kind's count stay zero, which sameStep relies on, since it compares all
    // twelve.
    for (std::size_t i = 0; i < count; ++i)
        step.values[i] = valueOf(row->forms[i], words[i + 1], line);
    return step;
}

// The first line is the header, whatever blanks an editor left around or between its words.
void checkHeader(std::span<const std::string_view> lines) {
    if (const std::optional<std::string> fault = headerFault(lines, header))
        throw EStepsFileError(1, *fault);
}

bool sameStep(const Step& a, const Step& b) {
    // Only kind and values count, with exact equality, so a command that rounds a value read from
    // the file makes the step differ.
    return a.kind == b.kind && a.values == b.values;
}

Point3D pointAt(const Step& step, int first) {
    // The three values from first on make a point in float: pointAt(step, 3) takes values 3, 4 and
    // 5.
    return {static_cast<float>(step.values[first]), static_cast<float>(step.values[first + 1]),
            static_cast<float>(step.values[first + 2])};
}

} // namespace

std::string stepsFileText(std::span<const Step> steps) {
    // The header line comes first; each step then takes one line of keyword and values, separated
    // by single spaces, and ends in "\n".
    std::string text = std::string(header) + "\n";
    for (const Step& step : steps) {
        // A File > Open has no keyword in the table, so it is not written.
        if (step.kind == StepKind::Open)
            continue;
        const StepKindRow& row = kindRow(step.kind);
        text += row.keyword;
        for (std::size_t i = 0; i < row.forms.size(); ++i)
            text += " " + valueText(row.forms[i], step.values[i]);
        text += "\n";
    }
    return text;
}

std::vector<FileStep> readStepsText(std::string_view text) {
    const std::vector<std::string_view> lines = linesOf(text);
    checkHeader(lines);
    std::vector<FileStep> steps;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const int line = static_cast<int>(i + 1);
        if (lines[i].size() > longestLine)
            throw EStepsFileError(line, filled(translate("Files", "the line is longer than %1 "
                                                                  "characters"),
                                               {std::to_string(longestLine)}));
        const std::vector<std::string_view> words = wordsOf(lines[i]);
        // A word starting with '#' makes a comment line, even after leading blanks, since the
        // blanks are not words.
        if (words.empty() || words.front().starts_with('#'))
            continue;
        // Each step keeps its line number so that checkReplay can name the line that fails.
        steps.push_back({line, stepOfWords(words, line)});
    }
    return steps;
}

Step stepOfLine(std::string_view text, int line) {
    const std::vector<std::string_view> words = wordsOf(text);
    if (words.empty())
        throw EStepsFileError(line, translate("StepsFile", "the line is blank"));
    return stepOfWords(words, line);
}

std::vector<FileStep> readStepsFile(const std::string& path) {
    RegularFileStream file(path);
    // The whole file is read into memory and parsed as text, so the file is read whole and refused
    // whole.
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (file.bad())
        throw EReadError(translate("Files", "Read error"));
    return readStepsText(text);
}

void checkReplay(const Zobraz& model, std::span<const FileStep> steps) {
    // The steps run on a copy, each on the result of the ones before, so their order matters and
    // model stays unchanged.
    Zobraz trial = model;
    NoTrace trace;
    for (const FileStep& step : steps) {
        try {
            // The command's own Step is compared with the one read: a step the command does with
            // other values fails here.
            if (!sameStep(replayStep(trial, step.step, trace), step.step))
                throw Exception(
                    translate("StepsFile", "its command acts with other values than these"));
        } catch (const Exception& error) {
            // Failures from the command and from the comparison are both reported with the step's
            // line number.
            throw EStepsFileError(
                step.line,
                filled(translate("StepsFile", "the step cannot be done: %1"), {error.what()}));
        }
    }
}

Step replayStep(Zobraz& model, const Step& step, TStrings& trace) {
    const auto& v = step.values;
    // Values are held as doubles; whole and single narrow them back to the types the commands
    // take.
    const auto whole = [&](int i) { return static_cast<int>(v[i]); };
    const auto single = [&](int i) { return static_cast<float>(v[i]); };
    switch (step.kind) {
    case StepKind::Translate:
        return translateModel(model, whole(0), whole(1), whole(2));
    case StepKind::Scale:
        // A scaling takes its factors from values 0 to 2 and its centre from values 3 to 5.
        return scaleModel(model, single(0), single(1), single(2), pointAt(step, 3), trace);
    case StepKind::Rotate:
        return rotateModel(model, single(0), single(1), single(2), pointAt(step, 3));
    case StepKind::RotateLine:
        // A rotation about a line takes its angle from value 0 and the line's two points from
        // values 1 to 3 and 4 to 6.
        return rotateModelAboutLine(model, pointAt(step, 1), pointAt(step, 4), single(0));
    case StepKind::Matrix: {
        AffineEntries entries;
        std::copy_n(v.begin(), entries.size(), entries.begin());
        return applyMatrixModel(model, entries);
    }
    case StepKind::Open:
        break;
    }
    // An Open is refused rather than replayed.
    throw EInvalidOp("a File > Open is no step to replay");
}

} // namespace kv
