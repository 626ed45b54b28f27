// MessageBox: a text that wraps anywhere it must, one OK button, centred on the screen.
#include "platform/qt/MessageBox.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextLayout>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace {

// A plain text in lines no wider than the widget: broken between words where it can be, and
// anywhere inside a word, such as a long path, that is wider than a line. The widget is at least
// narrowest wide and at most widest.
class MessageText : public QWidget {
public:
    MessageText(const QString& text, int narrowest, int widest, QWidget* parent)
        : QWidget(parent), text(text), narrowest(narrowest), widest(widest) {
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        // What a screen reader reads out.
        setAccessibleName(text);
    }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return layOut(width).height; }
    QSize sizeHint() const override {
        const int width = std::clamp(layOut(QWIDGETSIZE_MAX).width, narrowest, widest);
        return {width, heightForWidth(width)};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        for (const Line& line : layOut(width()).lines)
            painter.drawText(QPointF(0, line.baseline), line.text);
    }

private:
    struct Line {
        QString text;
        qreal baseline;
    };
    struct Layout {
        QList<Line> lines;
        int width = 0;
        int height = 0;
    };

    Layout layOut(int width) const {
        QTextLayout layout(text, font());
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        Layout result;
        qreal top = 0;
        qreal natural = 0;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, top));
            result.lines.append(
                {text.mid(line.textStart(), line.textLength()), top + line.ascent()});
            natural = std::max(natural, line.naturalTextWidth());
            top += line.height();
        }
        layout.endLayout();
        result.width = static_cast<int>(std::ceil(natural));
        result.height = static_cast<int>(std::ceil(top));
        return result;
    }

    QString text;
    int narrowest;
    int widest;
};

// How wide the text must be for the window manager's title bar to show the caption whole: the
// caption in the system's title face made bold, as title bars commonly set it, and room for the
// frame's icon, close button and padding.
int widthForCaption(const QString& caption) {
    QFont face = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    face.setBold(true);
    constexpr int frameRoom = 80;
    return QFontMetrics(face).horizontalAdvance(caption) + frameRoom;
}

// What the window manager puts around a top-level window, as far as one on the screen shows it.
QMargins knownFrameMargins() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->windowHandle() &&
            !window->windowHandle()->frameMargins().isNull())
            return window->windowHandle()->frameMargins();
    return {};
}

} // namespace

MessageBox::MessageBox(const QString& title, const QString& text, bool isError) : message(text) {
    auto* ok = new QPushButton(tr("OK"), this);
    setWindowTitle(title);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(12);
    // Lines no wider than half the screen.
    const int widest = QGuiApplication::primaryScreen()->geometry().width() / 2;
    if (isError) {
        auto* icon = new QLabel(this);
        icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(32));
        grid->addWidget(icon, 0, 0, Qt::AlignTop);
    }
    grid->addWidget(new MessageText(text, widthForCaption(title), widest, this), 0, 1);
    ok->setDefault(true);
    ok->setAutoDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addStretch();
    grid->addLayout(buttons, 1, 0, 1, 2);
}

// Placed once, before the window is mapped, by its final size and the frame the window manager
// gives the other windows; so the window manager maps it where it belongs.
void MessageBox::setVisible(bool visible) {
    if (visible && !isVisible()) {
        ensurePolished();
        layout()->activate();
        centre(knownFrameMargins());
        winId();
        windowHandle()->installEventFilter(this);
    }
    QDialog::setVisible(visible);
}

// Where there was no frame to learn from, the box is centred again once it has its own.
bool MessageBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle() && event->type() == QEvent::Expose) {
        watched->removeEventFilter(this);
        if (windowHandle()->frameMargins() != placedFor)
            centre(windowHandle()->frameMargins());
    }
    return QDialog::eventFilter(watched, event);
}

void MessageBox::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        QGuiApplication::clipboard()->setText(message);
        return;
    }
    QDialog::keyPressEvent(event);
}

void MessageBox::centre(QMargins frame) {
    placedFor = frame;
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QSize outer = size().grownBy(frame);
    const QPoint corner(screen.x() + (screen.width() - outer.width()) / 2,
                        screen.y() + (screen.height() - outer.height()) / 2);
    setGeometry(QRect(corner + QPoint(frame.left(), frame.top()), size()));
}
