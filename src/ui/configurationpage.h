#pragma once

#include <QWidget>

class QMenu;

namespace tavelorn {

class Configuration;
class Dialogs;
class Workspace;

/// The "Configuration" page: the field list, the styles, the content rules and the
/// regular-expression rules, each edited in place in the Workspace.
class ConfigurationPage : public QWidget {
    Q_OBJECT
public:
    /// `memoMenu` is the context menu of the line lists, `valueListMenu` that of the pair
    /// lists, the field list and the tagged-text pages.
    ConfigurationPage(Workspace& workspace, const Configuration& configuration, Dialogs& dialogs,
                      QMenu* memoMenu, QMenu* valueListMenu, QWidget* parent = nullptr);

    /// Shows the Workspace again, after the configuration was loaded or the command line read.
    void showWorkspace();
    /// Shows or hides the regular-expression rule pages.
    void setRegexPagesVisible(bool visible);

private:
    Workspace& workspace_;
    const Configuration& configuration_;
    Dialogs& dialogs_;
};

} // namespace tavelorn
