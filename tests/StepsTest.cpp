// Tests of the steps' descriptions: each step's matrix moves the points as its command did, the
// composite multiplies in the order the steps act, the names and copied texts are the values the
// commands acted with, and the typed matrix is exact and all or nothing.
#include "model/Steps.h"

#include "model/Commands.h"
#include "model/Composite.h"
#include "model/StepText.h"
#include "model/Zobraz.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "support/PointBits.h"
#include "support/RowName.h"
#include "support/SpreadModel.h"
#include "support/TraceLines.h"

#include <Eigen/Core>
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <string>

using namespace kv;

namespace {

using Points = ModelHistory::Points;
using Command = std::function<Step(Zobraz&)>;

// Two ends per segment: the points a model's segments use.
constexpr int usedPoints = 2 * Zobraz::SEGMENTS_PER_MODEL;

// How far apart the double-precision image of before and the program's point after may lie: a
// few units in the last place of a single, relative to the largest magnitude the chain meets.
double singleRounding(const Eigen::Vector3d& exact, Point3D program, double scale) {
    // The largest magnitude among the exact image, the program's point and the row's scale, so the
    // tolerance grows with whichever is larger.
    const double magnitude =
        std::max({exact.cwiseAbs().maxCoeff(), double(std::fabs(program.x)),
                  double(std::fabs(program.y)), double(std::fabs(program.z)), scale});
    // With a magnitude of 1500 this allows 8 × 1.19e-7 × 1500, about 1.4e-3.
    return 8 * FLT_EPSILON * magnitude;
}

struct MatrixRow : NamedRow<MatrixRow> {
    Command command;
    // The largest magnitude a step's intermediate points reach (its centre's, say).
    double scale;
};

class StepsTestMatrix : public testing::TestWithParam<MatrixRow> {};

// The step's matrix applied in double to the points before must reproduce, within single rounding,
// the points the command left.
TEST_P(StepsTestMatrix, TheStepsMatrixMovesThePointsAsTheCommandDid) {
    const MatrixRow& row = GetParam();
    Zobraz model = spreadModel();
    const Points before = model.points;
    const Step step = row.command(model);
    const Eigen::Matrix4d m = stepMatrix(step);
    for (int i = 0; i < usedPoints; ++i) {
        // Names the failing point in each message.
        SCOPED_TRACE(i);
        const Eigen::Vector3d exact = applied(m, before[i]);
        const Point3D after = model.points[i];
        const double tolerance = singleRounding(exact, after, row.scale);
        EXPECT_NEAR(exact.x(), after.x, tolerance);
        EXPECT_NEAR(exact.y(), after.y, tolerance);
        EXPECT_NEAR(exact.z(), after.z, tolerance);
    }
    // The matrix must be affine: bottom row 0 0 0 1.
    EXPECT_DOUBLE_EQ(m(3, 3), 1);
    EXPECT_EQ(m.row(3).head<3>().cwiseAbs().sum(), 0);
}

// The trace is thrown away; only the step and the moved points count.
Step scaled(Zobraz& m, float sx, float sy, float sz, Point3D centre) {
    TraceLines trace;
    return scaleModel(m, sx, sy, sz, centre, trace);
}

// A line from the model's origin into the octant the signs of d pick.
Step aboutLineTowards(Zobraz& m, Point3D d, float angle) {
    // The line's first point; d picks the second, so each row sends the line into another octant.
    const Point3D a{-150, 250, 320};
    return rotateModelAboutLine(m, a, {a.x + d.x, a.y + d.y, a.z + d.z}, angle);
}

// 0x1F is 31; the scale column is the largest magnitude each step's points can reach, so the
// tolerance is not too tight.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, StepsTestMatrix,
    testing::Values(
        MatrixRow{"translation", [](Zobraz& m) { return translateModel(m, 10, -999, 0x1F); }, 0},
        MatrixRow{"scaling_about_a_fractional_centre",
                  [](Zobraz& m) {
                      return scaled(m, 2, 0.5f, -1, {-150.7f, 250.2f, 350.9f});
                  },
                  400},
        MatrixRow{"scaling_by_a_factor_with_a_fraction",
                  [](Zobraz& m) {
                      return scaled(m, 0.1f, 3.3f, 1, {-150, 250, 350});
                  },
                  3000},
        MatrixRow{"rotation_by_fractional_angles",
                  [](Zobraz& m) {
                      return rotateModel(m, 30.9f, -12.9f, 0.5f, {-100, 300, 400});
                  },
                  1500},
        MatrixRow{"rotation_by_large_negative_angles",
                  [](Zobraz& m) {
                      return rotateModel(m, -725, 1000, -3601, {-100.5f, 300.5f, 400.5f});
                  },
                  1500},
        MatrixRow{"line_towards_x_y_z",
                  [](Zobraz& m) {
                      return aboutLineTowards(m, {70, 50, 135}, 45);
                  },
                  1500},
        MatrixRow{"line_towards_x_y_minus_z",
                  [](Zobraz& m) {
                      return aboutLineTowards(m, {70, 50, -135}, 45);
                  },
                  1500},
        MatrixRow{"line_towards_x_minus_y_z",
                  [](Zobraz& m) {
                      return aboutLineTowards(m, {70, -50, 135}, -30);
                  },
                  1500},
        MatrixRow{"line_towards_x_minus_y_minus_z",
                  [](Zobraz& m) {
                      return aboutLineTowards(m, {70, -50, -135}, 90);
                  },
                  1500},
        MatrixRow{"line_towards_minus_x_y_z",
                  [](Zobraz& m) {
                      return aboutLineTowards(m, {-70, 50, 135}, 45);
                  },
                  1500},
        MatrixRow{"line_towards_minus_x_y_minus_z",
                  [](Zobraz& m) {
                      return aboutLineTowards(m, {-70, 50, -135}, 200);
                  },
                  1500},
        MatrixRow{"line_towards_minus_x_minus_y_z",
                  [](Zobraz& m) {
                      return aboutLineTowards(m, {-70, -50, 135}, 45.9f);
                  },
                  1500},
        MatrixRow{"line_towards_minus_x_minus_y_minus_z",
                  [](Zobraz& m) {
                      return aboutLineTowards(m, {-70, -50, -135}, -361);
                  },
                  1500},
        MatrixRow{"line_straight_down_z",
                  [](Zobraz& m) {
                      return aboutLineTowards(m, {0, 0, -10}, 60);
                  },
                  1500},
        MatrixRow{"typed_matrix",
                  [](Zobraz& m) {
                      return applyMatrixModel(
                          m, {0.5, -0.25, 0.1, 7, 1e-3, 2, 0, -300.5, 0.3, 0.3, 0.3, 1e4});
                  },
                  1e4}),
    rowName);

