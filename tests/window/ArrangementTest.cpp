// Tests of the arrangement: where the main window, the Steps window and the task window go on
// screens of common sizes, on plain numbers - frames as openbox draws them (a title of 20 pixels,
// borders of 1, a grip of 5 below a resizable window), the main window's at its start-up place.
#include "windows/Arrangement.h"

#include "support/RowName.h"

#include <QRect>
#include <gtest/gtest.h>
#include <ostream>

void PrintTo(const QRect& rect, std::ostream* out) {
    *out << rect.x() << "," << rect.y() << " " << rect.width() << "x" << rect.height();
}

void PrintTo(const QPoint& point, std::ostream* out) {
    *out << point.x() << "," << point.y();
}

void PrintTo(const WindowPlace& place, std::ostream* out) {
    PrintTo(place.frame, out);
    *out << " inside " << place.inside.width() << "x" << place.inside.height();
}

namespace {

const QMargins mainFrame(1, 20, 1, 1);
const QMargins toolFrame(1, 20, 1, 5);
// The main window's frame: its own area of 792 x 572 in mainFrame.
const QSize mainSize(794, 593);
// What the Steps window's pages and tools want inside its frame, the narrowest its frame may be,
// and the shortest its own area may be; its frame is not known before it first shows.
const WindowsOnScreen::Steps steps{QSize(494, 812), 416, 360, std::nullopt};
// A task of a few lines, shown for the first time, then once framed; and one of many lines. Each
// wants as many lines below main as in a column beside it, whose own area it wants 300 wide.
const WindowsOnScreen::Task task{66, 66, 300, std::nullopt};
const WindowsOnScreen::Task framedTask{66, 66, 300, toolFrame};
const WindowsOnScreen::Task longTask{150, 150, 300, std::nullopt};
// A matrix task of many steps in the Steps window's column.
const WindowsOnScreen::Task tallTask{420, 420, 300, std::nullopt};
// A point task at a scale of 1.5: deeper below main than the room there on a scaled screen, and
// deeper still in a narrower column.
const WindowsOnScreen::Task pointTask{163, 200, 300, std::nullopt};

// The main window where it starts, centred for an 800 x 600 frame.
QPoint startOf(QRect screen) {
    return {screen.left() + (screen.width() - 800) / 2, screen.top() + (screen.height() - 600) / 2};
}

WindowsOnScreen on(QRect screen, std::optional<WindowsOnScreen::Steps> besides,
                   std::optional<WindowsOnScreen::Task> below) {
    WindowsOnScreen windows;
    windows.screen = screen;
    windows.main = QRect(startOf(screen), mainSize);
    windows.mainFrame = mainFrame;
    windows.steps = besides;
    windows.task = below;
    return windows;
}

// A Steps window's place: its frame, and inside it the frame it is guessed to get.
WindowPlace stepsAt(QRect frame) {
    return {frame, frame.marginsRemoved(QMargins(1, 20, 1, 20)).size()};
}

// A task window's place: its frame, and inside it main's frame, or its own when known.
WindowPlace taskAt(QRect frame, QMargins inside = mainFrame) {
    return {frame, frame.marginsRemoved(inside).size()};
}

struct ArrangementRow : NamedRow<ArrangementRow> {
    WindowsOnScreen windows;
    Placement expected;
};

class ArrangementTest : public testing::TestWithParam<ArrangementRow> {};

TEST_P(ArrangementTest, PlacesTheWindows) {
    const ArrangementRow& row = GetParam();
    const Placement placed = arrange(row.windows);
    EXPECT_EQ(placed.main, row.expected.main);
    EXPECT_EQ(placed.steps, row.expected.steps);
    EXPECT_EQ(placed.task, row.expected.task);
}

// Whatever the screen: the task window's frame lies on the screen and over none of main's or the
// Steps window's, as wide as the window it lies below.
TEST_P(ArrangementTest, KeepsTheTaskWindowOffTheOtherWindows) {
    const ArrangementRow& row = GetParam();
    const Placement placed = arrange(row.windows);
    if (!placed.task)
        return;
    const QRect main(placed.main, row.windows.main.size());
    EXPECT_FALSE(placed.task->frame.intersects(main));
    EXPECT_TRUE(row.windows.screen.contains(placed.task->frame));
    if (placed.steps) {
        EXPECT_FALSE(placed.task->frame.intersects(placed.steps->frame));
        EXPECT_TRUE(row.windows.screen.contains(placed.steps->frame));
        EXPECT_EQ(placed.task->frame.width(), placed.steps->frame.width());
    } else if (placed.taskInColumn) {
        EXPECT_EQ(placed.task->frame.width(), taskColumnWidth(row.windows));
    } else {
        EXPECT_EQ(placed.task->frame.width(), main.width());
    }
}

// In a column beside main, without the Steps window, the task window shows the task's lines whole.
TEST_P(ArrangementTest, ShowsTheTaskWholeInAColumnBesideMain) {
    const ArrangementRow& row = GetParam();
    const Placement placed = arrange(row.windows);
    if (placed.task && placed.taskInColumn && !placed.steps) {
        EXPECT_EQ(placed.task->inside.height(), row.windows.task->wantedInColumn);
    }
}

const QRect laptop(0, 0, 1280, 800);
const QRect smallLaptop(0, 0, 1366, 768);
const QRect desk(0, 0, 1600, 1000);
const QRect fullHd(0, 0, 1920, 1080);
// 1920 x 1080 at a scale of 1.5, in logical pixels.
const QRect scaledFullHd(0, 0, 1280, 720);
// A panel 27 pixels tall along the top of a 1920 x 1080 screen.
const QRect underPanel(0, 27, 1920, 1053);
const QRect oldMonitor(0, 0, 1024, 768);

WindowsOnScreen followed(QRect screen, QPoint mainAt) {
    WindowsOnScreen windows = on(screen, std::nullopt, framedTask);
    windows.main.moveTopLeft(mainAt);
    windows.following = true;
    return windows;
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ArrangementTest,
    testing::Values(
        ArrangementRow{"laptop_the_main_window_alone_stays_where_it_starts",
                       on(laptop, std::nullopt, std::nullopt),
                       {{240, 100}, std::nullopt, std::nullopt}},
        ArrangementRow{"laptop_steps_beside_the_pair_as_wide_as_the_screen",
                       on(laptop, steps, std::nullopt),
                       {{0, 0}, stepsAt({794, 0, 486, 800}), std::nullopt}},
        ArrangementRow{"laptop_task_below_main_moved_to_the_top",
                       on(laptop, std::nullopt, task),
                       {{240, 0}, std::nullopt, taskAt({240, 593, 794, 87})}},
        ArrangementRow{"laptop_steps_and_task",
                       on(laptop, steps, task),
                       {{0, 0}, stepsAt({794, 0, 486, 713}), taskAt({794, 713, 486, 87})}},
        ArrangementRow{"small_laptop_steps_as_wide_as_its_pages_the_pair_centred",
                       on(smallLaptop, steps, std::nullopt),
                       {{38, 0}, stepsAt({832, 0, 496, 768}), std::nullopt}},
        ArrangementRow{"small_laptop_task_below_main",
                       on(smallLaptop, std::nullopt, task),
                       {{283, 0}, std::nullopt, taskAt({283, 593, 794, 87})}},
        ArrangementRow{"small_laptop_steps_and_task",
                       on(smallLaptop, steps, task),
                       {{38, 0}, stepsAt({832, 0, 496, 681}), taskAt({832, 681, 496, 87})}},
        ArrangementRow{"desk_steps_as_tall_as_its_pages_the_pair_centred_both_ways",
                       on(desk, steps, std::nullopt),
                       {{155, 74}, stepsAt({949, 74, 496, 852}), std::nullopt}},
        ArrangementRow{"desk_steps_and_task_main_at_the_top_steps_where_it_was_centred",
                       on(desk, steps, task),
                       {{155, 0}, stepsAt({949, 0, 496, 852}), taskAt({949, 852, 496, 87})}},
        ArrangementRow{"full_hd_steps_beside",
                       on(fullHd, steps, std::nullopt),
                       {{315, 114}, stepsAt({1109, 114, 496, 852}), std::nullopt}},
        ArrangementRow{"full_hd_task_below_main",
                       on(fullHd, std::nullopt, task),
                       {{560, 0}, std::nullopt, taskAt({560, 593, 794, 87})}},
        ArrangementRow{"full_hd_steps_and_task",
                       on(fullHd, steps, task),
                       {{315, 0}, stepsAt({1109, 0, 496, 852}), taskAt({1109, 852, 496, 87})}},
        ArrangementRow{"scaled_full_hd_steps_as_tall_as_the_screen",
                       on(scaledFullHd, steps, std::nullopt),
                       {{0, 0}, stepsAt({794, 0, 486, 720}), std::nullopt}},
        ArrangementRow{"scaled_full_hd_steps_and_task",
                       on(scaledFullHd, steps, task),
                       {{0, 0}, stepsAt({794, 0, 486, 633}), taskAt({794, 633, 486, 87})}},
        ArrangementRow{"laptop_a_long_task_below_steps_steps_short_as_it_may_be",
                       on(laptop, steps, tallTask),
                       {{0, 0}, stepsAt({794, 0, 486, 400}), taskAt({794, 400, 486, 400})}},
        ArrangementRow{"small_laptop_a_long_task_takes_the_room_the_steps_leave",
                       on(smallLaptop, steps, tallTask),
                       {{38, 0}, stepsAt({832, 0, 496, 400}), taskAt({832, 400, 496, 368})}},
        ArrangementRow{"scaled_full_hd_a_matrix_task_below_steps_whole",
                       on(scaledFullHd, steps, WindowsOnScreen::Task{300, 300, 300, std::nullopt}),
                       {{0, 0}, stepsAt({794, 0, 486, 400}), taskAt({794, 400, 486, 320})}},
        ArrangementRow{"scaled_full_hd_a_long_task_beside_main_the_room_below_too_shallow",
                       on(scaledFullHd, std::nullopt, longTask),
                       {{0, 0}, std::nullopt, taskAt({794, 0, 486, 171}), true}},
        ArrangementRow{"scaled_full_hd_a_point_task_beside_main_the_room_below_too_shallow",
                       on(scaledFullHd, std::nullopt, pointTask),
                       {{0, 0}, std::nullopt, taskAt({794, 0, 486, 221}), true}},
        ArrangementRow{"small_laptop_a_point_task_beside_main_the_pair_centred",
                       on(smallLaptop, std::nullopt, pointTask),
                       {{0, 0}, std::nullopt, taskAt({794, 0, 572, 221}), true}},
        ArrangementRow{"laptop_a_point_task_below_main_where_it_fits",
                       on(laptop, std::nullopt, pointTask),
                       {{240, 0}, std::nullopt, taskAt({240, 593, 794, 184})}},
        ArrangementRow{
            "scaled_full_hd_no_column_wide_enough_a_point_task_as_tall_as_the_room_below",
            on(scaledFullHd, std::nullopt, WindowsOnScreen::Task{163, 200, 600, std::nullopt}),
            {{240, 0}, std::nullopt, taskAt({240, 593, 794, 127})}},
        ArrangementRow{"under_a_panel_main_goes_to_the_top_of_the_free_area",
                       on(underPanel, std::nullopt, task),
                       {{560, 27}, std::nullopt, taskAt({560, 620, 794, 87})}},
        ArrangementRow{"narrow_screen_steps_at_the_left_edge_main_at_the_right",
                       on(oldMonitor, steps, std::nullopt),
                       {{230, 0}, stepsAt({0, 0, 416, 768}), std::nullopt}},
        ArrangementRow{
            "a_framed_task_window_measures_its_room_with_its_own_frame",
            on(scaledFullHd, std::nullopt, WindowsOnScreen::Task{150, 150, 600, toolFrame}),
            {{240, 0}, std::nullopt, taskAt({240, 593, 794, 127}, toolFrame)}},
        ArrangementRow{"followed_main_stays_and_the_task_window_follows_below_it",
                       followed(laptop, {100, 50}),
                       {{100, 50}, std::nullopt, taskAt({100, 643, 794, 91}, toolFrame)}},
        ArrangementRow{"followed_main_low_on_the_screen_leaves_the_task_window_the_room_left",
                       followed(laptop, {100, 150}),
                       {{100, 150}, std::nullopt, taskAt({100, 743, 794, 57}, toolFrame)}}),
    rowName);

} // namespace

