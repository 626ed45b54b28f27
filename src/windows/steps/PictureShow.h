// PictureShow: the picture as the Steps window's tools see it - what it shows for a while instead
// of the lesson's current state (a step as motion, one frame of it, or two steps in the other
// order), Esc to stop that, and the current picture put back pixel for pixel when it ends. It
// never touches the model: it only draws scenes.
#pragma once

#include "model/Picture.h"

#include <QElapsedTimer>
#include <QImage>
#include <QObject>
#include <QTimer>
#include <functional>
#include <optional>
#include <vector>

class QShortcut;
class TImage;

class PictureShow : public QObject {
    Q_OBJECT

public:
    // The scene of frame t, 0 <= t <= 1.
    using Frames = std::function<kv::Scene(double t)>;

    explicit PictureShow(TImage& picture);

    // Runs t from 0 to 1 in about a second, a frame at each tick of the display's frame rate, then
    // ends.
    void play(Frames frames);
    // Draws a still scene until the show ends.
    void showStill(kv::Scene scene);
    // Puts the current picture back; nothing when nothing is shown.
    void stopShowing();

    // The picture as it is on the screen, whatever is shown.
    const QImage& shownPicture();
    // The still scene shown, while one is.
    const std::optional<kv::Scene>& shownScene() const { return still; }

    bool isPlaying() const { return ticks.isActive(); }
    // The scenes along the step playing, its start and its end among them: what a view fits
    // once so that it stays still while the step plays. None while nothing plays.
    std::vector<kv::Scene> course() const;
    bool isShowing() const { return taken.has_value(); }

signals:
    // A step began to play, before its first frame is drawn.
    void started();
    // t of the frame just drawn while playing.
    void progressed(double t);
    void ended();
    // A scene was drawn in place of the current picture: the other views follow it.
    void sceneShown(const kv::Scene& scene);

private:
    void tick();
    // Keeps the current picture, the first time anything else is drawn over it.
    void take();
    // A scene that cannot be drawn (a point beyond the picture's range) leaves the picture as it
    // was, as a command's redraw does.
    void showScene(kv::Scene scene);

    TImage& picture;
    QTimer ticks;
    QElapsedTimer clock;
    Frames frames;
    std::optional<kv::Scene> still;
    std::optional<QImage> taken;
    // Esc stops the show from either window, and is left alone while nothing is shown.
    QShortcut* stopKey;
};