// A name's pattern takes every value a kind lists, or none (the model file and the typed matrix
// are named without their values).
TEST(StepsTest, EveryKindsNameTakesItsValues) {
    // Every kind in the table is checked, so a new kind is covered once it is listed.
    for (const StepKindRow& row : stepKinds()) {
        SCOPED_TRACE(std::string(row.keyword));
        // A name that shows the step's values shows each in a numbered place of its own (Open is
        // named by its file, a typed matrix by its kind alone).
        const std::string_view pattern = row.namePattern;
        // True when the pattern holds a numbered placeholder such as %3.
        const auto hasPlace = [&](std::size_t i) {
            return pattern.find("%" + std::to_string(i)) != std::string_view::npos;
        };
        // Counts %1, %2 and so on up to the first number that is missing, so a gap ends the count.
        std::size_t places = 0;
        while (hasPlace(places + 1))
            ++places;
        // Open is left out: its name shows the file, which is not among its values.
        if (row.kind != StepKind::Open) {
            // A name shows either none of the values or one placeholder for each value the kind
            // lists.
            EXPECT_TRUE(places == 0 || places == row.forms.size()) << places;
        }
        // The lookup by kind must return this very row, so no earlier row holds the same kind.
        EXPECT_EQ(&kindRow(row.kind), &row);
    }
}

// The chain the command runs and the turn about the unit direction are one rotation.
TEST(StepsTest, LineRotationIsTheTurnAboutTheLinesDirection) {
    // The line runs from (−150, 250, 320) towards (−220, 300, 455).
    Zobraz model = spreadModel();
    const Step step = aboutLineTowards(model, {-70, 50, 135}, 45);
    Eigen::Matrix4d product = Eigen::Matrix4d::Identity();
    // Multiplied in the order listed, so the last factor acts first on a point.
    for (const Factor& factor : axisAngleFactors(step))
        product = product * factor.matrix;
    // Equal to a relative 1e-12; the chain and the direct turn round differently.
    EXPECT_TRUE(product.isApprox(stepMatrix(step), 1e-12));
}

