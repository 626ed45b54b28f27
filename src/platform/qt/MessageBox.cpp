// MessageBox: literal text, one plain OK button, centred on the screen.
#include "platform/qt/MessageBox.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

namespace {

// Rich text that shows text exactly as it stands: every character escaped, blanks and line breaks
// kept. Rich text lets a long word such as a path break anywhere, where plain text would be cut.
QString literalText(const QString& text) {
    return QStringLiteral("<p style=\"white-space:pre-wrap\">") + text.toHtmlEscaped() +
           QStringLiteral("</p>");
}

// What a window manager puts around a top-level window, as it does around the main window.
QMargins frameMargins() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->windowHandle() && window->windowType() == Qt::Window)
            return window->windowHandle()->frameMargins();
    return {};
}

} // namespace

MessageBox::MessageBox(const QString& title, const QString& text, Icon icon)
    : QMessageBox(icon, title, QString(), Ok) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setTextFormat(Qt::RichText);
    setText(literalText(text));
    setDefaultButton(Ok);
    setEscapeButton(Ok);
    button(Ok)->setIcon(QIcon());
}

void MessageBox::showEvent(QShowEvent* event) {
    QMessageBox::showEvent(event);
    centreOnScreen();
}

// The frame is centred; its size is known only from the window manager's other frames, before
// the box has one of its own.
void MessageBox::centreOnScreen() {
    const QMargins margins = frameMargins();
    const QSize frame = size().grownBy(margins);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QPoint frameCorner(screen.x() + (screen.width() - frame.width()) / 2,
                             screen.y() + (screen.height() - frame.height()) / 2);
    setGeometry(QRect(frameCorner + QPoint(margins.left(), margins.top()), size()));
}
