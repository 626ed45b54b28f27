// TMemo: a multi-line text box whose Lines can be appended to as a TStrings.
#pragma once

#include "platform/Lines.h"

#include <QPlainTextEdit>
#include <QString>
#include <QWidget>
#include <string>

class QResizeEvent;
class QShowEvent;

// The text box inside is made when it is first shown or read: the trace box is never shown, and
// a text box with its document and scroll bars costs the start-up more than any control the
// window shows. Until then the control keeps what the layout sets on it, under the text box's
// own names. Lines added through Lines() wait in the control and enter the text when the box is
// shown: a line put into the text costs far more than the scaling trace can afford for every
// point.
class TMemo : public QWidget {
    Q_OBJECT

public:
    explicit TMemo(QWidget* parent = nullptr);

    kv::TStrings& Lines() { return lines; }

    // Every line of the box, the waiting ones included.
    int lineCount() const;
    QString text() const;

    // The text box's own text, without the waiting lines, and its settings.
    QString toPlainText() const;
    void setPlainText(const QString& text);
    Qt::ScrollBarPolicy verticalScrollBarPolicy() const;
    void setVerticalScrollBarPolicy(Qt::ScrollBarPolicy policy);
    Qt::ScrollBarPolicy horizontalScrollBarPolicy() const;
    void setHorizontalScrollBarPolicy(Qt::ScrollBarPolicy policy);
    QPlainTextEdit::LineWrapMode lineWrapMode() const;
    void setLineWrapMode(QPlainTextEdit::LineWrapMode mode);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    class MemoLines : public kv::TStrings {
    public:
        void Add(const std::string& line) override;

        // The waiting lines, each ending in a line feed.
        std::string waiting;
        int count = 0;
    };

    // The text box, made with what was set so far.
    QPlainTextEdit& box() const;

    mutable QPlainTextEdit* made = nullptr;
    // What the box takes when it is made.
    QString initialText;
    Qt::ScrollBarPolicy vertical = Qt::ScrollBarAsNeeded;
    Qt::ScrollBarPolicy horizontal = Qt::ScrollBarAsNeeded;
    QPlainTextEdit::LineWrapMode wrap = QPlainTextEdit::WidgetWidth;
    MemoLines lines;
};
