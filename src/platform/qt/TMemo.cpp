// TMemo: appending lines to the text box.
#include "platform/qt/TMemo.h"

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent) {}

QTextDocument* TMemo::document() {
    takeWaitingLines();
    return QPlainTextEdit::document();
}

QString TMemo::toPlainText() {
    takeWaitingLines();
    return QPlainTextEdit::toPlainText();
}

void TMemo::showEvent(QShowEvent* event) {
    takeWaitingLines();
    QPlainTextEdit::showEvent(event);
}

void TMemo::takeWaitingLines() {
    if (waitingLines.empty())
        return;
    waitingLines.pop_back();
    // One paragraph per line, as if each had been appended alone.
    appendPlainText(QString::fromStdString(waitingLines));
    waitingLines.clear();
}

void TMemo::MemoLines::Add(const std::string& line) {
    memo.waitingLines += line;
    memo.waitingLines += '\n';
}
