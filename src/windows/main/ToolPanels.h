// ToolPanels: the main window's four parameter panels - which one shows, Enter in a field pressing
// its panel's button, and the line's ends filled in for the rotation about a line.
#pragma once

#include "geometry/Points.h"

#include <array>

class QAction;
class QGroupBox;
class QLineEdit;
class QObject;
class QPushButton;

namespace Ui {
class TForm1;
}

class ToolPanels {
public:
    explicit ToolPanels(Ui::TForm1& ui);

    // Enter in a field presses its panel's Aplikovať; the undo keys in a field with nothing of
    // its own to undo reach undo and redo.
    void connectFields(const QAction& undo, const QAction& redo, QObject& owner);
    // Shows panel g<n> and hides the other three (all four for 0); its first field takes the
    // focus, so that its values can be typed at once.
    void showPanel(int n);
    // Fills A from first and B from A by the fixed offsets.
    void prefillLine(kv::Point3D first);

private:
    struct PanelParts {
        QGroupBox* box;
        QPushButton* button;
        QLineEdit* firstField;
    };

    Ui::TForm1& ui;
    std::array<PanelParts, 4> panels;
};
