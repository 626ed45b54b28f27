// TMemo: appending lines to the text box.
#include "platform/qt/TMemo.h"

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent) {}

void TMemo::MemoLines::Add(const std::string& line) {
    memo.appendPlainText(QString::fromStdString(line));
}
