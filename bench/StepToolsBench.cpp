// The Steps window's tools on the real window: Play of a rotation about a line - the frames drawn
// in a second and the program's CPU time per frame, against one command's clear-and-draw of the
// same model - and Save Worksheet of 100 done steps, against the worksheet of one.
#include "BenchTable.h"
#include "BenchWindow.h"
#include "platform/qt/TApplication.h"
#include "windows/steps/PictureShow.h"

#include <QAbstractButton>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <cstdio>
#include <ctime>
#include <stdexcept>
#include <vector>

using namespace kv;

namespace {

constexpr int plays = 5;
constexpr int drawingSamples = 200;
constexpr int worksheetSteps = 100;
constexpr int worksheetRounds = 5;
constexpr double frameCpuTarget = 4;
constexpr double worksheetTarget = 1000;

// The CPU time of every thread of the program so far.
double cpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
}

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

template <typename Widget> Widget* stepsPart(const char* name) {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String("StepsWindow"))
            if (auto* widget = window->findChild<Widget*>(QLatin1String(name)))
                return widget;
    throw std::runtime_error(std::string("no part ") + name + " in the Steps window");
}

void showSteps(BenchWindow& window) {
    window.control<QAction>("StepsAndMatrices1")->setChecked(true);
    QCoreApplication::processEvents();
    if (!QTest::qWaitForWindowExposed(stepsPart<QAbstractButton>("play")->window()))
        throw std::runtime_error("the Steps window was never shown");
}

struct Play {
    int frames;
    double wallMilliseconds;
    double cpuMilliseconds;
};

// One Play of the selected step to its end, in the program's own event loop.
Play timedPlay(BenchWindow& window) {
    PictureShow& show = window.form().pictureShow();
    QEventLoop loop;
    QObject::connect(&show, &PictureShow::ended, &loop, &QEventLoop::quit);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    const int before = window.paintCount();
    const double cpuStart = cpuMilliseconds();
    const auto start = Clock::now();
    stepsPart<QAbstractButton>("play")->click();
    loop.exec();
    const Play play{window.paintCount() - before, millisecondsSince(start),
                    cpuMilliseconds() - cpuStart};
    if (show.isShowing())
        throw std::runtime_error("the play did not end within 5 s");
    // The current picture put back is drawn before the next play.
    QCoreApplication::processEvents();
    return play;
}

// The CPU time of the rotation's own clear-and-draw of the model and the red line, repainted.
double cpuOfBareDrawing(BenchWindow& window) {
    const double start = cpuMilliseconds();
    window.bareDrawing(true);
    return cpuMilliseconds() - start;
}

void measurePlay() {
    BenchWindow window;
    window.clickTool("s4");
    window.type("os", QStringLiteral("90"));
    window.takeLineFromPanel();
    window.clickTool("Button3");
    showSteps(window);
    std::vector<double> frameCpu;
    std::vector<double> framesPerSecond;
    std::vector<double> drawings;
    for (int i = 0; i < plays; ++i) {
        const Play play = timedPlay(window);
        if (play.frames < 2)
            throw std::runtime_error("the play drew no frames");
        frameCpu.push_back(play.cpuMilliseconds / play.frames);
        framesPerSecond.push_back(play.frames * 1000 / play.wallMilliseconds);
        std::fprintf(stderr, "play: %d frames in %.0f ms wall, %.1f ms CPU\n", play.frames,
                     play.wallMilliseconds, play.cpuMilliseconds);
        for (int j = 0; j < drawingSamples / plays; ++j)
            drawings.push_back(cpuOfBareDrawing(window));
    }
    const double perFrame = median(frameCpu);
    const double drawing = median(drawings);
    printTargetRow("Play (rotation about a line): CPU time per frame", formatted(perFrame, "ms"),
                   formatted(drawing, "ms"), perFrame / drawing, "<= 4 ms",
                   perFrame <= frameCpuTarget);
    const double rate = QGuiApplication::primaryScreen()->refreshRate();
    printRatioReportRow("  frames drawn per second while playing, against the display's rate",
                        formatted(median(framesPerSecond), "fps"), formatted(rate, "Hz"),
                        median(framesPerSecond) / rate);
}

// Aplikovať of each panel in turn, each moving the model, coming back every eight steps.
void doSteps(BenchWindow& window, int count) {
    window.clickTool("s4");
    window.type("os", QStringLiteral("45"));
    for (int i = 0; i < count; ++i) {
        const bool back = (i / 4) % 2 != 0;
        switch (i % 4) {
        case 0:
            window.clickTool("s1");
            window.type("edx", back ? QStringLiteral("-10") : QStringLiteral("10"));
            window.clickTool("Apply");
            break;
        case 1:
            window.clickTool("s2");
            window.type("kox", back ? QStringLiteral("0.5") : QStringLiteral("2"));
            window.clickTool("Button1");
            break;
        case 2:
            window.clickTool("s3");
            window.type("alfa", QStringLiteral("30"));
            window.clickTool("Button2");
            break;
        default:
            window.clickTool("s4");
            window.clickTool("Button3");
            break;
        }
    }
}

// Save Worksheet… from the dialog's OK to the file written.
double timedWorksheet(const QString& path) {
    QFile::remove(path);
    DialogAnswer answer(path);
    stepsPart<QAbstractButton>("saveWorksheet")->click();
    const double elapsed = millisecondsSince(answer.acceptedAt);
    if (stepsPart<QLabel>("toolsMessage")->text() != QStringLiteral("Saved ") + path)
        throw std::runtime_error("the worksheet was not saved: " +
                                 stepsPart<QLabel>("toolsMessage")->text().toStdString());
    return elapsed;
}

void repeat(QAction* action, int times) {
    for (int i = 0; i < times; ++i)
        action->trigger();
    QCoreApplication::processEvents();
}

// The worksheet of every done step and, with all but the first taken back, of one, in turns.
void measureWorksheet() {
    BenchWindow window;
    doSteps(window, worksheetSteps);
    showSteps(window);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("worksheet.pdf"));
    std::vector<double> full;
    std::vector<double> single;
    for (int round = 0; round < worksheetRounds; ++round) {
        full.push_back(timedWorksheet(path));
        repeat(window.control<QAction>("Undo1"), worksheetSteps - 1);
        single.push_back(timedWorksheet(path));
        repeat(window.control<QAction>("Redo1"), worksheetSteps - 1);
    }
    std::fprintf(stderr, "worksheet: %d steps %.0f ms, 1 step %.0f ms\n", worksheetSteps,
                 median(full), median(single));
    printTargetRow("Save Worksheet, 100 done steps", formatted(median(full), "ms"),
                   formatted(median(single), "ms"), median(full) / median(single), "< 1000 ms",
                   median(full) < worksheetTarget);
}

} // namespace

int main(int argc, char* argv[]) {
    TApplication application(argc, argv);
    Application->Initialize();
    try {
        measurePlay();
        measureWorksheet();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "step_tools_bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
