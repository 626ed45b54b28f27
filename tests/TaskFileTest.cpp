// Tests of the task file: every example reads and is solvable by its own steps, the writer's text
// reads back the same task, a bad line refuses the file naming the line, and the answer files'
// header and numbers read back as written.
#include "task/TaskFile.h"

#include "model/Zobraz.h"
#include "platform/Exceptions.h"
#include "support/ExamplePath.h"
#include "support/RowName.h"
#include "task/AnswerFile.h"
#include "task/Task.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>

using namespace kv;

namespace {

const std::string cubeModel = "model 000 100 100 110 110 010 010 000 001 101 101 111 111 011 011 "
                              "001 000 001 100 101 110 111 010 011\n";

// A whole task with one line replaced by or added as line, at the given place.
std::string taskWith(const std::string& before, const std::string& after = "") {
    return "kvadrilon-task 1\n" + before + "title Turn\n" + cubeModel + "goal pose\n" + after +
           "steps\ntranslate 1 2 3\n";
}

// Steps are compared by kind and values only, not by the line they were read from, so a text the
// writer lays out differently can still match.
bool sameTask(const Task& a, const Task& b) {
    if (a.steps.size() != b.steps.size())
        return false;
    for (std::size_t i = 0; i < a.steps.size(); ++i)
        if (a.steps[i].step.kind != b.steps[i].step.kind ||
            a.steps[i].step.values != b.steps[i].step.values)
            return false;
    // The target's floats are compared byte for byte, not with ==, so a -0 that reads back as 0
    // counts as a different task.
    if (a.target.has_value() != b.target.has_value() ||
        (a.target && std::memcmp(a.target->data(), b.target->data(), sizeof(*a.target)) != 0))
        return false;
    return a.title == b.title && a.prompt == b.prompt && a.model == b.model && a.goal == b.goal &&
           a.point == b.point && a.allowed == b.allowed && a.atMost == b.atMost &&
           a.tolerance == b.tolerance && a.teacherSteps == b.teacherSteps;
}

// The cube's target after translate 1 2 3, 24 points in the panels' units, as a target line.
std::string cubeTargetLine() {
    // Each coordinate is cut to an int, so the line holds whole numbers only.
    std::string line = "target";
    // The target is whatever the cube reaches after taskWith's one step, translate 1 2 3, so it is
    // never written out by hand.
    const ModelHistory::Points points = targetPoints(readTaskText(taskWith("")));
    for (int i = 0; i < Zobraz::POINTS_PER_MODEL; ++i)
        line += " " + std::to_string(static_cast<int>(points[i].x)) + " " +
                std::to_string(static_cast<int>(points[i].y)) + " " +
                std::to_string(static_cast<int>(points[i].z));
    return line + "\n";
}

// A pose task given by its target instead of its steps, with the lines of after before it.
std::string targetTaskWith(const std::string& after, const std::string& goal = "goal pose\n") {
    return "kvadrilon-task 1\ntitle Turn\n" + cubeModel + goal + after + cubeTargetLine();
}

// Runs once for each example file listed below.
class TaskFileExamples : public testing::TestWithParam<const char*> {};

TEST_P(TaskFileExamples, ReadsAndWritesBackTheSame) {
    const Task task = readTaskFile(examplePath(GetParam()));
    EXPECT_FALSE(task.title.empty());
    EXPECT_FALSE(task.prompt.empty());
    // The writer's text must read back to the same task. The text is printed on failure so the
    // difference can be seen.
    EXPECT_TRUE(sameTask(readTaskText(taskFileText(task)), task)) << taskFileText(task);
}

INSTANTIATE_TEST_SUITE_P(Examples, TaskFileExamples,
                         testing::Values("cube-turn.ktask", "prism-matrix.ktask",
                                         "pyramid-point.ktask"));

TEST(TaskFileRead, ReadsEveryLine) {
    // Covers a UTF-8 byte-order mark, a CRLF first line, comment lines (indented ones too), a
    // title trimmed of tabs and spaces, and tab-separated allow kinds.
    const Task task = readTaskText("\xEF\xBB\xBFkvadrilon-task 1\r\n"
                                   "# a comment\n"
                                   "title \t Otoč kocku \n"
                                   "prompt First line.\n"
                                   "\n"
                                   "prompt\n"
                                   "prompt Third line.\n" +
                                   cubeModel +
                                   "goal point 24\n"
                                   "allow rotate-line\ttranslate\n"
                                   "at-most 3\n"
                                   "tolerance 0.25\n"
                                   "steps\n"
                                   "  # the teacher's steps\n"
                                   "translate 1 2 3\n"
                                   "rotate-line 90 0 0 0 0 0 1\n");
    EXPECT_EQ(task.title, "Otoč kocku");
    EXPECT_EQ(task.prompt, (std::vector<std::string>{"First line.", "", "Third line."}));
    EXPECT_EQ(task.model[3], 1);
    EXPECT_EQ(task.goal, TaskGoal::Point);
    EXPECT_EQ(task.point, 24);
    EXPECT_EQ(task.allowed, (std::vector{StepKind::RotateLine, StepKind::Translate}));
    EXPECT_EQ(task.atMost, 3);
    EXPECT_EQ(task.tolerance, 0.25);
    ASSERT_EQ(task.steps.size(), 2u);
    EXPECT_EQ(task.steps[1].line, 16);
    EXPECT_TRUE(isAllowed(task, StepKind::Translate));
    EXPECT_FALSE(isAllowed(task, StepKind::Matrix));
}

// Without allow, at-most and tolerance lines, every kind is allowed, there is no step limit and
// the tolerance is 0.5.
TEST(TaskFileRead, TheDefaultsAllowEveryKindWithinHalfAUnit) {
    const Task task = readTaskText(taskWith(""));
    EXPECT_TRUE(task.allowed.empty());
    EXPECT_TRUE(isAllowed(task, StepKind::Matrix));
    // at-most is left unset rather than given a number.
    EXPECT_FALSE(task.atMost);
    EXPECT_EQ(task.tolerance, 0.5);
}

// The first value of each row goes to the NamedRow base, and rowName uses it to name the test.
// line is the line the error must carry, and what is the message after "line N: ".
struct BadRow : NamedRow<BadRow> {
    std::string text;
    int line;
    std::string what;
};

class TaskFileBadLine : public testing::TestWithParam<BadRow> {};

TEST_P(TaskFileBadLine, RefusesTheFileNamingTheLine) {
    const BadRow& row = GetParam();
    // A read that returns fails the test. Catching only ETaskFileError means any other exception
    // also fails it.
    try {
        readTaskText(row.text);
        FAIL() << "read";
    } catch (const ETaskFileError& error) {
        EXPECT_EQ(error.line, row.line);
        EXPECT_EQ(error.what(), "line " + std::to_string(row.line) + ": " + row.what);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, TaskFileBadLine,
    testing::Values(
        BadRow{"Empty", "", 1, "the file is empty"},
        BadRow{"AStepsFileIsNoTask", "kvadrilon-steps 1\n", 1,
               "the first line is \"kvadrilon-steps 1\", not \"kvadrilon-task 1\""},
        BadRow{"ASecondGoal", taskWith("", "goal matrix\n"), 5, "a second goal line"},
        BadRow{"ASecondTitle", taskWith("title Again\n"), 3, "a second title line"},
        BadRow{"AnUnknownGoal",
               taskWith("", "").replace(taskWith("").find("goal pose"), 9, "goal shape"), 4,
               "the goal is pose, matrix or point N"},
        BadRow{"APointBeyond24",
               taskWith("").replace(taskWith("").find("goal pose"), 9, "goal point 25"), 4,
               "the point \"25\" is not from 1 to 24"},
        BadRow{"AModelOfTooFewDigits",
               "kvadrilon-task 1\ntitle t\nmodel 000 100\ngoal pose\nsteps\ntranslate 1 0 0\n", 3,
               "the model takes 72 digits, not 6"},
        BadRow{"AModelWithALetter",
               "kvadrilon-task 1\ntitle t\nmodel 0a0\ngoal pose\nsteps\ntranslate 1 0 0\n", 3,
               "the model's \"0a0\" is not a run of digits 0 to 9"},
        BadRow{"AnUnknownKindAllowed", taskWith("", "allow spin\n"), 5,
               "\"spin\" is no kind of step: translate, scale, rotate, rotate-line, matrix"},
        BadRow{"AtMostZero", taskWith("", "at-most 0\n"), 5,
               "at-most \"0\" is not from 1 to 2147483647"},
        BadRow{"ANegativeTolerance", taskWith("", "tolerance -1\n"), 5,
               "the tolerance \"-1\" is not a number 0 or above, with a full stop"},
        BadRow{"APromptNotUtf8", taskWith("prompt \xC3\x28\n"), 2,
               "the prompt holds a character that is no UTF-8 text"},
        BadRow{"APromptWithADeleteCharacter", taskWith("prompt a\x7Fz\n"), 2,
               "the prompt holds a character that is no UTF-8 text"},
        BadRow{"AnUnknownLine", taskWith("colour red\n"), 2, "unknown line \"colour\""},
        BadRow{"AStepBeforeTheStepsLine", taskWith("translate 1 0 0\n"), 2,
               "a step before the steps line"},
        BadRow{"ATaskLineAfterTheSteps", taskWith("") + "at-most 2\n", 7,
               "the steps come last: \"at-most\" after the steps line"},
        BadRow{"ABadStepNamesItsLine", taskWith("") + "translate 1 2\n", 7,
               "translate takes 3 values, not 2"},
        BadRow{"NoGoal", "kvadrilon-task 1\ntitle t\n" + cubeModel + "steps\ntranslate 1 0 0\n", 5,
               "the task has no goal line"},
        BadRow{"NoStep", "kvadrilon-task 1\ntitle t\n" + cubeModel + "goal pose\nsteps\n", 5,
               "the steps line has no step after it"},
        BadRow{"TargetAndStepsBoth", targetTaskWith("") + "steps\ntranslate 1 2 3\n", 6,
               "a pose task has its steps or its target, not both"},
        BadRow{"NeitherTargetNorSteps", "kvadrilon-task 1\ntitle t\n" + cubeModel + "goal pose\n",
               4, "the task has no steps or target line"},
        BadRow{"ATargetOfTooFewNumbers",
               "kvadrilon-task 1\ntitle t\n" + cubeModel + "goal pose\ntarget 1 2 3\n", 5,
               "the target takes 72 numbers, x, y and z of 24 points, not 3"},
        BadRow{"ATargetWithADecimalComma",
               targetTaskWith("").replace(targetTaskWith("").find(" -149 "), 6, " -149,5 "), 5,
               "the target's \"-149,5\" is not a number with a full stop"},
        BadRow{"ATargetOneNumberShort",
               targetTaskWith("").replace(targetTaskWith("").rfind(' '), std::string::npos, "\n"),
               5, "the target takes 72 numbers, x, y and z of 24 points, not 71"},
        BadRow{"ATargetOneNumberOver",
               targetTaskWith("").replace(targetTaskWith("").rfind('\n'), 1, " 5\n"), 5,
               "the target takes 72 numbers, x, y and z of 24 points, not 73"},
        BadRow{"ATargetForAMatrixGoal", targetTaskWith("", "goal matrix\n"), 5,
               "a target is for goal pose; goal matrix and point ask about steps"},
        BadRow{"TeacherStepsForAPointGoal",
               taskWith("").replace(taskWith("").find("goal pose"), 9,
                                    "goal point 3\nteacher-steps 1"),
               5, "teacher-steps is for goal pose"},
        BadRow{"TeacherStepsOtherThanTheSteps", taskWith("", "teacher-steps 2\n"), 5,
               "teacher-steps 2 is not the count of the task's steps, 1"},
        BadRow{"ASecondTarget", targetTaskWith(cubeTargetLine()), 6, "a second target line"},
        BadRow{"TeacherStepsZero", targetTaskWith("teacher-steps 0\n"), 5,
               "teacher-steps \"0\" is not from 1 to 2147483647"},
        BadRow{"ATargetAfterTheSteps", taskWith("") + cubeTargetLine(), 7,
               "the steps come last: \"target\" after the steps line"},
        BadRow{"AStepItsModelCannotTake", taskWith("") + "rotate-line 90 0 0 0 0 0 0\n", 7,
               "the step cannot be done: A line through two equal points has no direction"}),
    rowName);

TEST(TaskFileRead, AToleranceOfZeroAsksForTheExactPose) {
    const Task task = readTaskText(taskWith("", "tolerance 0\n"));
    EXPECT_EQ(task.tolerance, 0);
    EXPECT_TRUE(sameTask(readTaskText(taskFileText(task)), task)) << taskFileText(task);
}

// A turn of the cube about its centre leaves its segments in place: as a pose it would be solved
// untried, but its matrix and its points' ends are still worth asking.
TEST(TaskFileChecked, StepsThatLeaveTheModelInPlaceAreRefusedForAPoseOnly) {
    // A quarter turn about z through the given centre maps the cube onto itself.
    const std::string text = "kvadrilon-task 1\ntitle t\n" + cubeModel +
                             "goal pose\nsteps\nrotate 0 0 90 -100 300 370\n";
    // Only the pose goal refuses these steps, since its target would equal the start.
    EXPECT_THROW((void)checkedTaskText(readTaskText(text)), EInvalidOp);
    // The same text is tried with each non-pose goal in place of "goal pose".
    for (const std::string goal : {"goal matrix", "goal point 1"}) {
        std::string asked = text;
        asked.replace(asked.find("goal pose"), 9, goal);
        // When checkedTaskText accepts a task, it returns exactly the writer's text.
        EXPECT_EQ(checkedTaskText(readTaskText(asked)), taskFileText(readTaskText(asked)));
    }
}

TEST(TaskFileWrite, KeepsEveryLineThroughTheWriter) {
    // Adds a three-paragraph prompt, two allowed kinds, a limit, a tolerance, and a scale with a
    // -0 factor and a matrix step. All of them must survive the writer.
    const Task task = readTaskText(taskWith("prompt One\nprompt\nprompt Three\n",
                                            "allow matrix scale\nat-most 7\ntolerance 0.125\n") +
                                   "scale 0.1 -0 3 5 6 7\nmatrix 1 0 0 0.3 0 1 0 0 0 0 1 0\n");
    EXPECT_TRUE(sameTask(readTaskText(taskFileText(task)), task)) << taskFileText(task);
}

TEST(TaskFileTarget, ATargetTaskReadsBackTheSameThroughTheWriter) {
    // A target task read with teacher-steps 3 keeps that count even though it has no steps of its
    // own.
    const Task task = readTaskText(targetTaskWith("teacher-steps 3\n"));
    ASSERT_TRUE(task.target);
    EXPECT_TRUE(task.steps.empty());
    EXPECT_EQ(task.teacherSteps, 3);
    // Reads coordinate z of the 24th point, the last one in the target.
    EXPECT_EQ((*task.target)[23].z, 423);
    const std::string text = taskFileText(task);
    // The writer leaves out the steps line for a target task, so the text does not trip the rule
    // that a pose task has steps or a target, not both.
    EXPECT_EQ(text.find("\nsteps"), std::string::npos) << text;
    EXPECT_TRUE(sameTask(readTaskText(text), task)) << text;
}

// Each float is written with the fewest digits that read back to the same float. For example,
// 123456.78f is written "123456.78" and not with its longer exact value. -0 keeps its sign, and
// two spaces separate one point from the next.
TEST(TaskFileTarget, TheTargetKeepsEveryFloatAsTheShortestTextThatReadsBack) {
    Task task = readTaskText(targetTaskWith(""));
    (*task.target)[0] = {0.1f, -1e-7f, 123456.78f};
    (*task.target)[1] = {-0.0f, 3.4e38f, 1.5f};
    const std::string text = taskFileText(task);
    EXPECT_NE(text.find("target  0.1 -1e-07 123456.78  -0 3.4e+38 1.5  "), std::string::npos)
        << text;
    EXPECT_TRUE(sameTask(readTaskText(text), task)) << text;
}

TEST(TaskFileTarget, TeacherStepsMayGoWithStepsOfTheirCount) {
    // teacher-steps is accepted beside steps when it equals their count, here 1.
    const Task task = readTaskText(taskWith("", "teacher-steps 1\n"));
    EXPECT_EQ(task.teacherSteps, 1);
    EXPECT_TRUE(sameTask(readTaskText(taskFileText(task)), task)) << taskFileText(task);
}

TEST(TaskAnswerHeader, ReadsBackNamesWithQuotesAndLineEnds) {
    // The name holds a quote, a backslash and a newline. All three must be escaped so the header
    // stays on one line and reads back whole.
    const std::string name = "my \"odd\"\\ task\n.ktask";
    const std::string header = answerHeader(name, "Tip \"it\"", 3);
    EXPECT_TRUE(header.starts_with("# kvadrilon-answer hints 3 task \""));
    EXPECT_EQ(header.find('\n'), std::string::npos);
    const auto read = readAnswerHeader(header + "\ntranslate 1 2 3\n");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->taskFileName, name);
    EXPECT_EQ(read->title, "Tip \"it\"");
    EXPECT_EQ(read->hints, 3);
    // The header is found only as the first line: after a steps header, after another comment
    // line, or with hints that are not a number, nothing is read.
    EXPECT_FALSE(readAnswerHeader("kvadrilon-steps 1\ntranslate 1 2 3\n" + header));
    EXPECT_FALSE(readAnswerHeader("# another comment\n" + header));
    EXPECT_FALSE(readAnswerHeader("# kvadrilon-answer hints x task \"a\" title \"b\""));
}

TEST(TaskAnswerHeader, ASavedStepsAnswerIsAStepsFileWithItsHeader) {
    // The answer is a plain steps file with the header comment on top. The steps reader must still
    // read both steps, and the header reader must still find hints 2.
    const std::vector<Step> steps{translateStep(1, 2, 3), translateStep(-1, 0, 0)};
    const std::string text = answerStepsText(answerHeader("t.ktask", "T", 2), steps);
    EXPECT_EQ(readStepsText(text).size(), 2u);
    ASSERT_TRUE(readAnswerHeader(text));
    EXPECT_EQ(readAnswerHeader(text)->hints, 2);
}

TEST(TaskAnswerNumbers, ReadsBackAsWritten) {
    // Sixteen numbers of a 4×4 matrix, including 1e-300 and 0.1, must read back to the same
    // doubles.
    const std::vector<double> numbers{1, -0.5, 1e-300, 0.1, 2, 0, 0, 10, 0, 0, 1, -20, 0, 0, 0, 1};
    const std::string text = answerNumbersText(answerHeader("t.ktask", "T", 0), numbers);
    EXPECT_EQ(readAnswerNumbers(text, 16), numbers);
    // The reader skips comment lines and takes numbers split by spaces, tabs and CRLF line ends,
    // several to a line.
    EXPECT_EQ(readAnswerNumbers("# point\n1.5\t2\n  3\r\n", 3), (std::vector{1.5, 2.0, 3.0}));
}

// Each row is named by its first value. Each is read against an expected count of 3 numbers.
struct BadNumbersRow : NamedRow<BadNumbersRow> {
    std::string text;
    int line;
    std::string what;
};

class TaskAnswerBadNumbers : public testing::TestWithParam<BadNumbersRow> {};

TEST_P(TaskAnswerBadNumbers, RefusesNamingTheLine) {
    const BadNumbersRow& row = GetParam();
    try {
        readAnswerNumbers(row.text, 3);
        FAIL() << "read";
    } catch (const EAnswerFileError& error) {
        EXPECT_EQ(error.line, row.line);
        EXPECT_EQ(error.what(), "line " + std::to_string(row.line) + ": " + row.what);
    }
}

// Too few is reported on the last line; too many on the line where the count is passed. "inf" is
// refused with the same message as a decimal comma.
INSTANTIATE_TEST_SUITE_P(Rows, TaskAnswerBadNumbers,
                         testing::Values(BadNumbersRow{"TooFew", "1 2\n", 1, "2 numbers, not 3"},
                                         BadNumbersRow{"TooMany", "1 2\n3 4\n", 2,
                                                       "more than 3 numbers"},
                                         BadNumbersRow{"ADecimalComma", "1\n2,5 3\n", 2,
                                                       "\"2,5\" is not a number with a full stop"},
                                         BadNumbersRow{"NotFinite", "1 2 inf\n", 1,
                                                       "\"inf\" is not a number with a full stop"}),
                         rowName);

} // namespace