// The history of a sequence: the File > Open, then the steps the commands return.
struct Sequence {
    // One entry per step, the open included, in the order done.
    std::deque<ModelHistory::Entry> entries;
    Zobraz model = spreadModel();

    // The points are copied before the command changes them, so the entry holds both states.
    void record(const Command& command) {
        const Points before = model.points;
        const Step step = command(model);
        entries.push_back({{before}, {model.points}, step});
    }
};

// The open entry has no points before, and its after is the spread model as if loaded from the
// file.
Sequence opened() {
    Sequence sequence;
    sequence.entries.push_back({{}, {sequence.model.points}, openStep("/models/cube.asc")});
    return sequence;
}

// A translation of 100 along x, then a quarter turn about z: the composite must be rotation ×
// translation.
TEST(StepsTest, TheCompositeActsFirstStepFirst) {
    Sequence s = opened();
    s.record([](Zobraz& m) { return translateModel(m, 100, 0, 0); });
    s.record([](Zobraz& m) { return rotateModel(m, 0, 0, 90, {0, 0, 0}); });
    const Composite composite = compositeUpTo(s.entries, 2);
    // The composite starts at the entry right after the open.
    EXPECT_EQ(composite.first, 1u);
    const Eigen::Matrix4d translation = stepMatrix(s.entries[1].step);
    const Eigen::Matrix4d rotation = stepMatrix(s.entries[2].step);
    const Points& loaded = s.entries[0].after.points;
    // Applied to the loaded points, the composite must reach the model's actual points to within
    // 1e-3.
    EXPECT_LT(largestDifference(composite.matrix, loaded, s.model.points, usedPoints), 1e-3);
    // The other order moves the model elsewhere: order matters for these two.
    EXPECT_GT(largestDifference(translation * rotation, loaded, s.model.points, usedPoints), 100);
    EXPECT_TRUE(composite.matrix.isApprox(rotation * translation));
}

TEST(StepsTest, TheCompositeUpToAStepStartsAtTheOpenBeforeIt) {
    Sequence s = opened();
    s.record([](Zobraz& m) { return translateModel(m, 1, 2, 3); });
    // A second open with the points unchanged; a composite after it must start again here.
    s.entries.push_back({{s.model.points}, {s.model.points}, openStep("/models/prism.asc")});
    s.record([](Zobraz& m) { return translateModel(m, 10, 0, 0); });
    const Composite composite = compositeUpTo(s.entries, 3);
    // The translation by 1, 2, 3 comes before the second open, so it is dropped and only x + 10 is
    // left.
    EXPECT_EQ(composite.first, 3u);
    EXPECT_DOUBLE_EQ(composite.matrix(0, 3), 10);
    EXPECT_DOUBLE_EQ(composite.matrix(1, 3), 0);
    // A composite that ends at an open covers no step: identity, with no difference.
    const Composite atOpen = compositeUpTo(s.entries, 2);
    EXPECT_TRUE(atOpen.matrix.isIdentity());
    EXPECT_EQ(atOpen.largestDifference, 0);
}

// The drift is the single rounding the steps accumulated: four quarter turns come back exactly,
// 360 turns of a degree do not.
struct DriftRow : NamedRow<DriftRow> {
    int turns;
    int angle;
    bool drifts;
};

class StepsTestDrift : public testing::TestWithParam<DriftRow> {};

// Each turn is about the same centre, so the product of all of them is a full turn and the
// identity.
TEST_P(StepsTestDrift, ShowsTheAccumulatedSingleRounding) {
    const DriftRow& row = GetParam();
    Sequence s = opened();
    for (int n = 0; n < row.turns; ++n)
        s.record([&](Zobraz& m) {
            return rotateModel(m, static_cast<float>(row.angle), 0, 0, {-100, 300, 400});
        });
    // Up to the last entry, so every turn is included.
    const Composite composite = compositeUpTo(s.entries, s.entries.size() - 1);
    // In double the turns come back to the identity within 1e-9; the single-precision points may
    // still drift.
    EXPECT_TRUE(composite.matrix.isApprox(Eigen::Matrix4d::Identity(), 1e-9));
    // Quarter turns move points exactly in singles and come back with no difference; 360
    // one-degree turns pile up more than 1e-5.
    if (row.drifts)
        EXPECT_GT(composite.largestDifference, 1e-5);
    else
        EXPECT_EQ(composite.largestDifference, 0);
}

