// TMemo: the text box made on first need, and the lines waiting to enter it.
#include "platform/qt/TMemo.h"

#include <QResizeEvent>
#include <QShowEvent>

using namespace kv;

// Tab stops here as it would at the text box, which takes the focus once made.
TMemo::TMemo(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
}

// Reading the text makes the box as showing does: the box is filled in once, as a cache is.
QPlainTextEdit& TMemo::box() const {
    if (!made) {
        auto* self = const_cast<TMemo*>(this);
        made = new QPlainTextEdit(initialText, self);
        made->setVerticalScrollBarPolicy(vertical);
        made->setHorizontalScrollBarPolicy(horizontal);
        made->setLineWrapMode(wrap);
        made->setGeometry(rect());
        self->setFocusProxy(made);
        if (isVisible())
            made->show();
    }
    return *made;
}

int TMemo::lineCount() const {
    return box().document()->blockCount() + lines.count;
}

QString TMemo::text() const {
    QString all = toPlainText();
    if (lines.count > 0)
        all += QLatin1Char('\n') + QString::fromStdString(lines.waiting).chopped(1);
    return all;
}

QString TMemo::toPlainText() const {
    return box().toPlainText();
}

void TMemo::setPlainText(const QString& text) {
    if (made)
        made->setPlainText(text);
    else
        initialText = text;
}

Qt::ScrollBarPolicy TMemo::verticalScrollBarPolicy() const {
    return vertical;
}

void TMemo::setVerticalScrollBarPolicy(Qt::ScrollBarPolicy policy) {
    vertical = policy;
    if (made)
        made->setVerticalScrollBarPolicy(policy);
}

Qt::ScrollBarPolicy TMemo::horizontalScrollBarPolicy() const {
    return horizontal;
}

void TMemo::setHorizontalScrollBarPolicy(Qt::ScrollBarPolicy policy) {
    horizontal = policy;
    if (made)
        made->setHorizontalScrollBarPolicy(policy);
}

QPlainTextEdit::LineWrapMode TMemo::lineWrapMode() const {
    return wrap;
}

void TMemo::setLineWrapMode(QPlainTextEdit::LineWrapMode mode) {
    wrap = mode;
    if (made)
        made->setLineWrapMode(mode);
}

void TMemo::showEvent(QShowEvent* event) {
    QPlainTextEdit& shown = box();
    if (lines.count > 0) {
        lines.waiting.pop_back();
        // One paragraph per line, as if each had been appended alone.
        shown.appendPlainText(QString::fromStdString(lines.waiting));
        lines.waiting.clear();
        lines.count = 0;
    }
    QWidget::showEvent(event);
}

void TMemo::resizeEvent(QResizeEvent* event) {
    if (made)
        made->setGeometry(rect());
    QWidget::resizeEvent(event);
}

void TMemo::MemoLines::Add(const std::string& line) {
    waiting += line;
    waiting += '\n';
    ++count;
}
