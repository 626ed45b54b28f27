// Tests of the steps file: every kind of step reads back bit for bit, a replayed file moves the
// model as the same steps done through the panels, and a bad file is refused whole, naming the
// line and the fault.
#include "model/StepsFile.h"

#include "model/Commands.h"
#include "model/Zobraz.h"
#include "platform/Exceptions.h"
#include "support/PointBits.h"
#include "support/RowName.h"
#include "support/SpreadModel.h"
#include "support/TestFiles.h"
#include "support/TraceLines.h"

#include <bit>
#include <cfloat>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

using namespace kv;

namespace {

bool sameBitsStep(const Step& a, const Step& b) {
    if (a.kind != b.kind)
        return false;
    // The count of values is taken from a.
    for (std::size_t i = 0; i < a.values.size(); ++i)
        if (std::bit_cast<std::uint64_t>(a.values[i]) != std::bit_cast<std::uint64_t>(b.values[i]))
            return false;
    return true;
}

struct RoundTripRow : NamedRow<RoundTripRow> {
    Step step;
};

class StepsFileTestRoundTrip : public testing::TestWithParam<RoundTripRow> {};

TEST_P(StepsFileTestRoundTrip, ReadsBackBitForBit) {
    const Step& step = GetParam().step;
    const std::vector<FileStep> read = readStepsText(stepsFileText(std::vector{step}));
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].line, 2);
    // On failure the written text is shown, to see which digits were lost.
    EXPECT_TRUE(sameBitsStep(read[0].step, step)) << stepsFileText(std::vector{step});
}

constexpr double largestDouble = std::numeric_limits<double>::max();

// Chosen to catch text that rounds: the int extremes, −0.0f, the subnormal 1e-45f, FLT_MAX,
// doubles such as 0.1 and 1/3 that need all their digits, and 4.9e-324, the smallest subnormal
// double.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, StepsFileTestRoundTrip,
    testing::Values(RoundTripRow{"translation_by_the_int_extremes",
                                 translateStep(INT_MIN, INT_MAX, -1)},
                    RoundTripRow{"scaling_by_singles_that_need_every_digit",
                                 scaleStep(0.1f, 3.3f, 16777215.0f, {-150, 250, 350})},
                    RoundTripRow{"scaling_by_a_negative_zero_a_subnormal_and_the_largest_single",
                                 scaleStep(-0.0f, 1e-45f, FLT_MAX, {INT_MIN, 0, INT_MAX})},
                    RoundTripRow{"rotation_by_large_negative_angles",
                                 rotateStep(-725, 1000, -3601, {-100, 300, 400})},
                    RoundTripRow{"rotation_about_a_line",
                                 rotateLineStep(45, {{-150, 250, 320}, {-220, 300, 455}})},
                    RoundTripRow{"typed_matrix_of_doubles_that_need_every_digit",
                                 matrixStep({0.1, -0.0, 1.0 / 3, 7, 1e-300, 2, 0, -300.5,
                                             largestDouble, 4.9e-324, -2.5e-8, 1e4})}),
    rowName);

// The open step writes no line of its own, and fractions are written with a full stop.
TEST(StepsFileTest, WritesTheHeaderAndOneStepALineWithFullStops) {
    const std::vector steps{openStep("/models/cube.asc"),
                            translateStep(10, 0, -5),
                            scaleStep(2, 0.5f, 1, {-150, 250, 350}),
                            rotateStep(30, 0, 0, {-100, 300, 400}),
                            rotateLineStep(45, {{-150, 250, 320}, {-220, 300, 455}}),
                            matrixStep({1, 0, 0, 10, 0, 1.5, 0, 0, 0, 0, 1, 0})};
    // The header, then one line per step: the keyword followed by its values separated by single
    // spaces.
    EXPECT_EQ(stepsFileText(steps), "kvadrilon-steps 1\n"
                                    "translate 10 0 -5\n"
                                    "scale 2 0.5 1 -150 250 350\n"
                                    "rotate 30 0 0 -100 300 400\n"
                                    "rotate-line 45 -150 250 320 -220 300 455\n"
                                    "matrix 1 0 0 10 0 1.5 0 0 0 0 1 0\n");
}

// Line numbers count the header, comments and blank lines, and CRLF and LF ends may be mixed, as
// may a last line with no end.
TEST(StepsFileTest, SkipsBlankAndCommentLinesAndTakesCrlf) {
    const std::vector<FileStep> read = readStepsText(
        "kvadrilon-steps 1\r\n# a comment\r\n\r\ntranslate 1 2 3\r\n#\nrotate 1 2 3 4 5 6");
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].line, 4);
    EXPECT_TRUE(sameBitsStep(read[0].step, translateStep(1, 2, 3)));
    EXPECT_EQ(read[1].line, 6);
    EXPECT_TRUE(sameBitsStep(read[1].step, rotateStep(1, 2, 3, {4, 5, 6})));
}

