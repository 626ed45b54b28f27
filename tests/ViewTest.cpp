// Tests of the views: the fixed views' axes, the turned view against the designed projection,
// the fit of everything a scene shows, the start pose, the point labels, and a move along the
// designed picture's line of sight seen from above.
#include "model/View.h"

#include "model/Commands.h"
#include "model/Picture.h"
#include "platform/Lines.h"
#include "session/Lesson.h"
#include "support/ExamplePath.h"
#include "support/RowName.h"
#include "support/SpreadModel.h"

#include <Eigen/Geometry>
#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <tuple>
#include <vector>

using namespace kv;
using Eigen::Matrix3d;
using Eigen::Vector3d;

namespace {

// Width 300, height 240 and margin 20: by expectInside's bounds, every placed point must fall in u
// from 20 to 280 and v from 20 to 220.
constexpr ViewArea area{300, 240, 20};

// The view's picture shift of one model unit along axis.
Eigen::Vector2d shiftOf(const ViewProjection& view, const Vector3d& axis) {
    const Point3D origin{0, 0, 0};
    const Point3D moved{static_cast<float>(axis.x()), static_cast<float>(axis.y()),
                        static_cast<float>(axis.z())};
    const Point2D a = view.place(origin);
    const Point2D b = view.place(moved);
    return {b.u - a.u, b.v - a.v};
}

struct AxisRow : NamedRow<AxisRow> {
    ViewKind kind;
    Vector3d axis;
    Eigen::Vector2d shift;
};

class ViewAxesTest : public testing::TestWithParam<AxisRow> {};

TEST_P(ViewAxesTest, EachAxisRunsTheWayTheViewNamesIt) {
    const AxisRow& row = GetParam();
    // isApprox is relative and cannot match a zero vector, so for the axis along the line of sight
    // the result is instead accepted when it is within isZero's tolerance.
    EXPECT_TRUE(shiftOf(axesOf(row.kind), row.axis).isApprox(row.shift) ||
                (row.shift.isZero() && shiftOf(axesOf(row.kind), row.axis).isZero()))
        << shiftOf(axesOf(row.kind), row.axis).transpose();
}

// Front shows y to the right and z down; top shows y to the right and x up (v falls); side shows x
// to the left and z down. Each view's remaining axis is its line of sight.
INSTANTIATE_TEST_SUITE_P(
    Views, ViewAxesTest,
    testing::Values(AxisRow{{"front_looks_along_x"}, ViewKind::Front, Vector3d::UnitX(), {0, 0}},
                    AxisRow{{"front_y_right"}, ViewKind::Front, Vector3d::UnitY(), {1, 0}},
                    AxisRow{{"front_z_down"}, ViewKind::Front, Vector3d::UnitZ(), {0, 1}},
                    AxisRow{{"top_x_up"}, ViewKind::Top, Vector3d::UnitX(), {0, -1}},
                    AxisRow{{"top_y_right"}, ViewKind::Top, Vector3d::UnitY(), {1, 0}},
                    AxisRow{{"top_looks_along_z"}, ViewKind::Top, Vector3d::UnitZ(), {0, 0}},
                    AxisRow{{"side_x_left"}, ViewKind::Side, Vector3d::UnitX(), {-1, 0}},
                    AxisRow{{"side_looks_along_y"}, ViewKind::Side, Vector3d::UnitY(), {0, 0}},
                    AxisRow{{"side_z_down"}, ViewKind::Side, Vector3d::UnitZ(), {0, 1}}),
    rowName);

struct SightRow : NamedRow<SightRow> {
    ViewKind kind;
    Vector3d sight;
};

class LineOfSightTest : public testing::TestWithParam<SightRow> {};

TEST_P(LineOfSightTest, TheViewLooksAlongItsLineOfSight) {
    // The expected direction is normalised first, because the rows give unnormalised vectors.
    EXPECT_TRUE(
        axesOf(GetParam().kind).lineOfSight().isApprox(GetParam().sight.normalized(), 1e-6));
}

INSTANTIATE_TEST_SUITE_P(
    Views, LineOfSightTest,
    testing::Values(SightRow{{"front"}, ViewKind::Front, Vector3d::UnitX()},
                    SightRow{{"top"}, ViewKind::Top, Vector3d::UnitZ()},
                    SightRow{{"side"}, ViewKind::Side, Vector3d::UnitY()},
                    // The direction a move leaves the designed picture unchanged along.
                    SightRow{{"designed"}, ViewKind::Designed, {0.87, 0.80, 0.835}}),
    rowName);

TEST(TurnedViewTest, AtIdentityItIsTheDesignedProjectionUpToScale) {
    // No red line and no target; only the spread model's points.
    Scene scene{spreadModel(), std::nullopt, std::nullopt};
    const std::vector<Vector3d> points = pointsShown(scene);
    const ViewProjection view = turnedView(Matrix3d::Identity(), points, area);
    Transform designed;
    const Point2D origin = view.place(scene.model.points[0]);
    const Point3D& o = scene.model.points[0];
    const Point2D designedOrigin = designed.project(o.x, o.y, o.z);
    for (int i = 1; i < Zobraz::POINTS_PER_MODEL; ++i) {
        const Point3D& p = scene.model.points[i];
        const Point2D d = designed.project(p.x, p.y, p.z);
        const Point2D v = view.place(p);
        // Differences from point 0 cancel both views' offsets, so the turned view at identity must
        // equal the designed projection multiplied by view.scale.
        EXPECT_NEAR(v.u - origin.u, view.scale * (d.u - designedOrigin.u), 1e-3) << i;
        EXPECT_NEAR(v.v - origin.v, view.scale * (d.v - designedOrigin.v), 1e-3) << i;
    }
}

TEST(TurnedViewTest, ATurnKeepsTheCentreAndTheScale) {
    Scene scene{spreadModel(), std::nullopt, std::nullopt};
    const std::vector<Vector3d> points = pointsShown(scene);
    const ViewProjection start = turnedView(Matrix3d::Identity(), points, area);
    const Point3D centre{static_cast<float>(start.centre.x()), static_cast<float>(start.centre.y()),
                         static_cast<float>(start.centre.z())};
    Matrix3d turn = Matrix3d::Identity();
    // turnedBy applies each (17, -11) step on top of the previous turn. At every step the start
    // view's centre must land in the middle of the area (150, 120), the scale must not change, and
    // the line of sight must differ from the start.
    for (int i = 0; i < 12; ++i) {
        turn = turnedBy(turn, 17, -11);
        const ViewProjection view = turnedView(turn, points, area);
        const Point2D at = view.place(centre);
        EXPECT_NEAR(at.u, area.width / 2.0, 1e-3);
        EXPECT_NEAR(at.v, area.height / 2.0, 1e-3);
        EXPECT_DOUBLE_EQ(view.scale, start.scale);
        EXPECT_FALSE(view.lineOfSight().isApprox(start.lineOfSight(), 1e-3));
    }
}

TEST(TurnedViewTest, ATurnTurnsTheLineOfSight) {
    const Matrix3d turn = turnedBy(Matrix3d::Identity(), 90, 0);
    const Vector3d designed = axesOf(ViewKind::Designed).lineOfSight();
    const Vector3d expected =
        Eigen::AngleAxisd(3.141592653589793 / 2, Vector3d::UnitZ()) * designed;
    EXPECT_TRUE(turnedAxes(turn).lineOfSight().isApprox(expected, 1e-9));
}

// The scenes a fit must hold whole, each with what it adds to the cube.
struct FitRow : NamedRow<FitRow> {
    Vector3d targetShift;
    float modelScale;
    std::optional<WholeLine> redLine;
};

// The outline is copied before scaling, so it keeps the spread model's size. The target is that
// unscaled outline moved by targetShift, and only the model is multiplied by modelScale.
Scene sceneOf(const FitRow& row) {
    Scene scene{spreadModel(), row.redLine, std::nullopt};
    scene.outline = scene.model.points;
    for (int i = 0; i < Zobraz::POINTS_PER_MODEL; ++i) {
        Point3D& p = scene.model.points[i];
        p = {p.x * row.modelScale, p.y * row.modelScale, p.z * row.modelScale};
    }
    auto target = scene.outline;
    for (Point3D& p : *target)
        p = {p.x + static_cast<float>(row.targetShift.x()),
             p.y + static_cast<float>(row.targetShift.y()),
             p.z + static_cast<float>(row.targetShift.z())};
    scene.target = target;
    return scene;
}

// Every point of the scene's parts, each as the scene holds it.
std::vector<Point3D> partsOf(const Scene& scene) {
    // Takes the first POINTS_PER_MODEL points of the model, target and outline, plus both red line
    // ends. It dereferences target and outline, so it needs a scene from sceneOf, which always
    // sets both.
    std::vector<Point3D> points(scene.model.points.begin(),
                                scene.model.points.begin() + Zobraz::POINTS_PER_MODEL);
    for (const auto* part : {&scene.target, &scene.outline})
        points.insert(points.end(), (*part)->begin(), (*part)->begin() + Zobraz::POINTS_PER_MODEL);
    if (scene.redLine)
        for (const WholePoint& end : {scene.redLine->a, scene.redLine->b})
            points.push_back(
                {static_cast<float>(end.x), static_cast<float>(end.y), static_cast<float>(end.z)});
    return points;
}

void expectInside(const ViewProjection& view, const std::vector<Point3D>& points) {
    // The slack keeps rounding in place from failing a point that lies exactly on the margin.
    const double slack = 1e-3;
    for (const Point3D& p : points) {
        const Point2D at = view.place(p);
        EXPECT_GE(at.u, area.margin - slack);
        EXPECT_LE(at.u, area.width - area.margin + slack);
        EXPECT_GE(at.v, area.margin - slack);
        EXPECT_LE(at.v, area.height - area.margin + slack);
    }
}

class ViewFitTest : public testing::TestWithParam<FitRow> {};

TEST_P(ViewFitTest, EveryViewHoldsModelTargetRedLineAndOutlineWithinTheMargin) {
    const Scene scene = sceneOf(GetParam());
    const std::vector<Vector3d> points = pointsShown(scene);
    const std::vector<Point3D> parts = partsOf(scene);
    // Every fixed view must share one scale. Eight turned views, each a further (40, 25) turn,
    // must also hold every part.
    const std::vector<ViewProjection> fixed = fixedViews(points, area);
    ASSERT_EQ(fixed.size(), 3u);
    for (const ViewProjection& view : fixed) {
        expectInside(view, parts);
        EXPECT_DOUBLE_EQ(view.scale, fixed.front().scale);
    }
    Matrix3d turn = Matrix3d::Identity();
    for (int i = 0; i < 8; ++i) {
        expectInside(turnedView(turn, points, area), parts);
        turn = turnedBy(turn, 40, 25);
    }
}

TEST_P(ViewFitTest, TheSharedScaleFillsOneOfTheFixedViews) {
    const Scene scene = sceneOf(GetParam());
    const std::vector<Vector3d> points = pointsShown(scene);
    const double scale = fixedViews(points, area).front().scale;
    // Starts far above any scale so that the first fittingScale always replaces it.
    double tightest = 1e300;
    for (ViewKind kind : {ViewKind::Front, ViewKind::Top, ViewKind::Side})
        tightest = std::min(tightest, fittingScale(axesOf(kind), points, area));
    // The shared scale is the smallest of the three fixed views' fitting scales, so the tightest
    // view is filled to its margin and the other two fit inside theirs.
    EXPECT_DOUBLE_EQ(scale, tightest);
}

// The cases: a target far off at (4000, -2500, 3000), a model 12 times its outline, and a red line
// reaching beyond the model.
INSTANTIATE_TEST_SUITE_P(
    Views, ViewFitTest,
    testing::Values(FitRow{{"the_model_over_its_outline"}, Vector3d::Zero(), 1, std::nullopt},
                    FitRow{{"a_far_target"}, {4000, -2500, 3000}, 1, std::nullopt},
                    FitRow{{"a_scaled_model"}, Vector3d::Zero(), 12, std::nullopt},
                    FitRow{{"a_red_line_beyond_the_model"},
                           Vector3d::Zero(),
                           1,
                           WholeLine{{-900, 0, 0}, {0, 1500, -700}}}),
    rowName);

TEST(StartPoseTest, IsTheModelAsOpenedWhateverWasDoneSince) {
    NoTrace trace;
    Lesson lesson(trace);
    // Before a model is opened there is no start pose.
    EXPECT_FALSE(startPose(lesson.history()));
    lesson.openModel(examplePath("cube.asc"));
    const auto opened = lesson.store().points;
    lesson.run([](Zobraz& m) { return translateModel(m, 30, 0, 0); });
    lesson.run([](Zobraz& m) { return translateModel(m, 0, 40, 0); });
    const auto start = startPose(lesson.history());
    ASSERT_TRUE(start);
    for (int i = 0; i < Zobraz::POINTS_PER_MODEL; ++i) {
        EXPECT_EQ((*start)[i].x, opened[i].x) << i;
        EXPECT_EQ((*start)[i].y, opened[i].y) << i;
        EXPECT_EQ((*start)[i].z, opened[i].z) << i;
    }
    // Point 0 was moved 30 along x after opening, so the start pose differs from the model as it
    // is now.
    EXPECT_NE((*start)[0].x, lesson.store().points[0].x);
}

TEST(PointLabelsTest, TheCubesCornersCarryEachOfTheirThreeNumbers) {
    NoTrace trace;
    Lesson lesson(trace);
    lesson.openModel(examplePath("cube.asc"));
    Scene scene = lesson.currentScene();
    const ViewProjection view = fixedViews(pointsShown(scene), area)[0];
    const std::vector<PointLabel> labels = pointLabels(scene, view);
    // The cube has 8 corners, each label lists three point numbers, and all points of one label
    // share the label's place.
    ASSERT_EQ(labels.size(), 8u);
    std::set<int> numbers;
    for (const PointLabel& label : labels) {
        EXPECT_EQ(label.numbers.size(), 3u);
        for (int n : label.numbers) {
            numbers.insert(n);
            // Point numbers start at 1, so number n is the model's point n - 1.
            const Point2D at = view.place(scene.model.points[n - 1]);
            EXPECT_EQ(at.u, label.at.u);
            EXPECT_EQ(at.v, label.at.v);
        }
    }
    // 24 distinct numbers from 1 to 24 mean that each point is labelled exactly once.
    EXPECT_EQ(numbers.size(), 24u);
    EXPECT_EQ(*numbers.begin(), 1);
    EXPECT_EQ(*numbers.rbegin(), 24);
}

// The lines as whole pixels, as a canvas draws them.
std::vector<std::tuple<TColor, int, int, int, int>>
pixelsOf(const std::vector<PictureLine>& lines) {
    // static_cast<int> truncates toward zero, so lines that differ by less than a pixel compare
    // equal.
    std::vector<std::tuple<TColor, int, int, int, int>> whole;
    for (const PictureLine& l : lines)
        whole.emplace_back(l.color, static_cast<int>(l.from.u), static_cast<int>(l.from.v),
                           static_cast<int>(l.to.u), static_cast<int>(l.to.v));
    return whole;
}

// A move of 289 units along the designed picture's line of sight.
TEST(LineOfSightMoveTest, TheTopViewShowsWhatTheDesignedPictureCannot) {
    NoTrace trace;
    Lesson untouched(trace);
    untouched.openModel(examplePath("cube.asc"));
    Lesson moved(trace);
    moved.openModel(examplePath("cube.asc"));
    // (174, 160, 167) has length about 289.4, and normalised it is about (0.601, 0.553, 0.577),
    // the same direction as the designed line of sight (0.87, 0.80, 0.835) normalised.
    ASSERT_TRUE(moved.run([](Zobraz& m) { return translateModel(m, 174, 160, 167); }));

    Scene before = untouched.currentScene();
    Scene after = moved.currentScene();
    // A move along the line of sight does not change the designed picture, so the pixels are
    // equal.
    EXPECT_EQ(pixelsOf(sceneLines(before)), pixelsOf(sceneLines(after)));

    // Both outlines are set to the start pose, so both scenes show the unmoved cube next to their
    // model.
    before.outline = startPose(untouched.history());
    after.outline = startPose(moved.history());
    // Element 1 of fixedViews is the view the test takes as the top one. Each scene gets its own
    // fit because the moved scene holds more.
    const ViewProjection topBefore = fixedViews(pointsShown(before), area)[1];
    const ViewProjection topAfter = fixedViews(pointsShown(after), area)[1];
    // The top view looks along z, so the x and y parts of the move (174 and 160) change its
    // pixels.
    EXPECT_NE(pixelsOf(sceneLines(before, topBefore)), pixelsOf(sceneLines(after, topAfter)));
}

} // namespace
