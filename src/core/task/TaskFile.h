// The task file (.ktask): reading it, writing it, and checking a task before it is saved.
//
// The task file: UTF-8, one item a line, the first "kvadrilon-task 1"; a leading byte-order mark,
// blank lines and lines whose first non-blank is '#' are skipped, runs of spaces and tabs separate
// values. Lines: title TEXT, prompt TEXT (repeats, one line of the prompt each), model D D D ...
// (72 digits), goal pose | matrix | point N, optional allow KIND ..., at-most N, tolerance T,
// teacher-steps N, target X Y Z ... (goal pose: the 24 target points, 72 numbers in the panels'
// units, each the shortest text with a full stop that reads back the same), and last the line
// steps followed by steps lines exactly as in a steps file. A pose task
// has its steps or its target, not both: a target task hands the learner the pose without the
// teacher's solution, whose length teacher-steps gives. teacher-steps belongs to goal pose; with
// steps it must equal their count.
#pragma once

#include "task/Task.h"

#include <string>
#include <string_view>

namespace kv {

// Every line of text, or ETaskFileError naming the first bad line; a task whose steps cannot be
// done from its own model is refused naming the step's line.
Task readTaskText(std::string_view text);
// The same for the file at path (its name in bytes); EStreamError when it cannot be read.
Task readTaskFile(const std::string& path);
// The task as a task file that reads back the same.
std::string taskFileText(const Task& task);

// The task as its file's text, checked before anyone saves it: ETaskFileError where the text does
// not read back as a task, EInvalidOp where a goal pose's steps leave the model on its own target.
std::string checkedTaskText(const Task& task);

} // namespace kv