INSTANTIATE_TEST_SUITE_P(Turns, StepsTestDrift,
                         testing::Values(DriftRow{"four_quarter_turns_come_back", 4, 90, false},
                                         DriftRow{"turns_of_a_degree_drift", 360, 1, true}),
                         rowName);

// The names show the values the commands acted with, in the user's decimal separator.
struct NameRow : NamedRow<NameRow> {
    std::string separator;
    Command command;
    std::string expected;
};

class StepsTestName : public testing::TestWithParam<NameRow> {
protected:
    // The separator is set for all the code, so it is set back for the tests that follow.
    void TearDown() override { setDecimalSeparator("."); }
};

TEST_P(StepsTestName, NamesTheStepByItsCaptionAndValues) {
    const NameRow& row = GetParam();
    setDecimalSeparator(row.separator);
    Zobraz model = spreadModel();
    EXPECT_EQ(stepName(row.command(model)), row.expected);
}

// The names truncate to whole numbers where the commands do: centre −150.7 shows as −150, 350.2 as
// 350, angles 30.9 as 30° and −0.5 as 0°. With a decimal comma the values are separated by
// semicolons.
INSTANTIATE_TEST_SUITE_P(
    Names, StepsTestName,
    testing::Values(
        NameRow{"translation", ".", [](Zobraz& m) { return translateModel(m, 10, 0, 0); },
                "Posúvanie (10, 0, 0)"},
        NameRow{"scaling_shows_the_whole_centre_and_the_shortest_factors", ".",
                [](Zobraz& m) {
                    return scaled(m, 2, 0.5f, 0.1f, {-150.7f, 250, 350.2f});
                },
                "Škálovanie (2, 0.5, 0.1) about (-150, 250, 350)"},
        NameRow{"rotation_shows_whole_degrees", ".",
                [](Zobraz& m) {
                    return rotateModel(m, 30.9f, -0.5f, 0, {-100, 300, 400});
                },
                "Otočenie (30°, 0°, 0°) about (-100, 300, 400)"},
        NameRow{"rotation_about_a_line", ".",
                [](Zobraz& m) {
                    return rotateModelAboutLine(m, {-150, 250, 320}, {-220, 300, 455}, 45);
                },
                "Otočenie okolo priamky 45° about (-150, 250, 320)→(-220, 300, 455)"},
        NameRow{"typed_matrix", ".",
                [](Zobraz& m) {
                    return applyMatrixModel(m, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 5});
                },
                "Matica"},
        NameRow{"open_names_the_file_not_its_folder", ".",
                [](Zobraz&) { return openStep("/home/learner/models/cube.asc"); }, "Open cube.asc"},
        NameRow{"a_decimal_comma_separates_values_by_semicolons", ",",
                [](Zobraz& m) {
                    return scaled(m, 2, 0.5f, 1, {-150, 250, 350});
                },
                "Škálovanie (2; 0,5; 1) about (-150; 250; 350)"}),
    rowName);

// The factors' labels show the values each factor acts with, in the user's decimal separator; a
// zero of either sign reads 0.
struct LabelRow : NamedRow<LabelRow> {
    std::string separator;
    // stepFactors or axisAngleFactors, for comparing the two ways of writing a rotation about a
    // line.
    std::vector<Factor> (*factors)(const Step&);
    Step step;
    std::vector<std::string> expected;
};

class StepsTestLabel : public testing::TestWithParam<LabelRow> {
protected:
    void TearDown() override { setDecimalSeparator("."); }
};

TEST_P(StepsTestLabel, LabelsEachFactorWithItsValues) {
    const LabelRow& row = GetParam();
    setDecimalSeparator(row.separator);
    std::vector<std::string> labels;
    for (const Factor& factor : row.factors(row.step))
        labels.push_back(factorLabel(factor));
    EXPECT_EQ(labels, row.expected);
}

