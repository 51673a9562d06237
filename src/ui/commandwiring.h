#pragma once

#include "windowparts.h"

#include <QTimer>

namespace tavelorn {

class WindowLifecycle;
class WorkspaceDisplay;

/// Connects the window's commands, options and controls to the objects that do the work.
class CommandWiring {
public:
    CommandWiring(const WindowParts& parts, WorkspaceDisplay& display, WindowLifecycle& lifecycle);

private:
    void onCommand(const char* key, std::function<void()> command);
    void onCommand(const QString& key, std::function<void()> command);
    void connectCommands();
    void connectPrinting();
    void connectCapture();
    void connectHelp();
    /// A capture command, after which the window shows the rule lists and the title again.
    void onCaptured(const char* key, std::function<void()> command);
    void connectTextCommands();
    void connectProcessingOptions();
    void connectEditing();
    /// A formatting command, after which the toolbar shows the selection's new look.
    void onFormatting(const char* key, std::function<void()> command);
    void connectEditingControls();
    void connectWorkspaceControls();
    void compose();
    void refreshToolbar();
    void updateOutputButtons();

    const WindowParts& parts_;
    WorkspaceDisplay& display_;
    WindowLifecycle& lifecycle_;
    QTimer toolbarRefresh_;
};

} // namespace tavelorn
