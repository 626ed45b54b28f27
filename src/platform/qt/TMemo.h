// TMemo: a multi-line text box whose Lines can be appended to as a TStrings.
#pragma once

#include "platform/Lines.h"

#include <QPlainTextEdit>
#include <QString>
#include <string>

// Lines added through Lines() wait in the box and enter its text when the box is shown: a line
// put into the text costs far more than the scaling trace can afford for every point, and the
// trace box is never shown.
class TMemo : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit TMemo(QWidget* parent = nullptr);

    kv::TStrings& Lines() { return lines; }

    // Every line of the box, the waiting ones included.
    int lineCount() const;
    QString text() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    class MemoLines : public kv::TStrings {
    public:
        void Add(const std::string& line) override;

        // The waiting lines, each ending in a line feed.
        std::string waiting;
        int count = 0;
    };

    MemoLines lines;
};
