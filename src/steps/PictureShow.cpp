// PictureShow: frames on a timer of the GUI thread, and the picture kept and put back.
#include "steps/PictureShow.h"

#include "platform/qt/TImage.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace {

// The length of a play: tick divides the elapsed time by it, so 500 ms in gives t = 0.5.
constexpr double playMilliseconds = 1000;

} // namespace

PictureShow::PictureShow(TImage& picture) : picture(picture) {
    const double rate = QGuiApplication::primaryScreen()->refreshRate();
    // A 60 Hz screen gives lround(1000 / 60) = 17 ms between ticks; a rate of 0 or less falls back
    // to 60.
    ticks.setInterval(static_cast<int>(std::lround(1000 / (rate > 0 ? rate : 60))));
    ticks.setTimerType(Qt::PreciseTimer);
    connect(&ticks, &QTimer::timeout, this, &PictureShow::tick);
}

void PictureShow::play(Frame frameAt) {
    // take only keeps a picture when none is kept, so a play started over a running show still
    // restores the picture from before the first one.
    take();
    frame = std::move(frameAt);
    clock.start();
    ticks.start();
    // Frame 0 is drawn at once rather than on the first tick, one interval later.
    frame(0);
    emit progressed(0);
}

void PictureShow::show(const std::function<void()>& draw) {
    ticks.stop();
    take();
    draw();
}

void PictureShow::end() {
    ticks.stop();
    // ended is emitted only when a kept picture was actually put back, so calling end twice
    // signals once.
    if (!taken)
        return;
    picture.setPicture(*taken);
    taken.reset();
    emit ended();
}

const QImage& PictureShow::shownPicture() {
    return picture.picture();
}

void PictureShow::tick() {
    // t is clamped to 1 so that the last frame is drawn at exactly 1 before end restores the
    // picture.
    const double t = std::min(1.0, static_cast<double>(clock.elapsed()) / playMilliseconds);
    frame(t);
    emit progressed(t);
    if (t >= 1)
        end();
}

void PictureShow::take() {
    if (!taken)
        taken = picture.picture();
}
