// BenchWindow benchmarks on the real window: the latency of each apply button, to the picture on
// the screen, against the bare drawing and repaint of the same model on the same picture; File >
// Open to the picture; and the scaling command's cost as its trace grows.
#include "BenchTable.h"
#include "BenchWindow.h"
#include "platform/qt/TApplication.h"

#include <QAbstractButton>
#include <cstdio>
#include <stdexcept>
#include <utility>
#include <vector>

using namespace kv;

namespace {

constexpr int samplesPerRound = 200;
constexpr int rounds = 5;
constexpr int traceClicks = 10000;
// Clicks at each end of the trace run whose median stands for that end.
constexpr int traceWindow = 50;
constexpr int openSamples = 60;

struct Command {
    const char* figure;
    const char* tool;
    const char* button;
    std::vector<std::pair<const char*, const char*>> fields;
    bool drawsLine;
    // A figure with the target, or one only reported.
    bool hasTarget = true;
    bool byMouse = false;
};

void measureApply(const Command& command) {
    BenchWindow window;
    window.byMouse = command.byMouse;
    window.clickTool(command.tool);
    for (const auto& [field, text] : command.fields)
        window.type(field, QString::fromLatin1(text));
    if (command.drawsLine)
        window.takeLineFromPanel();
    auto* button = window.control<QAbstractButton>(command.button);
    for (int i = 0; i < 20; ++i) {
        window.timedClick(button);
        window.timedBareDrawing(command.drawsLine);
    }
    std::vector<double> clicks;
    std::vector<double> bare;
    std::vector<double> roundRatios;
    for (int round = 0; round < rounds; ++round) {
        std::vector<double> roundClicks;
        std::vector<double> roundBare;
        // Alternating which goes first, so neither always follows the other.
        for (int i = 0; i < samplesPerRound; ++i) {
            if (i % 2 == 0) {
                roundClicks.push_back(window.timedClick(button));
                roundBare.push_back(window.timedBareDrawing(command.drawsLine));
            } else {
                roundBare.push_back(window.timedBareDrawing(command.drawsLine));
                roundClicks.push_back(window.timedClick(button));
            }
        }
        roundRatios.push_back(median(roundClicks) / median(roundBare));
        clicks.insert(clicks.end(), roundClicks.begin(), roundClicks.end());
        bare.insert(bare.end(), roundBare.begin(), roundBare.end());
    }
    window.checkScreenShowsPicture();
    std::fprintf(stderr, "%s: click %.1f us (repaint %.1f us), bare %.1f us, ratio per round:",
                 command.figure, median(clicks), median(window.repaintShares), median(bare));
    for (const double ratio : roundRatios)
        std::fprintf(stderr, " %.3f", ratio);
    std::fprintf(stderr, "\n");
    if (command.hasTarget)
        printAtMostRow(command.figure, formatted(median(clicks), "us"),
                       formatted(median(bare), "us"), median(roundRatios), 1.3);
    else
        printRatioReportRow(command.figure, formatted(median(clicks), "us"),
                            formatted(median(bare), "us"), median(roundRatios));
}

// File > Open of the same model again and again: the dialog, the load, the drawing over the
// picture and its repaint, against the load and the drawing alone.
void measureOpen() {
    BenchWindow window;
    std::vector<double> opens;
    std::vector<double> bare;
    for (int i = 0; i < openSamples; ++i) {
        opens.push_back(window.timedOpen());
        bare.push_back(window.timedBareOpen());
    }
    window.checkScreenShowsPicture();
    printRatioReportRow("File > Open to the picture", formatted(median(opens) / 1000, "ms"),
                        formatted(median(bare) / 1000, "ms"), median(opens) / median(bare));
}

void measureTraceGrowth() {
    BenchWindow window;
    window.clickTool("s2");
    auto* button = window.control<QAbstractButton>("Button1");
    std::vector<double> clicks;
    clicks.reserve(traceClicks);
    for (int i = 0; i < traceClicks; ++i)
        clicks.push_back(window.timedClick(button));
    window.checkScreenShowsPicture();
    const std::vector<double> first(clicks.begin(), clicks.begin() + traceWindow);
    const std::vector<double> last(clicks.end() - traceWindow, clicks.end());
    std::fprintf(stderr, "trace growth: clicks 1-%d %.1f us, clicks %d-%d %.1f us\n", traceWindow,
                 median(first), traceClicks - traceWindow + 1, traceClicks, median(last));
    printAtMostRow("scaling click 10,000 vs click 1 (Button1)", formatted(median(last), "us"),
                   formatted(median(first), "us"), median(last) / median(first), 1.5);
}

} // namespace

int main(int argc, char* argv[]) {
    TApplication application(argc, argv);
    Application->Initialize();
    // Every command does its full work - the whole chain for every point, the trace - and puts
    // the model back where it was, so that each click redraws the same picture. The reported
    // rows after them move the model far on every click, coming back after two or four, so that
    // the repaint has to cover its old and its new place; and one clicks by mouse.
    const std::vector<Command> commands{
        {"apply latency: Apply (translation)", "s1", "Apply", {}, false},
        {"apply latency: Button1 (scaling)", "s2", "Button1", {}, false},
        {"apply latency: Button2 (rotation)",
         "s3",
         "Button2",
         {{"alfa", "360"}, {"beta", "360"}, {"gamma", "360"}},
         false},
        {"apply latency: Button3 (line rotation)", "s4", "Button3", {{"os", "360"}}, true},
        {"  moving: Button1 mirroring x", "s2", "Button1", {{"kox", "-1"}}, false, false},
        {"  moving: Button2 by 90 about x and z",
         "s3",
         "Button2",
         {{"alfa", "90"}, {"gamma", "90"}},
         false,
         false},
        {"  moving: Button3 by 90", "s4", "Button3", {{"os", "90"}}, true, false},
        {"  by mouse: Apply", "s1", "Apply", {}, false, false, true},
        {"  by mouse: Button1", "s2", "Button1", {}, false, false, true},
        {"  by mouse: Button2",
         "s3",
         "Button2",
         {{"alfa", "360"}, {"beta", "360"}, {"gamma", "360"}},
         false,
         false,
         true},
        {"  by mouse: Button3", "s4", "Button3", {{"os", "360"}}, true, false, true},
    };
    try {
        for (const Command& command : commands)
            measureApply(command);
        measureOpen();
        measureTraceGrowth();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "window_bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
