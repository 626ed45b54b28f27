// The Views window's cost on a history filled to its capacity, with the Steps window shown: one
// step of turning the turned view (an arrow key, as a drag's move does it) to its repaint, in CPU
// time, which must fit a frame's share; and a rotation's click with the Views shown against the
// same click with them hidden, in paired rounds: the Views may add at most one frame.
#include "BenchTable.h"
#include "model/ModelHistory.h"
#include "platform/qt/TApplication.h"
#include "window/FormFixture.h"
#include "windows/main/Main.h"
#include "windows/views/ViewCanvas.h"
#include "windows/views/ViewsWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int samples = 200;
constexpr int rounds = 4;
constexpr double turnMilliseconds = 4;
constexpr double frameMilliseconds = 16;

double cpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// One arrow key on the turned view, the turn drawn and painted, in CPU time.
double timedTurn(ViewCanvas& canvas, Qt::Key key) {
    const double start = cpuMilliseconds();
    QTest::keyClick(&canvas, key);
    QCoreApplication::processEvents();
    return cpuMilliseconds() - start;
}

// Turns to and fro, so that the view never drifts far from where it began.
std::vector<double> turns(ViewCanvas& canvas, int count) {
    std::vector<double> times;
    for (int i = 0; i < count; ++i)
        times.push_back(timedTurn(canvas, i % 2 == 0 ? Qt::Key_Left : Qt::Key_Right));
    return times;
}

// A click on the rotation's Aplikovať and everything it leaves to do, in wall time.
double timedClick(QAbstractButton* button) {
    const auto start = Clock::now();
    button->click();
    QCoreApplication::processEvents();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::vector<double> clicks(QAbstractButton* button, int count) {
    std::vector<double> times;
    for (int i = 0; i < count; ++i)
        times.push_back(timedClick(button));
    return times;
}

ViewsWindow& viewsWindow() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* views = qobject_cast<ViewsWindow*>(window))
            return *views;
    throw std::runtime_error("no Views window");
}

void setShown(QAction* item, bool shown) {
    item->setChecked(shown);
    QCoreApplication::processEvents();
}

void benchTurns(ShownForm& window) {
    setShown(window.control<QAction>("StepsAndMatrices1"), true);
    setShown(window.control<QAction>("Views1"), true);
    ViewsWindow& views = viewsWindow();
    if (!QTest::qWaitForWindowExposed(&views))
        throw std::runtime_error("the Views window was not shown");
    auto* canvas = views.findChild<ViewCanvas*>(QStringLiteral("turned"));
    canvas->setFocus();
    const QImage before = canvas->picture();
    timedTurn(*canvas, Qt::Key_Left);
    if (canvas->picture() == before)
        throw std::runtime_error("the arrow key did not turn the view");
    const double turn = median(turns(*canvas, samples));
    std::fprintf(stderr, "views window: turn %.3f ms CPU\n", turn);
    printRow("Views: one step of turning, 1,000 steps, Steps window shown (CPU)",
             formatted(turn, "ms"), "-", "-", "<= 4 ms",
             turn <= turnMilliseconds ? "met" : "MISSED");
}

// Alternating rounds, so that neither always follows the other.
void benchClicks(ShownForm& window, QAbstractButton* apply) {
    auto* item = window.control<QAction>("Views1");
    std::vector<double> hidden;
    std::vector<double> shown;
    for (int round = 0; round < rounds; ++round) {
        setShown(item, false);
        const auto alone = clicks(apply, samples / rounds);
        hidden.insert(hidden.end(), alone.begin(), alone.end());
        setShown(item, true);
        const auto withViews = clicks(apply, samples / rounds);
        shown.insert(shown.end(), withViews.begin(), withViews.end());
    }
    const double added = median(shown) - median(hidden);
    std::fprintf(stderr, "views window: click hidden %.3f ms, shown %.3f ms\n", median(hidden),
                 median(shown));
    printTargetRow("Views shown: click to picture and views, 1,000 steps",
                   formatted(median(shown), "ms"), formatted(median(hidden), "ms"),
                   median(shown) / median(hidden), "+ <= 16 ms", added <= frameMilliseconds);
}

} // namespace

int main(int argc, char* argv[]) {
    TApplication application(argc, argv);
    Application->Initialize();
    try {
        ShownForm window;
        window.form().openFile(examplePath(std::string_view("cube.asc")));
        window.click("s3");
        // A quarter turn about X and Z moves every point on every click: each one is a step.
        window.typeInto("alfa", "90");
        window.typeInto("gamma", "90");
        auto* apply = window.control<QAbstractButton>("Button2");
        clicks(apply, static_cast<int>(kv::ModelHistory::capacity));
        benchTurns(window);
        benchClicks(window, apply);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "views_window_bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