// Labels are listed in the order the factors multiply, so the last acts first: for a scaling,
// T(−centre) first, then S, then T(centre). The direction (3, 4, 0) has length 5, giving the unit
// (0.6, 0.8, 0) and a heading of atan2(4, 3) = 53.1301°; its elevation is 0 because z is 0.
INSTANTIATE_TEST_SUITE_P(
    Labels, StepsTestLabel,
    testing::Values(LabelRow{"translation_by_whole_units",
                             ".",
                             stepFactors,
                             translateStep(10, -20, 30),
                             {"T(10, -20, 30)"}},
                    LabelRow{"scaling_by_the_shortest_singles_about_the_centre_and_back",
                             ".",
                             stepFactors,
                             scaleStep(2, 0.5f, 1.2345678f, {-150, 250, 350}),
                             {"T(-150, 250, 350)", "S(2, 0.5, 1.2345678)", "T(150, -250, -350)"}},
                    LabelRow{"rotation_by_whole_degrees_about_the_origin",
                             ".",
                             stepFactors,
                             rotateStep(30, 0, -45, {0, 0, 0}),
                             {"T(0, 0, 0)", "R_z(-45°)", "R_y(0°)", "R_x(30°)", "T(0, 0, 0)"}},
                    LabelRow{"rotation_about_a_line_by_its_heading_and_elevation",
                             ".",
                             stepFactors,
                             rotateLineStep(45, {{0, 0, 0}, {3, 4, 0}}),
                             {"T(0, 0, 0)", "R_z(53.1301°)", "R_y(0°)", "R_x(45°)", "R_y(0°)",
                              "R_z(-53.1301°)", "T(0, 0, 0)"}},
                    LabelRow{"rotation_about_a_lines_direction",
                             ".",
                             axisAngleFactors,
                             rotateLineStep(45, {{0, 0, 0}, {3, 4, 0}}),
                             {"T(0, 0, 0)", "R((0.6, 0.8, 0), 45°)", "T(0, 0, 0)"}},
                    LabelRow{"typed_matrix_by_its_name_alone",
                             ".",
                             stepFactors,
                             matrixStep({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 5}),
                             {"M"}},
                    LabelRow{"a_decimal_comma_separates_a_scalings_values_by_semicolons",
                             ",",
                             stepFactors,
                             scaleStep(2, 0.5f, 1, {-150, 250, 350}),
                             {"T(-150; 250; 350)", "S(2; 0,5; 1)", "T(150; -250; -350)"}},
                    LabelRow{"a_decimal_comma_separates_a_direction_and_its_angle_by_semicolons",
                             ",",
                             axisAngleFactors,
                             rotateLineStep(45, {{0, 0, 0}, {3, 4, 0}}),
                             {"T(0; 0; 0)", "R((0,6; 0,8; 0); 45°)", "T(0; 0; 0)"}}),
    rowName);

// The copy a person pastes into a spreadsheet or back into the typed matrix: the entries in the
// user's decimal separator, each read back by a typed field as the same double.
class StepsTestCopy : public testing::TestWithParam<std::string> {
protected:
    void TearDown() override { setDecimalSeparator("."); }
};

// A rotation's matrix with an entry made subnormal-small and two tie-prone values: each copied
// entry, read back by typedDouble, must be the same double, and the whole block must paste back
// equal.
TEST_P(StepsTestCopy, PlainTextReadsBackExactlyInTheUsersSeparator) {
    setDecimalSeparator(GetParam());
    Zobraz model = spreadModel();
    Eigen::Matrix4d m = stepMatrix(rotateModel(model, 30, 45, 60, {-100, 300, 400}));
    // Ensures that an exponent, and its digits, survive the copy.
    m(2, 3) = 1e-300;
    // Texts that read as an extended first land on a tie between two doubles.
    m(0, 3) = -5.620774854844099;
    m(1, 3) = 469.6462944946297;
    const std::string copied = matrixPlainText(m);
    const char otherMark = GetParam() == "," ? '.' : ',';
    // No trace of the other separator anywhere, not even as a thousands mark.
    EXPECT_EQ(copied.find(otherMark), std::string::npos) << copied;
    std::istringstream lines(copied);
    std::string line;
    int row = 0;
    while (std::getline(lines, line)) {
        std::istringstream entries(line);
        std::string entry;
        int column = 0;
        // The entries on a line are separated by tabs, as a spreadsheet expects.
        while (std::getline(entries, entry, '\t')) {
            EXPECT_EQ(typedDouble(entry), m(row, column)) << entry;
            ++column;
        }
        // Four entries per line and four lines, the bottom row included.
        EXPECT_EQ(column, 4);
        ++row;
    }
    EXPECT_EQ(row, 4);
    const AffineEntries pasted = readPastedMatrix(copied);
    // Exact equality of doubles, not isApprox.
    EXPECT_TRUE(matrixOf(pasted) == m) << copied;
}

