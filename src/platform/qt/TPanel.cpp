// TPanel: bevel and caption.
#include "platform/qt/TPanel.h"

#include <QPainter>

// The Panel shape with the Sunken shadow and a line width of 1 gives the lowered one-pixel bevel,
// which QFrame's own paint draws.
TPanel::TPanel(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
}

void TPanel::setCaption(const QString& caption) {
    captionText = caption;
    update();
}

void TPanel::paintEvent(QPaintEvent* event) {
    // The bevel is painted first so that the caption lands on top of it; an empty caption leaves
    // only the bevel.
    QFrame::paintEvent(event);
    if (captionText.isEmpty())
        return;
    QPainter painter(this);
    painter.drawText(contentsRect(), Qt::AlignCenter, captionText);
}