// What a person's editor leaves in a file they wrote or touched up: each reads as the one step
// "translate 1 2 3" on the line given.
struct EditedRow : NamedRow<EditedRow> {
    // Text of a whole file; each text holds one translate 1 2 3 and nothing else to read.
    std::string text;
    // The line the step must be reported on, counting skipped lines.
    int line;
};

class StepsFileTestEdited : public testing::TestWithParam<EditedRow> {};

TEST_P(StepsFileTestEdited, ReadsTheStepItShows) {
    const EditedRow& row = GetParam();
    const std::vector<FileStep> read = readStepsText(row.text);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].line, row.line);
    EXPECT_TRUE(sameBitsStep(read[0].step, translateStep(1, 2, 3)));
}

// A byte order mark is dropped before the header is matched, and runs of spaces and tabs count as
// one separator wherever they stand.
INSTANTIATE_TEST_SUITE_P(
    Editors, StepsFileTestEdited,
    testing::Values(
        EditedRow{"a_byte_order_mark_before_the_header",
                  "\xEF\xBB\xBFkvadrilon-steps 1\ntranslate 1 2 3\n", 2},
        EditedRow{"blanks_at_the_headers_ends_and_a_run_inside",
                  " \tkvadrilon-steps \t 1  \r\ntranslate 1 2 3\r\n", 2},
        EditedRow{"tabs_between_the_values", "kvadrilon-steps 1\ntranslate\t1\t2\t3\n", 2},
        EditedRow{"runs_of_spaces_and_tabs_are_one_separator",
                  "kvadrilon-steps 1\ntranslate  1 \t 2\t\t3\n", 2},
        EditedRow{"blanks_at_a_lines_ends", "kvadrilon-steps 1\n \t translate 1 2 3  \r\n", 2},
        EditedRow{"a_line_of_blanks_is_skipped", "kvadrilon-steps 1\n  \t \ntranslate 1 2 3\n", 3},
        EditedRow{"an_indented_comment_is_skipped",
                  "kvadrilon-steps 1\n  # translate 9 9 9\n\t#\ntranslate 1 2 3", 4}),
    rowName);

using Command = std::function<Step(Zobraz&, TStrings&)>;

// The same steps as a learner types them into the panels: fractional centres and angles that the
// commands truncate, factors that are not exact in binary.
const std::vector<Command> panelCommands{
    [](Zobraz& m, TStrings&) { return translateModel(m, 10, -999, 31); },
    [](Zobraz& m, TStrings& trace) {
        // The only command here that writes to the trace; the replay must write the same lines for
        // the comparison at the end to pass.
        return scaleModel(m, 0.1f, 3.3f, -1, {-150.7f, 250.2f, 350.9f}, trace);
    },
    [](Zobraz& m, TStrings&) {
        return rotateModel(m, 30.9f, -12.9f, 0.5f, {-100.5f, 300, 400});
    },
    [](Zobraz& m, TStrings&) {
        return rotateModelAboutLine(m, {-150.2f, 250.9f, 320}, {-220.5f, 300, 455.7f}, 45.9f);
    },
    [](Zobraz& m, TStrings&) {
        return applyMatrixModel(m, {0.5, -0.25, 0.1, 7, 1e-3, 2, 0, -300.5, 0.3, 0.3, 0.3, 1e4});
    },
    [](Zobraz& m, TStrings&) {
        // Angles far beyond one turn, so a replay has to act with the same values rather than
        // reduced ones.
        return rotateModel(m, -725, 1000, -3601, {0, 0, 0});
    },
};

// The same commands are done on one model and replayed from their written file on another; the
// replay must return the very steps the commands returned and leave identical points and trace
// lines.
TEST(StepsFileTest, AReplayedFileGivesThePanelsPointsBitForBit) {
    Zobraz panels = spreadModel();
    TraceLines panelTrace;
    std::vector<Step> done;
    for (const Command& command : panelCommands)
        done.push_back(command(panels, panelTrace));

    Zobraz replayed = spreadModel();
    const std::vector<FileStep> read = readStepsText(stepsFileText(done));
    // The whole file is checked before any step is replayed, so a refused file moves no point.
    checkReplay(replayed, read);
    TraceLines replayTrace;
    for (std::size_t i = 0; i < read.size(); ++i)
        EXPECT_TRUE(sameBitsStep(replayStep(replayed, read[i].step, replayTrace), done[i]));

    EXPECT_TRUE(sameBits(replayed.points, panels.points));
    EXPECT_EQ(replayTrace.lines, panelTrace.lines);
}

