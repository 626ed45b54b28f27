// A task's Check and Hint on a history filled to its capacity, the Steps window shown: each must
// answer within one frame, beside the baseline of a rotation's click in the same run.
#include "BenchTable.h"
#include "model/ModelHistory.h"
#include "platform/qt/TApplication.h"
#include "support/TestFiles.h"
#include "window/FormFixture.h"
#include "windows/main/Main.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

using namespace kv;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int samples = 100;
constexpr double frameMilliseconds = 16;

constexpr char turnTask[] = "kvadrilon-task 1\n"
                            "title Turn the cube\n"
                            "model 000 100 100 110 110 010 010 000 001 101 101 111 111 011 011 001 "
                            "000 001 100 101 110 111 010 011\n"
                            "goal pose\n"
                            "steps\n"
                            "rotate-line 90 -150 250 320 -50 250 320\n";

// A click and everything it leaves to do, the Steps window's follow-up included.
std::vector<double> clicks(QAbstractButton* button, int count) {
    std::vector<double> times;
    for (int i = 0; i < count; ++i) {
        const auto start = Clock::now();
        button->click();
        QCoreApplication::processEvents();
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    return times;
}

QAbstractButton* taskButton(const char* name) {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* button = window->findChild<QAbstractButton*>(QString::fromLatin1(name)))
            return button;
    throw std::runtime_error(std::string("no ") + name);
}

} // namespace

int main(int argc, char* argv[]) {
    TApplication application(argc, argv);
    Application->Initialize();
    try {
        TemporaryFolder folder;
        ShownForm window;
        window.form().openFile(folder.write("turn.ktask", turnTask));
        window.click("s3");
        // A quarter turn about X and Z moves every point on every click: each one is a step.
        window.typeInto("alfa", "90");
        window.typeInto("gamma", "90");
        auto* apply = window.control<QAbstractButton>("Button2");
        clicks(apply, static_cast<int>(ModelHistory::capacity));
        window.control<QAction>("StepsAndMatrices1")->setChecked(true);
        QCoreApplication::processEvents();

        const double baseline = median(clicks(apply, samples));
        const double check = median(clicks(taskButton("checkButton"), samples));
        const double hint = median(clicks(taskButton("hintButton"), samples));
        std::fprintf(stderr, "task: rotation click %.3f ms, Check %.3f ms, Hint %.3f ms\n",
                     baseline, check, hint);
        printTargetRow("Task Check, Steps window shown, 1,000 steps", formatted(check, "ms"),
                       formatted(baseline, "ms"), check / baseline, "<= 16 ms",
                       check <= frameMilliseconds);
        printTargetRow("Task Hint, Steps window shown, 1,000 steps", formatted(hint, "ms"),
                       formatted(baseline, "ms"), hint / baseline, "<= 16 ms",
                       hint <= frameMilliseconds);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "task_bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
