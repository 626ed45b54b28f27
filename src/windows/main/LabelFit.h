// LabelFit: the form's labels sized to their captions, so that a wider substitute face or a
// longer translation never cuts one off.
#pragma once

#include <utility>
#include <vector>

class QLabel;
class QWidget;

class LabelFit {
public:
    // The labels inside form, fitted at once.
    explicit LabelFit(QWidget& form);

    // Each label as wide as its caption, or as laid out, whichever is wider.
    void fit() const;

private:
    // The labels' widths as laid out, which a shorter caption in another language returns to.
    std::vector<std::pair<QLabel*, int>> designedWidths;
};
