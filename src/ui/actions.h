#pragma once

#include <QAction>
#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>
#include <map>

namespace tavelorn {

/// The window's commands as actions, by key: the menus, context menus, toolbar buttons and
/// keys that run a command share its action, and so its caption, checked state and enabling.
class CommandActions : public QObject {
public:
    explicit CommandActions(QObject* parent = nullptr)
        : QObject(parent) {}

    /// A new action. The first key is the one the menus show; the others are alternatives
    /// for keyboards that report the same keys differently.
    QAction* add(const QString& key, const QString& caption, const QList<QKeySequence>& keys = {},
                 const QString& hint = {});
    /// The action of that key; it must exist.
    QAction* operator[](const QString& key) const;
    QAction* find(const QString& key) const;

private:
    std::map<QString, QAction*> actions_;
};

/// The part of a hint that a tooltip shows: the text before "|".
QString tooltipOf(const QString& hint);

} // namespace tavelorn
