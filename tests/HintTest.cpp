// Tests of the hints: every pose hint is a route of steps the panels take, of the kinds the task
// allows, that lands on the target when followed; the model is paired with the target by its
// segments; where no allowed step leads on, the hint says what to undo; a sequence's hints go
// through its steps in turn.
#include "task/Hint.h"

#include "model/StepText.h"
#include "platform/Conversions.h"
#include "support/CubeTasks.h"
#include "support/ExamplePath.h"
#include "support/RowName.h"
#include "task/Route.h"
#include "task/Verdicts.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace kv;

namespace {

using Points = ModelHistory::Points;

// Builds the history poseHint looks back through: each learner step paired with the points the
// model had just before it.
std::vector<DoneStep> doneSteps(const Task& task, const std::vector<Step>& steps) {
    std::vector<DoneStep> done;
    std::vector<Step> before;
    for (const Step& step : steps) {
        // The points are taken before the step is appended, so an entry never includes its own
        // step; the first entry holds the points after no steps.
        done.push_back({pointsAfter(task, before), step});
        before.push_back(step);
    }
    return done;
}

// Reduces a route to its sequence of step kinds, for comparison with a row's expected kinds.
std::vector<StepKind> kindsOf(const std::vector<Step>& route) {
    std::vector<StepKind> kinds;
    for (const Step& step : route)
        kinds.push_back(step.kind);
    return kinds;
}

// Following route from current, through the commands the panels run.
bool landsOnTarget(const Task& task, const Points& current, const std::vector<Step>& route) {
    // Only the points are replaced, so the rest of the model's state comes from the task's start
    // model.
    Zobraz model = startModel(task);
    model.points = current;
    NoTrace trace;
    for (const Step& step : route)
        replayStep(model, step, trace);
    // 12 is the cube's full count of segments, so every segment must lie on the target within the
    // task's tolerance. Pairing by segments accepts any pose that matches up to the cube's
    // symmetry.
    return matchSegments(model.points, targetPoints(task), task.tolerance).onTarget == 12;
}

// toCurrent and toTarget are step texts from the start; allow lists the kinds cubeTask permits.
// kinds is the exact kind sequence the route must have. first is checked value by value against
// the route's first step.
struct RouteRow : NamedRow<RouteRow> {
    // The steps from the start to the current points, and from the start to the target.
    std::string toCurrent;
    std::string toTarget;
    std::string allow;
    std::vector<StepKind> kinds;
    // The first step's values, where the row knows them.
    std::vector<double> first;
};

// Each RouteRow is a pose where the hint must be a route.
class HintRoute : public testing::TestWithParam<RouteRow> {};

// The route must be made only of allowed kinds that fit the panels' fields, and replaying it from
// the current points must land on the target.
TEST_P(HintRoute, IsTypeableAllowedAndLandsOnTheTarget) {
    const RouteRow& row = GetParam();
    const Task task = cubeTask(row.toTarget, row.allow);
    const std::vector<Step> learner = stepsOf(row.toCurrent);
    const Points current = pointsAfter(task, learner);
    const Hint hint = poseHint(task, current, targetPoints(task), doneSteps(task, learner));
    // ASSERT stops the test here, so the route checks below never run on an undo or nothing hint.
    ASSERT_EQ(hint.kind, Hint::Kind::Route) << hintText(hint);
    EXPECT_EQ(kindsOf(hint.route), row.kinds) << hintText(hint);
    for (const Step& step : hint.route) {
        EXPECT_TRUE(fitsPanels(step)) << stepName(step);
        EXPECT_TRUE(isAllowed(task, step.kind)) << stepName(step);
    }
    // Only as many values as the row lists are checked. The scaling rows compare the three factors
    // and the first coordinate of the centre.
    for (std::size_t i = 0; i < row.first.size(); ++i)
        EXPECT_NEAR(hint.route.front().values[i], row.first[i], 1e-6) << "value " << i;
    EXPECT_TRUE(landsOnTarget(task, current, hint.route)) << hintText(hint);
}

using enum StepKind;

// A move of (0, -100, 100) needs two moves because -100 is below the -99 field limit. A move of
// 3000 needs four moves of 750, since three moves reach at most 2997. Where several kinds can make
// a half turn, a turn is chosen over a scaling and a scaling over a matrix. A scaling followed by
// a turn gives two steps, not one matrix, while a shear is reachable only as a matrix.
INSTANTIATE_TEST_SUITE_P(
    Rows, HintRoute,
    testing::Values(RouteRow{"ATranslationByItsOffsets",
                             "",
                             "translate 30 -20 10\n",
                             "",
                             {Translate},
                             {30, -20, 10}},
                    RouteRow{"AMoveBeyondTheSmerFieldsIsSharedOut",
                             "",
                             "translate 0 -100 100\n",
                             "translate",
                             {Translate, Translate},
                             {0, -50, 100}},
                    RouteRow{"ARotationAboutItsLine",
                             "",
                             "rotate-line 90 -150 250 320 -50 250 320\n",
                             "",
                             {RotateLine},
                             {90}},
                    RouteRow{"TwoStepsThatMakeOneRotation",
                             "",
                             "rotate-line 90 -150 250 320 -50 250 320\ntranslate 0 -100 100\n",
                             "",
                             {RotateLine},
                             {}},
                    RouteRow{"ARotationFromWhereTheLearnerStands",
                             "translate 0 -100 100\n",
                             "rotate-line 90 -150 250 320 -50 250 320\ntranslate 0 -100 100\n",
                             "",
                             {RotateLine},
                             {}},
                    RouteRow{"AHalfTurnIsARotationNotAScalingByMinusOne",
                             "",
                             "rotate-line 180 -150 250 320 -50 250 320\n",
                             "",
                             {RotateLine},
                             {180}},
                    RouteRow{"AHalfTurnIsARotationBeforeAScalingWhereBothAreAllowed",
                             "",
                             "rotate 180 0 0 -150 250 320\n",
                             "rotate scale",
                             {Rotate},
                             {180, 0, 0}},
                    RouteRow{"AHalfTurnIsAScalingBeforeAMatrixWhereBothAreAllowed",
                             "",
                             "rotate 180 0 0 -150 250 320\n",
                             "scale matrix",
                             {Scale},
                             {}},
                    RouteRow{"ARotationWhereOnlyTheRotationPanelIsAllowed",
                             "",
                             "rotate-line 90 -150 250 320 -50 250 320\n",
                             "rotate",
                             {Rotate},
                             {90, 0, 0}},
                    RouteRow{"AScalingAboutItsCentre",
                             "",
                             "scale 2 1 0.5 -100 300 370\n",
                             "",
                             {Scale},
                             {2, 1, 0.5, -100}},
                    RouteRow{"AScalingByZeroIsAScalingStill",
                             "",
                             "scale 0 1 1 -7 0 0\n",
                             "",
                             {Scale},
                             {0, 1, 1, -7}},
                    RouteRow{"AScrewIsATurnThenAMove",
                             "",
                             "rotate-line 90 0 0 0 0 0 100\ntranslate 0 0 50\n",
                             "translate rotate rotate-line",
                             {RotateLine, Translate},
                             {90}},
                    RouteRow{"ATurnOfTheCubeOntoItselfChangesNothing",
                             "rotate 0 0 90 -100 300 370\n",
                             "rotate-line 90 -150 250 320 -50 250 320\n",
                             "translate rotate rotate-line",
                             {RotateLine},
                             {}},
                    RouteRow{"AScalingAndATurnAreTwoStepsBeforeOneMatrix",
                             "",
                             "scale 2 1 1 -150 250 320\nrotate 0 0 45 -150 250 320\n",
                             "",
                             {Scale, RotateLine},
                             {}},
                    RouteRow{"AMoveOfFourFieldsIsTheLongestRoute",
                             "",
                             "translate 999 0 0\ntranslate 999 0 0\ntranslate 999 0 0\n"
                             "translate 3 0 0\n",
                             "translate",
                             {Translate, Translate, Translate, Translate},
                             {750, 0, 0}},
                    RouteRow{"AShearIsAMatrix",
                             "",
                             "matrix 1 0.5 0 0 0 1 0 0 0 0 1 0\n",
                             "",
                             {Matrix},
                             {1, 0.5, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0}}),
    rowName);

// undo is how many of the last steps to take back. from is the 1-based index of the earliest of
// them. then holds the kinds of the route from the points before that step.
struct UndoRow : NamedRow<UndoRow> {
    std::string toCurrent;
    std::string toTarget;
    std::string allow;
    std::size_t undo;
    std::size_t from;
    std::vector<StepKind> then;
};

// Each UndoRow is a pose where no allowed step leads on.
class HintUndo : public testing::TestWithParam<UndoRow> {};

// Checks the undo count and the first undone step, then checks that the following route lands on
// the target from the points before that step.
TEST_P(HintUndo, NamesTheStepsToUndoAndTheRouteAfter) {
    const UndoRow& row = GetParam();
    const Task task = cubeTask(row.toTarget, row.allow);
    const std::vector<Step> learner = stepsOf(row.toCurrent);
    const std::vector<DoneStep> done = doneSteps(task, learner);
    const Hint hint =
        poseHint(task, pointsAfter(task, learner), targetPoints(task), doneSteps(task, learner));
    ASSERT_EQ(hint.kind, Hint::Kind::Undo) << hintText(hint);
    EXPECT_EQ(hint.undo, row.undo);
    EXPECT_EQ(hint.from, row.from);
    // from is 1-based, hence the -1 when indexing the learner's steps.
    EXPECT_EQ(hint.undone.kind, learner[row.from - 1].kind);
    EXPECT_EQ(kindsOf(hint.route), row.then);
    // done[from - 1].before is the model just before the earliest undone step, where the route
    // must start.
    EXPECT_TRUE(landsOnTarget(task, done[row.from - 1].before, hint.route));
    // Unlike the nothing and no-more hints, an undo hint counts.
    EXPECT_TRUE(counts(hint));
}

// When the scaling is the third of ten steps, the hint undoes 8 and starts at step 3. When it is
// the first of ten, all 10 are undone from step 1. A scaling by zero in step 2 is undone alone.
INSTANTIATE_TEST_SUITE_P(
    Rows, HintUndo,
    testing::Values(UndoRow{"AScalingWhereOnlyMovesAreAllowed",
                            "scale 2 2 2 -100 300 370\n",
                            "translate 10 0 0\n",
                            "translate",
                            1,
                            1,
                            {Translate}},
                    UndoRow{"AModelCollapsedToAPoint",
                            "translate 10 0 0\nscale 0 0 0 -100 300 370\n",
                            "translate 0 0 100\n",
                            "",
                            1,
                            2,
                            {Translate}},
                    UndoRow{"BackToTheStartPastTheLastEightSteps",
                            "scale 2 2 2 -100 300 370\ntranslate 1 0 0\ntranslate 1 0 0\ntranslate "
                            "1 0 0\ntranslate 1 0 0\ntranslate 1 0 0\ntranslate 1 0 0\ntranslate 1 "
                            "0 0\ntranslate 1 0 0\ntranslate 1 0 0\n",
                            "translate 10 0 0\n",
                            "translate",
                            10,
                            1,
                            {Translate}},
                    UndoRow{
                        "EightStepsBackWithinTheLookBack",
                        "translate 1 0 0\ntranslate 1 0 0\n"
                        "scale 2 2 2 -100 300 370\ntranslate 1 0 0\ntranslate 1 0 0\ntranslate 1 0 "
                        "0\ntranslate 1 0 0\ntranslate 1 0 0\ntranslate 1 0 0\ntranslate 1 0 0\n",
                        "translate 10 0 0\n",
                        "translate",
                        8,
                        3,
                        {Translate}},
                    UndoRow{"TwoStepsBackPastAScaling",
                            "scale 2 2 2 -100 300 370\ntranslate 10 0 0\n",
                            "translate 0 0 50\n",
                            "translate",
                            2,
                            1,
                            {Translate}}),
    rowName);

// A quarter turn about a vertical line through the cube maps it onto itself, so all segments still
// match. The number 3 never appears: this hint is printed without the "Hint N." prefix that a
// route hint gets.
TEST(HintEdge, OnTargetUpToTheCubesSymmetryNothingIsMissingAndItDoesNotCount) {
    const Task task = cubeTask("translate 0 0 100\n");
    const Points current =
        pointsAfter(task, stepsOf("translate 0 0 100\nrotate-line 90 -100 300 470 -100 300 570\n"));
    const Hint hint = poseHint(task, current, targetPoints(task), {});
    EXPECT_EQ(hint.kind, Hint::Kind::Nothing);
    EXPECT_FALSE(counts(hint));
    EXPECT_EQ(numberedHintText(hint, 3), "Nothing is missing: the model lies on the target.");
}

// The learner's steps and the exact text their undo hint must read.
struct UndoTextRow : NamedRow<UndoTextRow> {
    std::string toCurrent;
    std::string text;
};

// Each UndoTextRow is a learner history with the same target: a move of 10 along x, with only
// moves allowed.
class HintUndoText : public testing::TestWithParam<UndoTextRow> {};

// A single step reads "the last step"; more read "the last N steps, back to before step K". Both
// name the earliest undone step and then the route.
TEST_P(HintUndoText, NamesTheStepsToUndoOneOrMany) {
    const Task task = cubeTask("translate 10 0 0\n", "translate");
    const std::vector<Step> learner = stepsOf(GetParam().toCurrent);
    const Hint hint =
        poseHint(task, pointsAfter(task, learner), targetPoints(task), doneSteps(task, learner));
    EXPECT_EQ(hintText(hint), GetParam().text);
}

// Both rows need an undo, because a scaling cannot be reversed by moves.
INSTANTIATE_TEST_SUITE_P(
    Rows, HintUndoText,
    testing::Values(UndoTextRow{"OneStep", "scale 2 2 2 -100 300 370\n",
                                "No step of the allowed kinds leads on from here. Undo the last "
                                "step, Škálovanie (2, 2, 2) about (-100, 300, 370); then: "
                                "Posúvanie (10, 0, 0)"},
                    UndoTextRow{"TwoSteps", "scale 2 2 2 -100 300 370\ntranslate 5 0 0\n",
                                "No step of the allowed kinds leads on from here. Undo the last 2 "
                                "steps, back to before step 1, Škálovanie (2, 2, 2) about (-100, "
                                "300, 370); then: Posúvanie (10, 0, 0)"}),
    rowName);

// With a comma separator, values are joined by "; " so that a decimal comma cannot be mistaken for
// a separator between values.
TEST(HintEdge, ValuesComeInTheUsersSeparators) {
    setDecimalSeparator(",");
    const Task task = cubeTask("scale 0.5 1 1 -150 250 320\n");
    const Hint hint = poseHint(task, startPoints(task), targetPoints(task), {});
    const std::string text = hintText(hint);
    // This test has no fixture TearDown, so the separator is put back by hand before the
    // comparison.
    setDecimalSeparator(".");
    EXPECT_EQ(text, "Missing: Škálovanie (0,5; 1; 1) about (-150; 300; 370)");
}

// Each move of a split route is named, joined by "then".
TEST(HintEdge, AMoveIsNamedWithEveryStepItTakes) {
    const Task task = cubeTask("translate 0 -100 100\n", "translate");
    const Hint hint = poseHint(task, startPoints(task), targetPoints(task), {});
    EXPECT_EQ(numberedHintText(hint, 1),
              "Hint 1. Missing: Posúvanie (0, -50, 100), then Posúvanie (0, -50, 0)");
}

// The offset is 4001, above the 3996 that four moves of 999 can cover, so no route is offered.
TEST(HintEdge, AMoveOfMoreThanFourFieldsHasNoRoute) {
    const Task task = cubeTask("translate 999 0 0\ntranslate 999 0 0\ntranslate 999 0 0\n"
                               "translate 999 0 0\ntranslate 5 0 0\n",
                               "translate");
    EXPECT_EQ(poseHint(task, startPoints(task), targetPoints(task), {}).kind, Hint::Kind::NoRoute);
}

// A step and whether every value fits its panel field.
struct FitsRow : NamedRow<FitsRow> {
    Step step;
    bool fits;
};

// Each FitsRow checks one step against the panel fields.
class HintFitsPanels : public testing::TestWithParam<FitsRow> {};

// The step's printed name is attached so a failing row shows which values did not fit.
TEST_P(HintFitsPanels, AsTheFieldsAreWide) {
    EXPECT_EQ(fitsPanels(GetParam().step), GetParam().fits) << stepName(GetParam().step);
}

// A line from the origin along z, used as the axis of the turn-about-a-line rows.
const WholeLine alongZ{{0, 0, 0}, {0, 0, 100}};

// Moves fit from -99 to 999. Factors and angles fit at up to four characters, so "-1.5" and "-135"
// fit while "-1.25", "10000" and "-1000" do not.
INSTANTIATE_TEST_SUITE_P(
    Rows, HintFitsPanels,
    testing::Values(FitsRow{"AMoveAtBothEndsOfTheSmerFields", translateStep(-99, 999, 0), true},
                    FitsRow{"AMoveBelowMinus99", translateStep(0, -100, 0), false},
                    FitsRow{"AMoveBeyond999", translateStep(0, 0, 1000), false},
                    FitsRow{"AFourCharacterFactor", scaleStep(-1.5f, 1, 1, {0, 0, 0}), true},
                    FitsRow{"AFiveCharacterFactor", scaleStep(1, -1.25f, 1, {0, 0, 0}), false},
                    FitsRow{"AFourCharacterAngle", rotateStep(0, -135, 0, {0, 0, 0}), true},
                    FitsRow{"AFiveCharacterAngle", rotateStep(0, 0, 10000, {0, 0, 0}), false},
                    FitsRow{"AFourCharacterAngleAboutALine", rotateLineStep(-135, alongZ), true},
                    FitsRow{"AFiveCharacterAngleAboutALine", rotateLineStep(-1000, alongZ), false}),
    rowName);

// A whole-number offset and the exact values of each move it must be split into.
struct MoveRow : NamedRow<MoveRow> {
    WholePoint offset;
    std::vector<std::vector<double>> moves;
};

// Each MoveRow is one offset to split.
class TypeableMoves : public testing::TestWithParam<MoveRow> {};

// Each move must fit, and its three values must match exactly, so the split is fixed and not
// merely valid.
TEST_P(TypeableMoves, FitTheSmerFieldsAndAddUp) {
    const MoveRow& row = GetParam();
    const std::vector<Step> moves = typeableMoves(row.offset);
    ASSERT_EQ(moves.size(), row.moves.size());
    for (std::size_t k = 0; k < moves.size(); ++k) {
        EXPECT_TRUE(fitsPanels(moves[k]));
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_EQ(moves[k].values[i], row.moves[k][i]) << "move " << k << " value " << i;
    }
}

// The axis that needs the most moves sets the count, and each axis spreads its offset as evenly as
// whole numbers allow. -200 needs three moves at -99 at most, giving -67, -67, -66, and -150 gives
// three of -50. A small offset such as 5 goes into the first move only.
INSTANTIATE_TEST_SUITE_P(
    Rows, TypeableMoves,
    testing::Values(MoveRow{"OneMoveWithinTheFields", {-99, 999, 0}, {{-99, 999, 0}}},
                    MoveRow{"BelowMinus99InTwo", {0, -100, 100}, {{0, -50, 100}, {0, -50, 0}}},
                    MoveRow{"Beyond999InTwo", {1000, 0, 0}, {{500, 0, 0}, {500, 0, 0}}},
                    MoveRow{"TheLargestNeedSetsTheCount",
                            {-150, -200, 5},
                            {{-50, -67, 5}, {-50, -67, 0}, {-50, -66, 0}}}),
    rowName);

// Sequence hints are indexed from 1; hint k gives step k's matrix. The second hint's before equals
// the first step's matrix. Asking past the last step gives a no-more hint that does not count.
TEST(HintSequence, GoesThroughTheStepsInTurnThenHasNoMore) {
    const Task task = readTaskFile(examplePath("prism-matrix.ktask"));
    const int steps = static_cast<int>(task.steps.size());
    ASSERT_GE(steps, 2);
    const Hint first = sequenceHint(task, 1);
    EXPECT_EQ(first.kind, Hint::Kind::SequenceStep);
    EXPECT_TRUE(first.matrix.isApprox(stepMatrix(task.steps[0].step)));
    // rfind with position 0 only matches at the start, so this checks that the text begins with
    // the heading.
    EXPECT_EQ(hintText(first).rfind("The first step's matrix:\n", 0), 0u) << hintText(first);
    const Hint second = sequenceHint(task, 2);
    EXPECT_TRUE(second.matrix.isApprox(stepMatrix(task.steps[1].step)));
    EXPECT_TRUE(second.before.isApprox(stepMatrix(task.steps[0].step)));
    EXPECT_NE(hintText(second), hintText(first));
    const Hint past = sequenceHint(task, steps + 1);
    EXPECT_EQ(past.kind, Hint::Kind::NoMore);
    EXPECT_FALSE(counts(past));
}

// pointBefore must equal the point computed by the same task cut to its first step, compared
// exactly in each coordinate.
TEST(HintSequence, APointTaskSaysWhereThePointIsBeforeEachStep) {
    const Task task = readTaskFile(examplePath("pyramid-point.ktask"));
    ASSERT_GE(task.steps.size(), 2u);
    const Hint second = sequenceHint(task, 2);
    Task once = task;
    once.steps.resize(1);
    const Point3D after = taskPoint(once);
    EXPECT_EQ(second.point, task.point);
    EXPECT_EQ(second.pointBefore.x, after.x);
    EXPECT_EQ(second.pointBefore.y, after.y);
    EXPECT_EQ(second.pointBefore.z, after.z);
}

// A turn by 45 degrees leaves a coordinate that is 0 as a residue of some 1e-15 in its float.
TEST(HintSequence, ThePointBeforeAStepReadsNoResidueOfRounding) {
    // The model line lists 24 corners, pairs of which make the 12 segments; the goal is point 2,
    // followed through a turn of -45 about z and then a move.
    const Task task =
        readTaskText("kvadrilon-task 1\ntitle t\nmodel 000 100 100 110 110 010 010 000 "
                     "001 101 101 111 111 011 011 001 000 001 100 101 110 111 010 "
                     "011\ngoal point 2\nsteps\nrotate 0 0 -45 0 200 300\n"
                     "translate 10 0 0\n");
    const std::string text = hintText(sequenceHint(task, 2));
    // Only the last line is checked; the coordinate that is 0 in exact arithmetic must print as a
    // bare 0.
    EXPECT_TRUE(text.ends_with("\nPoint 2 after the steps before it: (0, 270.711, 320)")) << text;
}

} // namespace

// A quarter turn's cosine is some 6e-17 in a double, and the turn about a line leaves a residue of
// some 1e-14 in a translation: the step's matrix is given as it reads, whole where it is whole.
TEST(HintSequence, AStepsMatrixReadsNoResidueOfRounding) {
    // A turn of -90 about the line x = -50, z = 320, running along +y, sends (x, y, z) to (270 −
    // z, y, x + 370). These are the rows the expected matrix spells out.
    const Task task =
        readTaskText("kvadrilon-task 1\ntitle t\nmodel 000 100 100 110 110 010 010 000 "
                     "001 101 101 111 111 011 011 001 000 001 100 101 110 111 010 "
                     "011\ngoal point 11\nsteps\nrotate-line -90 -50 250 320 -50 350 320\n");
    const std::string text = hintText(sequenceHint(task, 1));
    // The whole text is compared, so cells are separated by three spaces and whole values print
    // without fractions or exponents.
    EXPECT_EQ(text, "The first step's matrix:\n"
                    "0   0   -1   270\n"
                    "0   1   0   0\n"
                    "1   0   0   370\n"
                    "0   0   0   1")
        << text;
}