INSTANTIATE_TEST_SUITE_P(Separators, StepsTestCopy, testing::Values(".", ","),
                         [](const auto& info) {
                             return std::string(info.param == "," ? "comma" : "full_stop");
                         });

TEST(StepsTest, PlainTextWritesAHalfAsTheUserDoes) {
    Eigen::Matrix4d m = Eigen::Matrix4d::Identity();
    m(0, 0) = 0.5;
    m(1, 3) = -2.25;
    setDecimalSeparator(",");
    // 0.5 and −2.25 are exact in binary, so the text shows them without trailing digits.
    EXPECT_EQ(matrixPlainText(m), "0,5\t0\t0\t0\n0\t1\t0\t-2,25\n0\t0\t1\t0\n0\t0\t0\t1\n");
    setDecimalSeparator(".");
    EXPECT_EQ(matrixPlainText(m), "0.5\t0\t0\t0\n0\t1\t0\t-2.25\n0\t0\t1\t0\n0\t0\t0\t1\n");
}

// A typed entry reads as the double nearest its text, as a field takes it.
struct TypedDoubleRow : NamedRow<TypedDoubleRow> {
    std::string separator;
    std::string text;
    std::optional<double> expected;
};

class StepsTestTypedDouble : public testing::TestWithParam<TypedDoubleRow> {
protected:
    void TearDown() override { setDecimalSeparator("."); }
};

TEST_P(StepsTestTypedDouble, ReadsTheNearestDouble) {
    const TypedDoubleRow& row = GetParam();
    setDecimalSeparator(row.separator);
    const std::optional<double> read = typedDouble(row.text);
    ASSERT_EQ(read.has_value(), row.expected.has_value());
    if (read) {
        // Needed because −0.0 == 0.0, so EXPECT_EQ alone would not see a lost sign.
        EXPECT_EQ(std::signbit(*read), std::signbit(*row.expected));
    }
    EXPECT_EQ(read, row.expected);
}

// None is expected for a value out of range, a full stop where a comma is set, and hexadecimal
// text; a value below the smallest double becomes a zero with its sign kept.
INSTANTIATE_TEST_SUITE_P(
    Texts, StepsTestTypedDouble,
    testing::Values(TypedDoubleRow{"rounded_once_where_an_extended_lands_on_a_tie", ".",
                                   "-5.620774854844099", -5.620774854844099},
                    TypedDoubleRow{"in_a_decimal_comma_with_a_sign_and_blanks", ",",
                                   " +469,6462944946297 ", 469.6462944946297},
                    TypedDoubleRow{"a_leading_separator_and_an_exponent", ",", "-,5E-3", -0.0005},
                    TypedDoubleRow{"below_the_smallest_double_is_a_signed_zero", ".", "-1e-400",
                                   -0.0},
                    TypedDoubleRow{"a_subnormal", ".", "4.9e-324", 4.9e-324},
                    TypedDoubleRow{"beyond_the_largest_double_is_none", ".", "1e309", std::nullopt},
                    TypedDoubleRow{"a_full_stop_where_the_separator_is_a_comma_is_none", ",", "0.5",
                                   std::nullopt},
                    TypedDoubleRow{"a_hexadecimal_text_is_none", ".", "0x1p3", std::nullopt}),
    rowName);

