// Window benchmarks on the real window: the latency of each apply button, to the picture on the
// screen, against the bare drawing and repaint of the same model on the same picture; File > Open
// to the picture; and the scaling command's cost as its trace grows.
#include "BenchTable.h"
#include "Main.h"
#include "platform/qt/TApplication.h"
#include "platform/qt/TImage.h"
#include "window/FormFixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int samplesPerRound = 200;
constexpr int rounds = 5;
constexpr int traceClicks = 10000;
// Clicks at each end of the trace run whose median stands for that end.
constexpr int traceWindow = 50;
constexpr int openSamples = 60;

double microsecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

// Counts the picture's paint events, so that a measurement can wait for the repaint it caused.
class PaintCounter : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

// Accepts the open dialog with a path as soon as the dialog shows, from inside its own event loop.
class DialogAnswer : public QObject {
public:
    explicit DialogAnswer(QString path) : path(std::move(path)) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~DialogAnswer() override { QCoreApplication::instance()->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* dialog = qobject_cast<QFileDialog*>(watched);
        if (dialog && event->type() == QEvent::Show)
            QTimer::singleShot(0, dialog, [dialog, this] {
                dialog->selectFile(path);
                static_cast<QDialog*>(dialog)->accept();
            });
        return false;
    }

private:
    QString path;
};

// The real window as the window tests show it, with the sample cube opened through File > Open
// and the open dialog.
class Window {
public:
    Window() {
        if (!shown.form().isVisible())
            throw std::runtime_error("the window was never shown");
        control<TImage>("Image1")->installEventFilter(&paints);
        open(examplePath("cube.asc"));
    }

    template <typename Widget> Widget* control(const char* name) const {
        auto* widget = shown.control<Widget>(name);
        if (!widget)
            throw std::runtime_error(std::string("no control ") + name);
        return widget;
    }

    // A tool button clicked, with what it shows laid out.
    void click(const char* name) {
        shown.click(name);
        QCoreApplication::processEvents();
    }

    void type(const char* field, const QString& text) { shown.typeInto(field, text); }

    // A click on the button - its clicked signal, so the handler runs - and the repaint of the
    // picture it causes. By mouse, the press and the release come as events, and the button
    // repaints itself on each at once, group box and all.
    double timedClick(QAbstractButton* button) {
        const int before = paints.count;
        const auto start = Clock::now();
        if (byMouse)
            QTest::mouseClick(button, Qt::LeftButton);
        else
            button->click();
        const auto clicked = Clock::now();
        waitForRepaint(before);
        const auto painted = Clock::now();
        repaintShares.push_back(
            std::chrono::duration<double, std::micro>(painted - clicked).count());
        return std::chrono::duration<double, std::micro>(painted - start).count();
    }

    // What the command draws and the repaint that shows it, without the command itself.
    double timedBareDrawing(bool withLine) {
        const int before = paints.count;
        TCanvas& canvas = control<TImage>("Image1")->Canvas();
        const auto start = Clock::now();
        clearPicture();
        if (withLine)
            model->drawLine(line[0], line[1], line[2], line[3], line[4], line[5], canvas, clRed);
        model->draw(canvas);
        waitForRepaint(before);
        return microsecondsSince(start);
    }

    // The window as the screen shows it holds exactly the picture: the repaints measured left
    // nothing stale behind.
    void checkScreenShowsPicture() const {
        auto* image = control<TImage>("Image1");
        const QPoint corner = image->mapTo(&shown.form(), QPoint(0, 0));
        const QImage onScreen = QGuiApplication::primaryScreen()
                                    ->grabWindow(shown.form().winId(), corner.x(), corner.y(),
                                                 image->width(), image->height())
                                    .toImage()
                                    .convertToFormat(QImage::Format_RGB32);
        if (onScreen != image->picture())
            throw std::runtime_error("the screen does not show the picture as drawn");
    }

    // The whole-number ends of the line in the line panel.
    void takeLineFromPanel() {
        const char* fields[] = {"xx", "xy", "xz", "yx", "yy", "yz"};
        for (int i = 0; i < 6; ++i)
            line[i] =
                static_cast<int>(std::trunc(control<QLineEdit>(fields[i])->text().toDouble()));
    }

    // File > Open of the sample cube to its picture repainted.
    double timedOpen() {
        const int before = paints.count;
        const auto start = Clock::now();
        open(examplePath("cube.asc"));
        waitForRepaint(before);
        return microsecondsSince(start);
    }

    // What File > Open does after the dialog: the load and the drawing, without the repaint.
    double timedBareOpen() {
        const int before = paints.count;
        const auto start = Clock::now();
        model->load();
        model->draw(control<TImage>("Image1")->Canvas());
        const double elapsed = microsecondsSince(start);
        waitForRepaint(before);
        return elapsed;
    }

    // Clicks by mouse instead of through the button's click().
    bool byMouse = false;
    // How long the repaint took in each timed click.
    std::vector<double> repaintShares;

private:
    // File > Open through the menu command, the dialog accepted with path as soon as it shows.
    void open(const QString& path) {
        DialogAnswer answer(path);
        control<QAction>("Open1")->trigger();
        if (model->points[0].x != -150)
            throw std::runtime_error("the sample model did not open");
    }

    // The repaint request that update() posted is handled here and now, as the event loop would
    // handle it, so that the measured time holds the repaint itself but not the event loop's
    // wait for events.
    void waitForRepaint(int before) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        if (paints.count == before)
            throw std::runtime_error("the picture was not repainted");
    }

    ShownForm shown;
    PaintCounter paints;
    int line[6] = {};
};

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
    Window window;
    window.byMouse = command.byMouse;
    window.click(command.tool);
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
    Window window;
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
    Window window;
    window.click("s2");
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
