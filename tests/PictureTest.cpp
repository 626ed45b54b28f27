// Tests of the picture as lines: the lines listed for vector pictures are the lines the canvas
// draws, between the same projected positions, in the same colours and order, a scene's ghost
// included.
#include "model/Picture.h"

#include "model/Zobraz.h"
#include "support/RecordingCanvas.h"
#include "support/SpreadModel.h"

#include <gtest/gtest.h>
#include <optional>
#include <tuple>
#include <vector>

using namespace kv;

namespace {

// A line as a canvas draws it: its pen and its whole ends.
using DrawnLine = std::tuple<TColor, int, int, int, int>;

std::vector<DrawnLine> linesDrawn(const std::vector<CanvasEvent>& events) {
    std::vector<DrawnLine> lines;
    TColor pen = clBlack;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const CanvasEvent& e = events[i];
        if (e.kind == CanvasEvent::Kind::PenColor)
            pen = e.color;
        if (e.kind == CanvasEvent::Kind::LineTo)
            lines.emplace_back(pen, events[i - 1].x1, events[i - 1].y1, e.x1, e.y1);
    }
    return lines;
}

std::vector<DrawnLine> truncated(const std::vector<PictureLine>& lines) {
    std::vector<DrawnLine> whole;
    for (const PictureLine& l : lines)
        whole.emplace_back(l.color, static_cast<int>(l.from.u), static_cast<int>(l.from.v),
                           static_cast<int>(l.to.u), static_cast<int>(l.to.v));
    return whole;
}

class PictureTest : public testing::TestWithParam<std::optional<WholeLine>> {};

TEST_P(PictureTest, TheListedLinesAreTheLinesDrawn) {
    Scene drawn{spreadModel(), GetParam(), std::nullopt};
    RecordingCanvas canvas;
    drawScene(canvas, drawn);
    Zobraz listed = spreadModel();
    const std::vector<PictureLine> lines = pictureLines(listed, GetParam());

    const std::vector<CanvasEvent> background{
        CanvasEvent::pen(clWhite), CanvasEvent::brush(clInfoBk),
        CanvasEvent::rectangle(0, 0, pictureWidth, pictureHeight), CanvasEvent::pen(clBlack)};
    EXPECT_TRUE(std::equal(background.begin(), background.end(), canvas.events.begin()));
    EXPECT_EQ(linesDrawn(canvas.events), truncated(lines));
    EXPECT_EQ(lines.size(), (GetParam() ? 1u : 0u) + 12 + 3);
    EXPECT_EQ(lines.front().color, GetParam() ? clRed : clBlack);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutTheRedLine, PictureTest,
                         testing::Values(std::nullopt,
                                         WholeLine{{-150, 250, 320}, {-220, 300, 455}}));

// A scene with a ghost, as Compare Order shows it: the ghost's twelve segments in grey first,
// then the scene's own picture, its red line included, drawn as listed.
TEST(SceneTest, TheGhostIsDrawnInGreyBeneathTheListedPicture) {
    const Zobraz model = spreadModel();
    decltype(Zobraz::points) ghost = model.points;
    for (Point3D& p : ghost)
        p.x += 40;
    const WholeLine line{{-150, 250, 320}, {-220, 300, 455}};
    Scene drawn{model, line, ghost};
    RecordingCanvas canvas;
    drawScene(canvas, drawn);
    Scene listed{model, line, ghost};
    const std::vector<PictureLine> lines = sceneLines(listed);

    EXPECT_EQ(linesDrawn(canvas.events), truncated(lines));
    ASSERT_EQ(lines.size(), 12u + 1 + 12 + 3);
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ(lines[k].color, clGray);
    Zobraz plain = model;
    EXPECT_EQ(truncated({lines.begin() + 12, lines.end()}), truncated(pictureLines(plain, line)));
    EXPECT_NE(truncated({lines.begin(), lines.begin() + 12}),
              truncated({lines.begin() + 13, lines.begin() + 25}));
}

} // namespace
