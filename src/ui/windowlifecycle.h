#pragma once

class QMainWindow;

namespace tavelorn {

class Configuration;
class Dialogs;
class EditPage;
class Workspace;

/// The window's close, and the layout it keeps from one run to the next.
class WindowLifecycle {
public:
    WindowLifecycle(QMainWindow& window, Workspace& workspace, Configuration& configuration,
                    const EditPage& edit, Dialogs& dialogs)
        : window_(window)
        , workspace_(workspace)
        , configuration_(configuration)
        , edit_(edit)
        , dialogs_(dialogs) {}

    /// Saves the configuration; false when that failed and the user chose to stay.
    bool close();

    /// Places the window where the configuration says.
    void restoreGeometry();
    /// Takes the layout the user changed (geometry, header height, pages) into the Workspace.
    void takeLayout();

private:
    QMainWindow& window_;
    Workspace& workspace_;
    Configuration& configuration_;
    const EditPage& edit_;
    Dialogs& dialogs_;
};

} // namespace tavelorn
