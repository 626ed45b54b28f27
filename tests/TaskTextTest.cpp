// Tests of the task's texts as a label lays them out: a point's or a matrix row's separators keep
// it on one line, while the spaces between points and words still let a line wrap, in the made
// prompts too.
#include "task/TaskText.h"

#include "support/CubeDigits.h"
#include "support/RowName.h"
#include "task/TaskMaker.h"

#include <gtest/gtest.h>
#include <regex>
#include <string>

using namespace kv;

namespace {

const std::string nbsp = "\u00A0";

struct UnbrokenRow : NamedRow<UnbrokenRow> {
    std::string text;
    std::string expected;
};

class UnbrokenPointsTest : public testing::TestWithParam<UnbrokenRow> {};

TEST_P(UnbrokenPointsTest, KeepsEachPointWhole) {
    EXPECT_EQ(unbrokenPoints(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, UnbrokenPointsTest,
    testing::Values(
        UnbrokenRow{"a_point_in_a_sentence", "Move by (0, -50, 100) now.",
                    "Move by (0," + nbsp + "-50," + nbsp + "100) now."},
        UnbrokenRow{"two_points_apart_between_them", "from (1, 2, 3) to (4, 5, 6)",
                    "from (1," + nbsp + "2," + nbsp + "3) to (4," + nbsp + "5," + nbsp + "6)"},
        UnbrokenRow{"a_decimal_comma_list_by_semicolons", "(0,5; 1; 1)",
                    "(0,5;" + nbsp + "1;" + nbsp + "1)"},
        UnbrokenRow{"matrix_rows_of_four_each_whole", "(1, 0, 0, 5), (0, 1, 0, 0)",
                    "(1," + nbsp + "0," + nbsp + "0," + nbsp + "5), (0," + nbsp + "1," + nbsp +
                        "0," + nbsp + "0)"},
        UnbrokenRow{"a_group_of_twelve_may_still_wrap", "(1, 0, 0, 0; 0, 1, 0, 0; 0, 0, 1, 0)",
                    "(1, 0, 0, 0; 0, 1, 0, 0; 0, 0, 1, 0)"},
        UnbrokenRow{"an_axis_inside_an_angle", "R((0.6, 0.8, 0), 45°)",
                    "R((0.6," + nbsp + "0.8," + nbsp + "0), 45°)"},
        UnbrokenRow{"words_and_an_open_bracket_untouched", "a, b (c, d", "a, b (c, d"}),
    rowName);

// No made prompt, as the task window shows it, holds a point a label may break: a separator inside
// brackets is never followed by a plain space.
TEST(MadePromptsTest, KeepTheirPointsWhole) {
    const std::regex breakable(R"(\([^()]*[,;] [^()]*\))");
    for (const TaskGoal goal : {TaskGoal::Matrix, TaskGoal::Point, TaskGoal::Pose})
        for (const Task& task : makeTasks({cubeDigits(), 1, 12, goal, {}, 3, {}, false}))
            for (const std::string& line : task.prompt)
                EXPECT_FALSE(std::regex_search(unbrokenPoints(line), breakable)) << line;
}

} // namespace
