// TMemo: a multi-line text box whose Lines can be appended to as a TStrings.
#pragma once

#include "platform/Lines.h"

#include <QPlainTextEdit>
#include <string>

class TMemo : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit TMemo(QWidget* parent = nullptr);

    TStrings& Lines() { return lines; }

    // The document and its text, with every line added so far.
    QTextDocument* document();
    QString toPlainText();

protected:
    void showEvent(QShowEvent* event) override;

private:
    class MemoLines : public TStrings {
    public:
        explicit MemoLines(TMemo& memo) : memo(memo) {}
        void Add(const std::string& line) override;

    private:
        TMemo& memo;
    };

    // Moves the waiting lines into the document.
    void takeWaitingLines();

    MemoLines lines{*this};
    // Lines added but not yet in the document, each ending in a line feed. A line added to the
    // document costs far more than the trace can afford for every scaled point, and the trace
    // box is hidden: the document takes the lines only when it is read or shown.
    std::string waitingLines;
};
