#include "contextmenus.h"

#include <QMenu>
#include <QPointer>
#include <QWidget>

namespace tavelorn {

namespace {
constexpr const char* menuProperty = "tavelornContextMenu";
}

void setContextMenu(QWidget* widget, QMenu* menu) {
    widget->setContextMenuPolicy(Qt::CustomContextMenu);
    widget->setProperty(menuProperty, QVariant::fromValue(QPointer<QMenu>(menu)));
    QObject::connect(widget, &QWidget::customContextMenuRequested, menu,
                     [widget, menu](const QPoint& at) { menu->popup(widget->mapToGlobal(at)); });
}

QMenu* contextMenuOf(const QWidget* widget) {
    return widget->property(menuProperty).value<QPointer<QMenu>>();
}

} // namespace tavelorn
