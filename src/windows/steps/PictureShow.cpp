// PictureShow: frames on a timer of the GUI thread, and the picture kept and put back.
#include "windows/steps/PictureShow.h"

#include "platform/Exceptions.h"
#include "platform/qt/TImage.h"

#include <QGuiApplication>
#include <QKeySequence>
#include <QScreen>
#include <QShortcut>
#include <algorithm>
#include <cmath>
#include <utility>

using namespace kv;

namespace {

// tick divides the elapsed milliseconds by this, so at 500 ms t is 0.5, and t reaches 1 after 1000
// ms.
constexpr double playMilliseconds = 1000;
// A rotation's points pass beyond the box of its two ends: frames between catch most of that.
constexpr int courseParts = 4;

} // namespace

PictureShow::PictureShow(TImage& picture)
    : picture(picture), stopKey(new QShortcut(QKeySequence(Qt::Key_Escape), &picture)) {
    const double rate = QGuiApplication::primaryScreen()->refreshRate();
    // One tick per display frame: 60 Hz gives lround(1000 / 60) = 17 ms; a rate of 0 or below
    // falls back to 60.
    ticks.setInterval(static_cast<int>(std::lround(1000 / (rate > 0 ? rate : 60))));
    ticks.setTimerType(Qt::PreciseTimer);
    connect(&ticks, &QTimer::timeout, this, &PictureShow::tick);
    stopKey->setContext(Qt::ApplicationShortcut);
    // Enabled only by take, so Esc reaches other handlers while nothing is shown.
    stopKey->setEnabled(false);
    connect(stopKey, &QShortcut::activated, this, &PictureShow::stopShowing);
}

void PictureShow::play(Frames frameAt) {
    // take runs before any frame is drawn, so what it keeps is the picture from before the show.
    take();
    still.reset();
    frames = std::move(frameAt);
    clock.start();
    ticks.start();
    emit started();
    // The first frame is drawn at once, not one interval later at the first tick.
    showScene(frames(0));
    emit progressed(0);
}

void PictureShow::showStill(Scene scene) {
    ticks.stop();
    take();
    still = scene;
    showScene(std::move(scene));
}

// The timer and the still scene are cleared even when nothing was taken; only a kept picture is
// put back and announced with ended, so a second call emits nothing.
void PictureShow::stopShowing() {
    ticks.stop();
    still.reset();
    if (!taken)
        return;
    picture.setPicture(*taken);
    taken.reset();
    stopKey->setEnabled(false);
    emit ended();
}

std::vector<Scene> PictureShow::course() const {
    std::vector<Scene> scenes;
    if (!isPlaying())
        return scenes;
    // With courseParts 4 this gives t = 0, 0.25, 0.5, 0.75 and 1: five scenes.
    for (int part = 0; part <= courseParts; ++part)
        scenes.push_back(frames(static_cast<double>(part) / courseParts));
    return scenes;
}

const QImage& PictureShow::shownPicture() {
    return picture.picture();
}

void PictureShow::tick() {
    // Clamped to 1, so a late tick draws the end frame rather than one beyond it, and that frame
    // then ends the show.
    const double t = std::min(1.0, static_cast<double>(clock.elapsed()) / playMilliseconds);
    showScene(frames(t));
    emit progressed(t);
    if (t >= 1)
        stopShowing();
}

void PictureShow::take() {
    // Only the first take keeps the picture; a show started over another keeps the picture from
    // before both.
    if (!taken)
        taken = picture.picture();
    stopKey->setEnabled(true);
}

void PictureShow::showScene(Scene scene) {
    try {
        drawScene(picture.Canvas(), scene);
    } catch (const Exception&) {
        return;
    }
    emit sceneShown(scene);
}
