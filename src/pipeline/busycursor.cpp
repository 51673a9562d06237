/*
 * Shows the wait cursor from construction until destruction, but only when a GUI application
 * exists.
 */
#include "busycursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace tavelorn {

BusyCursor::BusyCursor()
    : shown_(qGuiApp != nullptr) {
    if (shown_)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

BusyCursor::~BusyCursor() {
    if (shown_)
        QGuiApplication::restoreOverrideCursor();
}

} // namespace tavelorn
