#pragma once

#include <QKeySequence>
#include <QList>

class QAction;
class QKeyEvent;
class QMenuBar;
class QWidget;

namespace tavelorn {

/// Finds the command a key runs: first in the context menu of the focused control and of its
/// parents, then in the main menu in menu order, then among the commands' own keys.
class KeyLookup {
public:
    KeyLookup(const QMenuBar& mainMenu, QList<QAction*> ownKeys)
        : mainMenu_(mainMenu)
        , ownKeys_(std::move(ownKeys)) {}

    QAction* find(const QKeySequence& key, const QWidget* focus) const;

    /// The key of a key press as the commands name it.
    static QKeySequence keyOf(const QKeyEvent& event);

private:
    const QMenuBar& mainMenu_;
    QList<QAction*> ownKeys_;
};

} // namespace tavelorn
