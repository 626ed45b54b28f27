// The Steps window's cost on a click: a rotation's click to the picture with the window hidden
// and shown, on a history filled to its capacity, so that the list the window rebuilds is as long
// as it gets. Shown, a click must leave the window updated within one frame.
#include "BenchTable.h"
#include "Main.h"
#include "model/ModelHistory.h"
#include "platform/qt/TApplication.h"
#include "window/FormFixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <chrono>
#include <cstdio>
#include <string_view>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int samples = 200;
constexpr double frameMilliseconds = 16;

// A click on the rotation's Aplikovať and everything it leaves to do: the picture's repaint and,
// when the Steps window is shown, its new list and pages and their paint.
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
        clicks(apply, static_cast<int>(ModelHistory::capacity));

        std::vector<double> hidden;
        std::vector<double> shown;
        auto* view = window.control<QAction>("StepsAndMatrices1");
        // Alternating rounds, so that neither always follows the other.
        for (int round = 0; round < 4; ++round) {
            const auto more = clicks(apply, samples / 4);
            hidden.insert(hidden.end(), more.begin(), more.end());
            view->setChecked(true);
            QCoreApplication::processEvents();
            const auto withWindow = clicks(apply, samples / 4);
            shown.insert(shown.end(), withWindow.begin(), withWindow.end());
            view->setChecked(false);
            QCoreApplication::processEvents();
        }
        const double shownMedian = median(shown);
        std::fprintf(stderr, "steps window: click hidden %.3f ms, shown %.3f ms\n", median(hidden),
                     shownMedian);
        printRow("Steps window shown: click to picture and window, 1,000 steps",
                 formatted(shownMedian, "ms"), "-", "-", "<= 16 ms",
                 shownMedian <= frameMilliseconds ? "met" : "MISSED");
        printRatioReportRow("  the same click with the Steps window hidden",
                            formatted(median(hidden), "ms"), formatted(shownMedian, "ms"),
                            median(hidden) / shownMedian);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "steps_window_bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
