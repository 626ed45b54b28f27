// The steps file (.ksteps): the first line "kvadrilon-steps 1", then one step a line, its kind's
// keyword and the values it acted with. The writer separates them by single spaces; the reader,
// for a file a person edited, skips a leading UTF-8 byte-order mark, takes any run of spaces and
// tabs as one separator, ignores blanks at a line's ends, and skips lines of blanks and lines whose
// first non-blank is '#'. Lines end in LF or CRLF. A file is read whole and refused whole.
#pragma once

#include "model/Steps.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

class TStrings;
class Zobraz;

// A step read from a steps file, with the number of the line it stands on.
struct FileStep {
    int line;
    Step step;
};

// The steps as a steps file; a File > Open is no step of a steps file and is left out. Whole
// values are written as they are, singles and doubles as the shortest text that reads back the
// same, with a full stop.
std::string stepsFileText(std::span<const Step> steps);

// Every step of text, or EStepsFileError naming the first bad line and what is wrong with it.
std::vector<FileStep> readStepsText(std::string_view text);
// The same for the file at path; a file that cannot be read raises EStreamError.
std::vector<FileStep> readStepsFile(const std::string& path);
// The step on a line of a steps file that is neither blank nor a comment, or EStepsFileError
// naming line and what is wrong with it.
Step stepOfLine(std::string_view text, int line);

// Checks that every step runs on a copy of model through its command, with exactly the values
// read; the first that fails raises EStepsFileError naming its line. The model stays as it is.
void checkReplay(const Zobraz& model, std::span<const FileStep> steps);
// Does step on model through its command, as its panel does; the scaling's trace goes to trace.
Step replayStep(Zobraz& model, const Step& step, TStrings& trace);

} // namespace kv
