#include "actions.h"

#include <stdexcept>

namespace tavelorn {

QAction* CommandActions::add(const QString& key, const QString& caption,
                             const QList<QKeySequence>& keys, const QString& hint) {
    auto* action = new QAction(caption, this);
    action->setObjectName(key);
    // Keys are looked up by the window in its own order, never by Qt's shortcut map: the
    // action only shows its key.
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WidgetShortcut);
    action->setShortcutVisibleInContextMenu(true);
    if (!hint.isEmpty()) {
        action->setToolTip(tooltipOf(hint));
        action->setStatusTip(hint.section(QLatin1Char('|'), -1));
    }
    actions_[key] = action;
    return action;
}

QAction* CommandActions::operator[](const QString& key) const {
    if (QAction* action = find(key))
        return action;
    throw std::out_of_range("no action " + key.toStdString());
}

QAction* CommandActions::find(const QString& key) const {
    const auto found = actions_.find(key);
    return found == actions_.end() ? nullptr : found->second;
}

QString tooltipOf(const QString& hint) {
    return hint.section(QLatin1Char('|'), 0, 0);
}

} // namespace tavelorn
