// Keys: the keyed items gathered, the fields' undo keys handed on, the tool buttons' keys.
#include "windows/main/Keys.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QToolButton>

namespace {

// Walks the menus depth first: an item with a submenu is replaced by the keyed items inside it, at
// any depth, and a plain item is kept only if it has at least one key, so submenu items themselves
// are never returned.
QList<QAction*> keyedItems(const QList<QAction*>& menu) {
    QList<QAction*> items;
    for (QAction* item : menu) {
        if (item->menu())
            items += keyedItems(item->menu()->actions());
        else if (!item->shortcuts().isEmpty())
            items << item;
    }
    return items;
}

bool isKeyOf(const QAction& action, const QKeyEvent& key) {
    // The pressed key is compared as a one-key sequence with each of the item's keys, so Redo's
    // two keys both count and a multi-key shortcut never matches.
    return action.shortcuts().contains(QKeySequence(key.keyCombination()));
}

} // namespace

QList<QAction*> keyedItems(const QMenuBar& menu) {
    return keyedItems(menu.actions());
}

// Only references to the two items are kept, so they must outlive the filter.
FieldUndoKeys::FieldUndoKeys(const QAction& undo, const QAction& redo, QObject* parent)
    : QObject(parent), undo(undo), redo(redo) {}

// Refusing the override lets the key go on to the items' shortcuts.
bool FieldUndoKeys::eventFilter(QObject* watched, QEvent* event) {
    auto* field = qobject_cast<QLineEdit*>(watched);
    if (field && event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Whether the key is the field's own undo or redo follows the platform's table, while
        // isKeyOf follows the keys set on the items.
        const bool fieldUndoes = key->matches(QKeySequence::Undo) && field->isUndoAvailable();
        const bool fieldRedoes = key->matches(QKeySequence::Redo) && field->isRedoAvailable();
        // Example: Ctrl+Z in a field with nothing typed leaves fieldUndoes false, so the override
        // is ignored and Edit > Undo runs on the lesson instead of the field.
        if ((isKeyOf(undo, *key) || isKeyOf(redo, *key)) && !fieldUndoes && !fieldRedoes) {
            event->ignore();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void addToolKeys(QWidget& window, const std::array<QToolButton*, 4>& tools) {
    for (int n = 1; n <= 4; ++n) {
        // Qt's digit keys are consecutive, so Key_0 + 1 is Key_1; each shortcut is a child of
        // window and works only while that window is active.
        auto* key = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_0 + n)), &window);
        QObject::connect(key, &QShortcut::activated, &window, [tool = tools[n - 1]] {
            if (!tool->isEnabled())
                return;
            // The buttons' own window, even when the key was pressed in another window that has
            // these keys.
            tool->window()->activateWindow();
            tool->click();
        });
    }
}
