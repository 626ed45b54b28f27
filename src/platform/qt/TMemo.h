// TMemo: a multi-line text box whose Lines can be appended to as a TStrings.
#pragma once

#include "platform/Lines.h"

#include <QPlainTextEdit>

class TMemo : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit TMemo(QWidget* parent = nullptr);

    TStrings& Lines() { return lines; }

private:
    class MemoLines : public TStrings {
    public:
        explicit MemoLines(TMemo& memo) : memo(memo) {}
        void Add(const std::string& line) override;

    private:
        TMemo& memo;
    };

    MemoLines lines{*this};
};
