// The Steps window's cost on a click: a rotation's click to the picture with the window hidden
// and shown, on a history filled to its capacity, so that the list the window rebuilds is as long
// as it gets. Shown, a click must leave the window updated within one frame. And Open Steps of a
// file as long as the history keeps, with each page of the window showing, against the same
// replay with the window hidden: the window must follow the replay at once, not step by step.
#include "BenchTable.h"
#include "model/ModelHistory.h"
#include "model/StepsFile.h"
#include "platform/qt/TApplication.h"
#include "window/FormFixture.h"
#include "windows/main/Main.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QTabWidget>
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

using namespace kv;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int samples = 200;
constexpr double frameMilliseconds = 16;
constexpr int replaySamples = 3;
constexpr double replayMilliseconds = 500;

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

// Steps that go to and fro, so that the model stays where it was however often they replay.
std::vector<FileStep> fileOfSteps(std::size_t count) {
    std::string text = "kvadrilon-steps 1\n";
    for (std::size_t i = 0; i < count; ++i)
        text += i % 2 == 0 ? "translate 10 0 0\n" : "translate -10 0 0\n";
    return readStepsText(text);
}

// What Open Steps does once the file is read: the replay, the picture and the window's follow-up.
double timedReplay(TForm1& form, const std::vector<FileStep>& steps) {
    const auto start = Clock::now();
    form.lesson().replay(steps);
    QCoreApplication::processEvents();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::vector<double> replays(TForm1& form, const std::vector<FileStep>& steps) {
    std::vector<double> times;
    for (int i = 0; i < replaySamples; ++i)
        times.push_back(timedReplay(form, steps));
    return times;
}

QTabWidget* stepTabs() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("stepTabs")))
            return tabs;
    throw std::runtime_error("no Steps window");
}

// Open Steps of a full history's steps with each page showing, against the window hidden.
void benchReplays(ShownForm& window) {
    const std::vector<FileStep> steps = fileOfSteps(ModelHistory::capacity);
    auto* view = window.control<QAction>("StepsAndMatrices1");
    view->setChecked(false);
    QCoreApplication::processEvents();
    const double hidden = median(replays(window.form(), steps));
    std::fprintf(stderr, "steps window: Open Steps of 1,000 steps, window hidden %.1f ms\n",
                 hidden);
    view->setChecked(true);
    QCoreApplication::processEvents();
    QTabWidget* tabs = stepTabs();
    for (int page = 0; page < 3; ++page) {
        tabs->setCurrentIndex(page);
        QCoreApplication::processEvents();
        const double shown = median(replays(window.form(), steps));
        const std::string tab = tabs->tabText(page).toStdString();
        std::fprintf(stderr, "steps window: Open Steps of 1,000 steps, %s tab %.1f ms\n",
                     tab.c_str(), shown);
        printTargetRow("Open Steps of 1,000 steps, the " + tab + " tab showing",
                       formatted(shown, "ms"), formatted(hidden, "ms"), shown / hidden, "<= 500 ms",
                       shown <= replayMilliseconds);
    }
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
        benchReplays(window);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "steps_window_bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
