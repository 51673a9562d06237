/*
 * Finds the action that a key press runs. find goes from the focused widget up through its parents
 * and searches each one's context menu, submenus first in menu order. It then searches the main
 * menu bar, and last the extra actions given at construction. The first action whose shortcuts
 * contain the key wins. keyOf turns a key event into the sequence to look up.
 */
#include "keylookup.h"

#include "contextmenus.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

namespace tavelorn {

namespace {

bool hasKey(const QAction& action, const QKeySequence& key) {
    return !action.isSeparator() && action.shortcuts().contains(key);
}

// An entry that opens a submenu is searched only through that submenu; its own shortcuts are not
// checked.
QAction* findIn(const QList<QAction*>& entries, const QKeySequence& key) {
    for (QAction* entry : entries) {
        if (QMenu* submenu = entry->menu()) {
            if (QAction* found = findIn(submenu->actions(), key))
                return found;
        } else if (hasKey(*entry, key)) {
            return entry;
        }
    }
    return nullptr;
}

} // namespace

QAction* KeyLookup::find(const QKeySequence& key, const QWidget* focus) const {
    for (const QWidget* widget = focus; widget; widget = widget->parentWidget()) {
        if (const QMenu* menu = contextMenuOf(widget)) {
            if (QAction* found = findIn(menu->actions(), key))
                return found;
        }
    }
    if (QAction* found = findIn(mainMenu_.actions(), key))
        return found;
    for (QAction* action : ownKeys_) {
        if (hasKey(*action, key))
            return action;
    }
    return nullptr;
}

// The keypad modifier is dropped except for "/", so Ctrl with the keypad's "5" matches a Ctrl+5
// shortcut, while the keypad's "/" keeps KeypadModifier.
QKeySequence KeyLookup::keyOf(const QKeyEvent& event) {
    Qt::KeyboardModifiers modifiers = event.modifiers();
    // Only the keypad's "/" has a command of its own.
    if (event.key() != Qt::Key_Slash)
        modifiers &= ~Qt::KeypadModifier;
    return QKeySequence(QKeyCombination(modifiers, Qt::Key(event.key())));
}

} // namespace tavelorn
