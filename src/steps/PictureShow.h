// PictureShow: what the picture shows for a while instead of the model's current state - a step
// as motion, one frame of it, or two steps in the other order - and the current picture put back
// pixel for pixel when that ends. It never touches the model: it only draws.
#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QObject>
#include <QTimer>
#include <functional>
#include <optional>

class TImage;

class PictureShow : public QObject {
    Q_OBJECT

public:
    // Draws frame t, 0 <= t <= 1, on the picture.
    using Frame = std::function<void(double t)>;

    explicit PictureShow(TImage& picture);

    // Runs t from 0 to 1 in about a second, a frame at each tick of the display's frame rate, then
    // ends.
    void play(Frame frame);
    // Draws a still picture until the show ends.
    void show(const std::function<void()>& draw);
    // Puts the current picture back; nothing when nothing is shown.
    void end();

    // The picture as it is on the screen, whatever is shown.
    const QImage& shownPicture();

    bool isPlaying() const { return ticks.isActive(); }
    bool isShowing() const { return taken.has_value(); }

signals:
    // t of the frame just drawn while playing.
    void progressed(double t);
    void ended();

private:
    void tick();
    // Keeps the current picture, the first time anything else is drawn over it.
    void take();

    TImage& picture;
    QTimer ticks;
    QElapsedTimer clock;
    Frame frame;
    std::optional<QImage> taken;
};
