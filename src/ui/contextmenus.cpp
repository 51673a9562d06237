/*
 * Stores a guarded pointer to the menu as a property of its widget, and pops the menu up where the
 * right button is pressed; contextMenuOf reads that property back.
 */
#include "contextmenus.h"

#include <QAbstractScrollArea>
#include <QMenu>
#include <QPointer>
#include <QWidget>

namespace tavelorn {

namespace {
constexpr const char* menuProperty = "tavelornContextMenu";
}

void setContextMenu(QWidget* widget, QMenu* menu) {
    widget->setContextMenuPolicy(Qt::CustomContextMenu);
    // QPointer turns null once the menu is deleted, so contextMenuOf then returns null rather than
    // a pointer to a deleted menu.
    widget->setProperty(menuProperty, QVariant::fromValue(QPointer<QMenu>(menu)));
    // A scroll area (an editor, a list) reports the point in its viewport.
    auto* scrollArea = qobject_cast<QAbstractScrollArea*>(widget);
    QWidget* origin = scrollArea ? scrollArea->viewport() : widget;
    // The menu is the connection's context, so the connection is dropped when the menu is
    // destroyed.
    QObject::connect(widget, &QWidget::customContextMenuRequested, menu,
                     [origin, menu](const QPoint& at) { menu->popup(origin->mapToGlobal(at)); });
}

QMenu* contextMenuOf(const QWidget* widget) {
    return widget->property(menuProperty).value<QPointer<QMenu>>();
}

} // namespace tavelorn
