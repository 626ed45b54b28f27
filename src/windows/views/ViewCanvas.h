// ViewCanvas: one view's picture in the Views window - an image drawn whole by the window and
// painted as it is - telling the window of drags across it and of its arrow keys.
#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>

class ViewCanvas : public QWidget {
    Q_OBJECT

public:
    // turnable: whether drags and the arrow keys turn it, and it takes the focus for them.
    ViewCanvas(bool turnable, QWidget* parent);

    void setPicture(QImage image);
    const QImage& picture() const { return image; }

signals:
    // A drag moved by delta pixels, or an arrow key asked for a step the same way.
    void turned(QPoint delta);
    void resized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool turnable;
    QImage image;
    QPoint dragFrom;
};