struct RefusedRow : NamedRow<RefusedRow> {
    std::string text;
    int line;
    std::string message;
};

class StepsFileTestRefused : public testing::TestWithParam<RefusedRow> {};

TEST_P(StepsFileTestRefused, IsRefusedWholeNamingTheLine) {
    const RefusedRow& row = GetParam();
    // A file with any fault must throw, and no partial list of steps is returned.
    try {
        readStepsText(row.text);
        FAIL() << "the file was read";
    } catch (const EStepsFileError& error) {
        EXPECT_EQ(error.line, row.line);
        // The message starts with "line N: ", N being the line that holds the fault.
        EXPECT_EQ(error.what(), "line " + std::to_string(row.line) + ": " + row.message);
    }
}

// Each fault, standing at the first, a middle and the last line of three steps.
std::vector<RefusedRow> faultsAtEachPlace() {
    // The text of one bad line and the message it must raise, whatever its place in the file.
    const struct {
        const char* name;
        const char* line;
        const char* message;
    } faults[] = {
        {"unknown_kind", "shear 1 2 3", "unknown kind of step \"shear\""},
        {"open_is_no_step", "open", "unknown kind of step \"open\""},
        {"too_few_values", "translate 1 2", "translate takes 3 values, not 2"},
        {"too_many_values", "rotate 1 2 3 4 5 6 7", "rotate takes 6 values, not 7"},
        {"fraction_for_a_whole_number", "translate 1 2.5 3", "\"2.5\" is not a whole number"},
        {"decimal_comma", "scale 1,5 1 1 0 0 0", "\"1,5\" is not a number"},
        {"word_for_a_number", "matrix 1 0 0 0 0 1 0 0 0 0 one 0", "\"one\" is not a number"},
        {"plus_sign", "translate +1 0 0", "\"+1\" is not a whole number"},
        {"whole_number_beyond_int", "translate 2147483648 0 0",
         "the whole number \"2147483648\" is outside its range"},
        {"single_beyond_its_range", "scale 1e39 1 1 0 0 0",
         "the number \"1e39\" is outside its range"},
        {"infinite_matrix_entry", "matrix inf 0 0 0 0 1 0 0 0 0 1 0",
         "the number \"inf\" is outside its range"},
        {"not_a_number", "scale nan 1 1 0 0 0", "the number \"nan\" is outside its range"},
        {"letters_beyond_ascii_shown_as_they_are", "posúvanie 1 2 3",
         "unknown kind of step \"posúvanie\""},
        {"a_control_character_shown_as_a_replacement", "translate 1 2\x01 3",
         "\"2\uFFFD\" is not a whole number"},
        {"an_invisible_character_shown_as_a_replacement", "translate 1 2\u200B 3",
         "\"2\uFFFD\" is not a whole number"},
        {"a_byte_that_is_no_utf8_shown_as_a_replacement", "translate 1 \xE9 3",
         "\"\uFFFD\" is not a whole number"},
    };
    // Three good steps around each bad line, so the fault must be found wherever it stands.
    const std::string good = "translate 1 2 3";
    std::vector<RefusedRow> rows;
    for (const auto& fault : faults) {
        const std::string bad = fault.line;
        rows.push_back({std::string(fault.name) + "_at_the_first_line",
                        "kvadrilon-steps 1\n" + bad + "\n" + good + "\n" + good + "\n", 2,
                        fault.message});
        rows.push_back({std::string(fault.name) + "_at_a_middle_line",
                        "kvadrilon-steps 1\n" + good + "\n# note\n\n" + bad + "\n" + good + "\n", 5,
                        fault.message});
        // With no line end after it, the bad line is 4 and must still be read.
        rows.push_back({std::string(fault.name) + "_at_the_last_line_without_its_end",
                        "kvadrilon-steps 1\n" + good + "\n" + good + "\n" + bad, 4, fault.message});
    }
    return rows;
}

INSTANTIATE_TEST_SUITE_P(EachFault, StepsFileTestRefused, testing::ValuesIn(faultsAtEachPlace()),
                         rowName);

