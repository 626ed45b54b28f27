// LabelFit: the widths as laid out kept, each label widened to its caption.
#include "windows/main/LabelFit.h"

#include <QLabel>
#include <QWidget>
#include <algorithm>

LabelFit::LabelFit(QWidget& form) {
    for (QLabel* label : form.findChildren<QLabel*>())
        designedWidths.emplace_back(label, label->width());
    fit();
}

void LabelFit::fit() const {
    for (const auto& [label, width] : designedWidths)
        label->resize(std::max(width, label->sizeHint().width()), label->height());
}
