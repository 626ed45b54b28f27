// BenchWindow: the real main window for the window benchmarks, shown through the window tests'
// fixture with the sample cube open, its controls found by name and its picture's repaints
// counted.
#pragma once

#include "platform/qt/TImage.h"
#include "window/FormFixture.h"
#include "windows/main/Main.h"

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
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using Clock = std::chrono::steady_clock;

inline double microsecondsSince(Clock::time_point start) {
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

// Accepts the next file dialog with a path as soon as the dialog shows, from inside its own event
// loop, and keeps when it did.
class DialogAnswer : public QObject {
public:
    explicit DialogAnswer(QString path) : path(std::move(path)) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~DialogAnswer() override { QCoreApplication::instance()->removeEventFilter(this); }

    Clock::time_point acceptedAt;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* dialog = qobject_cast<QFileDialog*>(watched);
        if (dialog && event->type() == QEvent::Show)
            QTimer::singleShot(0, dialog, [dialog, this] {
                dialog->selectFile(path);
                acceptedAt = Clock::now();
                static_cast<QDialog*>(dialog)->accept();
            });
        return false;
    }

private:
    QString path;
};

// The real window as the window tests show it, with the sample cube opened through File > Open
// and the open dialog.
class BenchWindow {
public:
    BenchWindow() {
        if (!shown.form().isVisible())
            throw std::runtime_error("the window was never shown");
        control<TImage>("Image1")->installEventFilter(&pictureRepaints);
        open(examplePath("cube.asc"));
    }

    template <typename Widget> Widget* control(const char* name) const {
        auto* widget = shown.control<Widget>(name);
        if (!widget)
            throw std::runtime_error(std::string("no control ") + name);
        return widget;
    }

    // A tool button clicked, with what it shows laid out.
    void clickTool(const char* name) {
        shown.click(name);
        QCoreApplication::processEvents();
    }

    void type(const char* field, const QString& text) { shown.typeInto(field, text); }

    // A click on the button - its clicked signal, so the handler runs - and the repaint of the
    // picture it causes. By mouse, the press and the release come as events, and the button
    // repaints itself on each at once, group box and all.
    double timedClick(QAbstractButton* button) {
        const int before = pictureRepaints.count;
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
    void bareDrawing(bool withLine) {
        const int before = pictureRepaints.count;
        kv::TCanvas& canvas = control<TImage>("Image1")->Canvas();
        clearPicture();
        if (withLine)
            store().drawLine(line[0], line[1], line[2], line[3], line[4], line[5], canvas,
                             kv::clRed);
        store().draw(canvas);
        waitForRepaint(before);
    }

    double timedBareDrawing(bool withLine) {
        const auto start = Clock::now();
        bareDrawing(withLine);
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
        const int before = pictureRepaints.count;
        const auto start = Clock::now();
        open(examplePath("cube.asc"));
        waitForRepaint(before);
        return microsecondsSince(start);
    }

    // What File > Open does after the dialog: the load and the drawing, without the repaint.
    double timedBareOpen() {
        const int before = pictureRepaints.count;
        const auto start = Clock::now();
        store().load();
        store().draw(control<TImage>("Image1")->Canvas());
        const double elapsed = microsecondsSince(start);
        waitForRepaint(before);
        return elapsed;
    }

    TForm1& form() const { return shown.form(); }
    kv::Zobraz& store() const { return form().lesson().store(); }
    // The picture's paint events so far.
    int paintCount() const { return pictureRepaints.count; }

    // Clicks by mouse instead of through the button's click().
    bool byMouse = false;
    // How long the repaint took in each timed click.
    std::vector<double> repaintShares;

private:
    // File > Open through the menu command, the dialog accepted with path as soon as it shows.
    void open(const QString& path) {
        DialogAnswer answer(path);
        control<QAction>("Open1")->trigger();
        if (store().points[0].x != -150)
            throw std::runtime_error("the sample model did not open");
    }

    // The repaint request that update() posted is handled here and now, as the event loop would
    // handle it, so that the measured time holds the repaint itself but not the event loop's
    // wait for events.
    void waitForRepaint(int before) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        if (pictureRepaints.count == before)
            throw std::runtime_error("the picture was not repainted");
    }

    ShownForm shown;
    PaintCounter pictureRepaints;
    int line[6] = {};
};