// The top three rows, row by row: a text of 1 2 3 4 / 5 6 7 8 / 9 10 11 12 gives these entries.
constexpr AffineEntries counting{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
// Entries with fractions and an exponent, written in several ways by the rows below.
constexpr AffineEntries halves{0.5, 0, 0, -1.5, 0, 1, 0, 2, 0, 0, 1e-3, 250};

struct PastedRow : NamedRow<PastedRow> {
    std::string separator;
    std::string text;
    AffineEntries expected;
};

class StepsTestPasted : public testing::TestWithParam<PastedRow> {
protected:
    void TearDown() override { setDecimalSeparator("."); }
};

TEST_P(StepsTestPasted, ReadsTheEntriesRowByRow) {
    const PastedRow& row = GetParam();
    setDecimalSeparator(row.separator);
    EXPECT_EQ(readPastedMatrix(row.text), row.expected);
}

// Tabs, runs of blanks, CRLF and blank lines all count as separators; a comma is a separator only
// when it is not the decimal mark; a last row within rounding of 0 0 0 1 is accepted and dropped.
INSTANTIATE_TEST_SUITE_P(
    Blocks, StepsTestPasted,
    testing::Values(PastedRow{"twelve_numbers_are_the_top_three_rows", ".",
                              "1\t2\t3\t4\n5\t6\t7\t8\n9\t10\t11\t12\n", counting},
                    PastedRow{"sixteen_numbers_end_in_the_last_row", ".",
                              "1\t2\t3\t4\n5\t6\t7\t8\n9\t10\t11\t12\n0\t0\t0\t1\n", counting},
                    PastedRow{"a_spreadsheets_crlf_rows_in_a_comma_locale", ",",
                              "0,5\t0\t0\t-1,5\r\n0\t1\t0\t2\r\n0\t0\t1e-3\t250\r\n0\t0\t0\t1\r\n",
                              halves},
                    PastedRow{"a_comma_is_a_decimal_mark_beside_semicolons", ",",
                              "0,5; 0; 0; -1,5;\n0; 1; 0; 2;\n0; 0; 1E-3; 250", halves},
                    PastedRow{"commas_separate_where_the_decimal_mark_is_a_full_stop", ".",
                              "0.5, 0, 0, -1.5,\n0, 1, 0, 2,\n0, 0, 0.001, 250", halves},
                    PastedRow{"runs_of_blanks_and_blank_lines_are_one_separator", ".",
                              "\n\n  1  2 \t 3\t\t4\n\n5 6 7 8   9 10 11 12  \n\n", counting},
                    PastedRow{"a_last_row_off_by_arithmetic_rounding_is_0_0_0_1", ".",
                              "1 2 3 4\n5 6 7 8\n9 10 11 12\n1e-17 -2.2e-16 0 0.9999999999999999",
                              counting}),
    rowName);

struct PasteRefusedRow : NamedRow<PasteRefusedRow> {
    std::string separator;
    std::string text;
    std::string reason;
};

class StepsTestPasteRefused : public testing::TestWithParam<PasteRefusedRow> {
protected:
    void TearDown() override { setDecimalSeparator("."); }
};

TEST_P(StepsTestPasteRefused, SaysWhyInOneLine) {
    const PasteRefusedRow& row = GetParam();
    setDecimalSeparator(row.separator);
    try {
        readPastedMatrix(row.text);
        FAIL() << "the text was read";
    } catch (const EConvertError& error) {
        // The whole reason must match, as a single sentence for the user.
        EXPECT_EQ(error.what(), row.reason);
    }
}

// The top three rows in full, for faults in a fourth.
const std::string twelve = "1 2 3 4\n5 6 7 8\n9 10 11 12\n";

// Only 12 or 16 numbers are taken, a fourth row must be exactly 0 0 0 1 and not merely a multiple
// of it, and a full stop under a comma setting is refused with the separator named.
INSTANTIATE_TEST_SUITE_P(
    Faults, StepsTestPasteRefused,
    testing::Values(
        PasteRefusedRow{"nothing", ".", " \r\n\t",
                        "The pasted text holds no numbers; the matrix takes 12 or 16."},
        PasteRefusedRow{"one_number_short", ".", "1 2 3 4 5 6 7 8 9 10 11",
                        "The pasted text holds 11 numbers; the matrix takes 12 or 16."},
        PasteRefusedRow{"between_the_two_counts", ".", twelve + "0 0 1",
                        "The pasted text holds 15 numbers; the matrix takes 12 or 16."},
        PasteRefusedRow{"a_projective_last_row", ".", twelve + "0 0 0.5 1",
                        "The last row is not 0 0 0 1."},
        PasteRefusedRow{"a_last_row_scaled_by_two", ".", twelve + "0 0 0 2",
                        "The last row is not 0 0 0 1."},
        PasteRefusedRow{"a_full_stop_where_the_decimal_separator_is_a_comma", ",",
                        "1 2 3 4 5 6 7 8 9 10 0.5 12",
                        "\"0.5\" is not a number: the decimal separator is \",\"."},
        PasteRefusedRow{"a_word", ".", "1 2 3 4 5 6 7 one 9 10 11 12", "\"one\" is not a number."},
        PasteRefusedRow{"a_word_in_letters_an_editor_shows", ".", "1 2 3 4 5 6 7 8 9 10 11 ×2",
                        "\"×2\" is not a number."},
        PasteRefusedRow{"a_number_beyond_the_double_range", ".", "1e400 2 3 4 5 6 7 8 9 10 11 12",
                        "\"1e400\" is beyond the double range."}),
    rowName);

// A quarter turn leaves a residue of 6e-17 where the textbook has 0; for reading it is 0.
TEST(StepsTest, LatexShowsTheEntriesRoundedForReading) {
    Zobraz model = spreadModel();
    // In double, cos 90° leaves about 6e-17 where the table below shows 0.
    const Eigen::Matrix4d m = stepMatrix(rotateModel(model, 90, 0, 0, {0, 0, 0}));
    EXPECT_EQ(matrixLatex(m), "\\begin{bmatrix}\n"
                              "1 & 0 & 0 & 0 \\\\\n"
                              "0 & 0 & -1 & 0 \\\\\n"
                              "0 & 1 & 0 & 0 \\\\\n"
                              "0 & 0 & 0 & 1\n"
                              "\\end{bmatrix}\n");
    Eigen::Matrix4d third = Eigen::Matrix4d::Identity() / 3.0;
    third(2, 2) = -0.0;
    // Six significant digits, and −0.0 reads as "0".
    EXPECT_EQ(readableEntry(third, 0, 0), "0.333333");
    EXPECT_EQ(readableEntry(third, 2, 2), "0");
}

// The exact sum 1 + 2^-24 + 2^-70 lies just above the halfway point between two singles: it
// rounds up, where rounding in double or extended first lands on the tie and rounds to even.
TEST(StepsTest, TypedMatrixRoundsTheExactProductOnce) {
    Zobraz model = spreadModel();
    // With z at 0 only the first two entries of the first row reach x.
    model.points[0] = {1, 1, 0};
    applyMatrixModel(
        model, {1 + std::ldexp(1.0, -24), std::ldexp(1.0, -70), 0, 0, 0, 1, 0, 0, 0, 0, 1, 0});
    // x' = (1 + 2^-24) + 2^-70. Singles just above 1 lie 2^-23 apart, so 1 + 2^-24 is the tie, and
    // the extra 2^-70 makes the result round up to 1 + 2^-23.
    EXPECT_EQ(model.points[0].x, 1 + std::ldexp(1.0f, -23));
    EXPECT_EQ(model.points[0].y, 1);
}

struct TypedFaultRow : NamedRow<TypedFaultRow> {
    AffineEntries entries;
};

class StepsTestTypedFault : public testing::TestWithParam<TypedFaultRow> {};

TEST_P(StepsTestTypedFault, ChangesNoPoint) {
    Zobraz model = spreadModel();
    // The last point alone overflows, so every other point has been moved when it fails.
    model.points[usedPoints - 1] = {3e38f, 0, 0};
    const Points before = model.points;
    // Both rows throw EOverflow, a non-finite entry included.
    EXPECT_THROW(applyMatrixModel(model, GetParam().entries), EOverflow);
    // Every point is back as it was, though all but the last had been moved.
    EXPECT_TRUE(sameBits(model.points, before));
}

INSTANTIATE_TEST_SUITE_P(Faults, StepsTestTypedFault,
                         testing::Values(TypedFaultRow{"a_result_beyond_the_single_range",
                                                       {2, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0}},
                                         TypedFaultRow{
                                             "an_entry_that_is_not_finite",
                                             {1, 0, 0, HUGE_VAL, 0, 1, 0, 0, 0, 0, 1, 0}}),
                         rowName);

} // namespace

// A turn by 45 degrees leaves a coordinate at some 1e-14 where the exact one is 0; beside a
// coordinate in the hundreds it reads 0, alone it is a value of its own.
TEST(ReadableCoordinates, ARoundingResidueBesideALargerCoordinateReadsZero) {
    using Texts = std::array<std::string, 3>;
    // Beside 400, a residue of about 6e-14 reads 0.
    EXPECT_EQ(readableCoordinates(-5.68434e-14, 400, 320), (Texts{"0", "400", "320"}));
    // 0.001 is not a rounding residue and is kept.
    EXPECT_EQ(readableCoordinates(0.001, 400, 320), (Texts{"0.001", "400", "320"}));
    // With no larger coordinate beside it, the residue is shown as it is.
    EXPECT_EQ(readableCoordinates(-5.68434e-14, 0, 0), (Texts{"-5.68434e-14", "0", "0"}));
}
