// ViewCanvas: the image painted, and the drags and arrow keys handed on.
#include "windows/views/ViewCanvas.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <utility>

namespace {

// An arrow key turns as a drag of this many pixels does.
constexpr int keyStep = 10;

} // namespace

ViewCanvas::ViewCanvas(bool turnable, QWidget* parent) : QWidget(parent), turnable(turnable) {
    // paintEvent fills the whole rectangle itself before drawing, so the widget is marked opaque.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(120, 100);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Only a turnable canvas takes keyboard focus and shows the open hand.
    if (turnable) {
        setFocusPolicy(Qt::StrongFocus);
        setCursor(Qt::OpenHandCursor);
    }
}

void ViewCanvas::setPicture(QImage picture) {
    image = std::move(picture);
    update();
}

void ViewCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    // The image is drawn at the top left at its own size; the window colour covers the rest.
    painter.drawImage(QPoint(0, 0), image);
}

void ViewCanvas::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    emit resized();
}

void ViewCanvas::mousePressEvent(QMouseEvent* event) {
    // Every press records the start point, even on a canvas that cannot turn.
    dragFrom = event->position().toPoint();
    if (turnable)
        setFocus(Qt::MouseFocusReason);
}

void ViewCanvas::mouseMoveEvent(QMouseEvent* event) {
    if (!turnable || !(event->buttons() & Qt::LeftButton))
        return;
    const QPoint at = event->position().toPoint();
    // Each move gives only the step since the last event: from (10,10) to (15,8) emits (5,-2), and
    // the steps add up over a drag.
    emit turned(at - dragFrom);
    dragFrom = at;
}

void ViewCanvas::keyPressEvent(QKeyEvent* event) {
    if (!turnable) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Each arrow key emits a 10-pixel turn; every other key goes to the base class.
    switch (event->key()) {
    case Qt::Key_Left:
        emit turned({-keyStep, 0});
        return;
    case Qt::Key_Right:
        emit turned({keyStep, 0});
        return;
    case Qt::Key_Up:
        emit turned({0, -keyStep});
        return;
    case Qt::Key_Down:
        emit turned({0, keyStep});
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}
