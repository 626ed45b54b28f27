// ToolPanels: the panels g1 to g4 of the generated form.
#include "windows/main/ToolPanels.h"

#include "model/Commands.h"
#include "ui_Main.h"
#include "windows/main/Keys.h"
#include "windows/main/PanelFields.h"

#include <QLineEdit>

using namespace kv;

ToolPanels::ToolPanels(Ui::TForm1& ui)
    : ui(ui), panels{{{ui.g1, ui.Apply, ui.edx},
                      {ui.g2, ui.Button1, ui.kox},
                      {ui.g3, ui.Button2, ui.alfa},
                      {ui.g4, ui.Button3, ui.xx}}} {}

void ToolPanels::connectFields(const QAction& undo, const QAction& redo, QObject& owner) {
    auto* undoKeys = new FieldUndoKeys(undo, redo, &owner);
    for (const PanelParts& panel : panels)
        for (QLineEdit* field : panel.box->findChildren<QLineEdit*>()) {
            QObject::connect(field, &QLineEdit::returnPressed, panel.button,
                             &QAbstractButton::click);
            field->installEventFilter(undoKeys);
        }
}

void ToolPanels::showPanel(int n) {
    for (int i = 1; i <= 4; ++i) {
        panels[i - 1].box->setVisible(i == n);
        panels[i - 1].box->setEnabled(i == n);
    }
    if (n == 0)
        return;
    QLineEdit* first = panels[n - 1].firstField;
    first->setFocus();
    // Selected even when it had the focus already, so that typing replaces it; selected back to
    // its start, whose digits stay in view as after a prefill.
    first->setSelection(first->text().size(), -first->text().size());
}

void ToolPanels::prefillLine(Point3D first) {
    showNumber(ui.xx, first.x);
    showNumber(ui.xy, first.y);
    showNumber(ui.xz, first.z);
    const Point3D b = lineEndFrom(first);
    showNumber(ui.yx, b.x);
    showNumber(ui.yy, b.y);
    showNumber(ui.yz, b.z);
}