// The Views window as ViewsToggle asks for it: the frame it wants, and its least frames with its
// views in a column and in a row.
const WindowsOnScreen::Views views{QSize(680, 600), QSize(220, 380), QSize(560, 300)};

struct ViewsRow : NamedRow<ViewsRow> {
    WindowsOnScreen windows;
    QPoint main;
    QRect expected;
};

WindowsOnScreen withViews(WindowsOnScreen windows) {
    windows.views = views;
    return windows;
}

class ViewsArrangementTest : public testing::TestWithParam<ViewsRow> {};

TEST_P(ViewsArrangementTest, PlacesTheViewsWindowBesideTheOthers) {
    const ViewsRow& row = GetParam();
    const Placement placed = arrange(row.windows);
    EXPECT_EQ(placed.main, row.main);
    EXPECT_EQ(placed.views, row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ViewsArrangementTest,
    testing::Values(
        // Main moves to the left edge: the column beside it is as wide as the screen leaves.
        ViewsRow{"laptop_alone_main_at_the_left_the_views_beside",
                 withViews(on(laptop, std::nullopt, std::nullopt)),
                 {0, 100},
                 {794, 100, 486, 600}},
        ViewsRow{"full_hd_alone_the_pair_centred",
                 withViews(on(fullHd, std::nullopt, std::nullopt)),
                 {223, 240},
                 {1017, 240, 680, 600}},
        // Beside the Steps window and the task window's column, the views lie in a row below main.
        ViewsRow{"full_hd_steps_and_task_the_views_in_a_row_below_main",
                 withViews(on(fullHd, steps, framedTask)),
                 {315, 0},
                 {315, 593, 680, 487}},
        // The Steps window beside main leaves no room: it shares its column with the views.
        ViewsRow{"laptop_steps_the_views_below_it_in_its_column",
                 withViews(on(laptop, steps, std::nullopt)),
                 {0, 0},
                 {794, 400, 486, 400}},
        ViewsRow{"small_laptop_steps_the_views_below_it_in_its_column",
                 withViews(on(smallLaptop, steps, std::nullopt)),
                 {38, 0},
                 {832, 400, 496, 368}},
        // Where no part is left, as small as may be in a corner over main, off the other windows:
        // over the picture's left part when the Steps window lies right of main, over main's side
        // panel when it lies left.
        ViewsRow{"laptop_steps_and_task_no_room_left_over_the_pictures_left_part",
                 withViews(on(laptop, steps, framedTask)),
                 {0, 0},
                 {0, 420, 220, 380}},
        ViewsRow{"old_monitor_steps_and_task_no_room_left_over_the_side_panel",
                 withViews(on(oldMonitor, steps, framedTask)),
                 {230, 0},
                 {804, 388, 220, 380}},
        ViewsRow{"scaled_full_hd_steps_and_task_no_room_left",
                 withViews(on(scaledFullHd, steps, framedTask)),
                 {0, 0},
                 {0, 340, 220, 380}}),
    rowName);

// On every screen of the table, with the Views window added: it lies whole on the screen and, where
// it is not the smallest it may be, over none of the other windows; the others go where they went
// without it, but for main moving over to make room for it when it is alone, and the Steps window
// shortened where the views share its column.
TEST_P(ArrangementTest, PlacesTheViewsWindowInTheRoomTheOthersLeave) {
    const ArrangementRow& row = GetParam();
    const Placement without = arrange(row.windows);
    const Placement placed = arrange(withViews(row.windows));
    ASSERT_TRUE(placed.views);
    const QRect frame = *placed.views;
    EXPECT_TRUE(row.windows.screen.contains(frame));
    if (frame.size() == views.leastColumn)
        return;
    EXPECT_FALSE(frame.intersects(QRect(placed.main, row.windows.main.size())));
    for (const auto& other : {placed.steps, placed.task}) {
        if (other) {
            EXPECT_FALSE(frame.intersects(other->frame));
        }
    }
    if (row.windows.steps || row.windows.following) {
        EXPECT_EQ(placed.main, without.main);
    }
    if (!placed.steps || frame.left() != placed.steps->frame.left()) {
        EXPECT_EQ(placed.steps, without.steps);
    }
}
