// Keys: the main window's keys beyond its menus' own - the menus' keys in the program's other
// windows and in the panels' fields, which would otherwise take the undo keys for their own
// typing, and the keys of the tool buttons.
#pragma once

#include <QList>
#include <QObject>
#include <array>

class QAction;
class QMenuBar;
class QToolButton;
class QWidget;

// The items with keys in the menus of menu; added to another window, they work from it too.
QList<QAction*> keyedItems(const QMenuBar& menu);

// Watching a field, leaves the keys of undo and redo to the field only while it has typing of its
// own to undo or redo; otherwise they reach those two items.
class FieldUndoKeys : public QObject {
public:
    FieldUndoKeys(const QAction& undo, const QAction& redo, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const QAction& undo;
    const QAction& redo;
};

// Ctrl+1 to Ctrl+4 in window press tools[0] to tools[3], while the button is enabled; the
// buttons' window becomes the active one, so that what is typed next reaches the panel shown.
void addToolKeys(QWidget& window, const std::array<QToolButton*, 4>& tools);
