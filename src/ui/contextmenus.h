#pragma once

class QMenu;
class QPoint;
class QWidget;

namespace tavelorn {

/// Gives `widget` a context menu that opens with the right mouse button, and that the
/// window's key lookup finds.
void setContextMenu(QWidget* widget, QMenu* menu);

/// The context menu given to `widget`, or null.
QMenu* contextMenuOf(const QWidget* widget);

} // namespace tavelorn
