#pragma once

class QTabWidget;
class QWidget;

namespace tavelorn {

class CommandActions;
class ConfigurationPage;
class EditPage;
class PreviewPage;
class Workspace;

/// Shows the Workspace in the window's controls, without that counting as the user's edits.
class WorkspaceDisplay {
public:
    WorkspaceDisplay(const QWidget& window, const Workspace& workspace,
                     const CommandActions& actions, EditPage& edit, PreviewPage& preview,
                     ConfigurationPage& configurationPage)
        : window_(window)
        , workspace_(workspace)
        , actions_(actions)
        , edit_(edit)
        , preview_(preview)
        , configurationPage_(configurationPage) {}

    /// Everything the configuration holds: title, options, toolbar, trackers, lists, pages.
    void showWorkspace();
    void showTrackers();
    /// The pages the configuration remembers, shown without composing.
    void showStoredPages();
    void showTitle();
    void showOptions();
    void showPrinters();
    void showRecipients();
    /// The configuration pages' lists, boxes and styles, after a command changed them.
    void showConfigurationPages();

    /// True while the controls are being filled: their change signals are not the user's.
    bool isShowing() const { return showing_; }

private:
    const QWidget& window_;
    const Workspace& workspace_;
    const CommandActions& actions_;
    EditPage& edit_;
    PreviewPage& preview_;
    ConfigurationPage& configurationPage_;
    bool showing_ = false;
};

/// Shows a page without it counting as the user's choice.
void showPageByCommand(QTabWidget& pages, int index);
/// Shows, in the page controls inside `root`, the pages the Workspace holds for them.
void showStoredPages(const QWidget& root, const Workspace& workspace);

} // namespace tavelorn
