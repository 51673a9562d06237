#pragma once

#include "windowparts.h"

#include <QString>

namespace tavelorn {

class ViewOptions;
class WorkspaceDisplay;

/// The window's start, once it is first shown, and its close; and the layout both keep.
class WindowLifecycle {
public:
    WindowLifecycle(const WindowParts& parts, WorkspaceDisplay& display, ViewOptions& viewOptions,
                    QString argument);

    /// View options, printers, the clipboard read and the command line, in that order.
    void start();
    /// Saves the configuration; false when that failed and the user chose to stay.
    bool close();

    /// Places the window where the configuration says.
    void restoreGeometry();
    /// Takes the layout the user changed (geometry, header height, pages) into the Workspace.
    void takeLayout();

private:
    const WindowParts& parts_;
    WorkspaceDisplay& display_;
    ViewOptions& viewOptions_;
    QString argument_;
};

} // namespace tavelorn
