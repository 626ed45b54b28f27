// TMemo: lines waiting to enter the text box.
#include "platform/qt/TMemo.h"

using namespace kv;

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent) {}

int TMemo::lineCount() const {
    return document()->blockCount() + lines.count;
}

QString TMemo::text() const {
    QString all = toPlainText();
    if (lines.count > 0)
        all += QLatin1Char('\n') + QString::fromStdString(lines.waiting).chopped(1);
    return all;
}

void TMemo::showEvent(QShowEvent* event) {
    if (lines.count > 0) {
        lines.waiting.pop_back();
        // One paragraph per line, as if each had been appended alone.
        appendPlainText(QString::fromStdString(lines.waiting));
        lines.waiting.clear();
        lines.count = 0;
    }
    QPlainTextEdit::showEvent(event);
}

void TMemo::MemoLines::Add(const std::string& line) {
    waiting += line;
    waiting += '\n';
    ++count;
}