INSTANTIATE_TEST_SUITE_P(
    WholeFile, StepsFileTestRefused,
    testing::Values(
        RefusedRow{"empty_file", "", 1, "the file is empty"},
        RefusedRow{"a_byte_order_mark_alone_is_empty", "\xEF\xBB\xBF", 1, "the file is empty"},
        RefusedRow{"a_blank_first_line", " \t\nkvadrilon-steps 1\n", 1,
                   "the first line is blank, not \"kvadrilon-steps 1\""},
        RefusedRow{"no_header", "translate 1 2 3\n", 1,
                   "the first line is \"translate 1 2 3\", not \"kvadrilon-steps 1\""},
        RefusedRow{"another_version_with_a_tab_shown_as_a_blank",
                   "kvadrilon-steps\t2\ntranslate 1 2 3\n", 1,
                   "the first line is \"kvadrilon-steps 2\", not \"kvadrilon-steps 1\""},
        RefusedRow{"a_second_byte_order_mark_is_shown",
                   "\xEF\xBB\xBF\xEF\xBB\xBFkvadrilon-steps 1\n", 1,
                   "the first line is \"\uFFFDkvadrilon-steps 1\", not \"kvadrilon-steps 1\""},
        RefusedRow{"a_utf16_file", std::string("\xFF\xFEk\0\n\0", 6), 1,
                   "the first line is \"\uFFFD\uFFFDk\uFFFD\", not \"kvadrilon-steps 1\""},
        RefusedRow{"a_bad_line_among_crlf_lines",
                   "kvadrilon-steps 1\r\ntranslate 1 2 3\r\ntranslate 1 x 3\r\n", 3,
                   "\"x\" is not a whole number"},
        RefusedRow{"a_lone_cr_inside_a_line", "kvadrilon-steps 1\ntranslate 1\r2 3\n", 2,
                   "translate takes 3 values, not 2"},
        RefusedRow{"a_huge_line",
                   "kvadrilon-steps 1\ntranslate 1 2 3\n#" + std::string(5000, '1') + "\n", 3,
                   "the line is longer than 4096 characters"},
        RefusedRow{"a_long_number",
                   "kvadrilon-steps 1\ntranslate 1 2 " + std::string(200, '9') + "\n", 2,
                   "the whole number \"9999999999999999999999999999999999999999...\" is outside "
                   "its range"}),
    rowName);

struct UnreplayableRow : NamedRow<UnreplayableRow> {
    std::string text;
    int line;
    std::string reason;
};

class StepsFileTestUnreplayable : public testing::TestWithParam<UnreplayableRow> {};

// Every file here reads well, but checkReplay must refuse it on the model itself, and with the
// model const no point can have moved.
TEST_P(StepsFileTestUnreplayable, IsRefusedBeforeAnyPointChanges) {
    const UnreplayableRow& row = GetParam();
    const Zobraz model = spreadModel();
    const auto before = model.points;
    try {
        // readStepsText succeeds here, so any throw comes from checkReplay.
        checkReplay(model, readStepsText(row.text));
        FAIL() << "the replay was not refused";
    } catch (const EStepsFileError& error) {
        EXPECT_EQ(error.line, row.line);
        EXPECT_EQ(error.what(),
                  "line " + std::to_string(row.line) + ": the step cannot be done: " + row.reason);
    }
    EXPECT_TRUE(sameBits(model.points, before));
}

INSTANTIATE_TEST_SUITE_P(
    OnTheModel, StepsFileTestUnreplayable,
    testing::Values(
        UnreplayableRow{"a_line_through_two_equal_points",
                        "kvadrilon-steps 1\ntranslate 1 2 3\nrotate-line 5 1 1 1 1 1 1\n", 3,
                        "A line through two equal points has no direction"},
        UnreplayableRow{"an_angle_a_single_cannot_hold",
                        "kvadrilon-steps 1\nrotate 16777217 0 0 0 0 0\ntranslate 1 2 3\n", 2,
                        "its command acts with other values than these"},
        UnreplayableRow{"a_result_beyond_the_single_range",
                        "kvadrilon-steps 1\nscale 3e38 1 1 0 0 0\nscale 3e38 1 1 0 0 0\n", 2,
                        "Floating point overflow"}),
    rowName);

TEST(StepsFileTest, AFileThatIsNotThereIsNotAvailable) {
    TemporaryFolder folder;
    // A missing path throws EFOpenError, not EStepsFileError, so a caller can tell an absent file
    // from a bad one.
    EXPECT_THROW(readStepsFile((folder.path / "missing.ksteps").string()), EFOpenError);
}

TEST(StepsFileTest, ReadsTheFileWhole) {
    TemporaryFolder folder;
    const std::string path = folder.write("steps.ksteps", "kvadrilon-steps 1\ntranslate 1 2 3\n");
    // Reading from disk gives the same steps as readStepsText on the file's text.
    const std::vector<FileStep> read = readStepsFile(path);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_TRUE(sameBitsStep(read[0].step, translateStep(1, 2, 3)));
}

} // namespace
