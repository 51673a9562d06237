#pragma once

#include "app/catalogue.h"

class QMainWindow;

namespace tavelorn {

class CommandActions;
class CommandRunner;
class ConfigurationPage;
class Configuration;
class EditPage;
class PreviewPage;
class Workspace;

/// The "Afficher" options: which parts of the window show, at start and on each click.
class ViewOptions {
public:
    /// Connects the options' menu entries.
    ViewOptions(QMainWindow& window, Workspace& workspace, const Configuration& configuration,
                const CommandActions& actions, EditPage& edit, const PreviewPage& preview,
                ConfigurationPage& configurationPage, const CommandRunner& runner);

    /// All of them, in the order the start applies them; the window opens on first pages.
    void applyAll();
    void apply(ViewOption option);

private:
    /// The header panel at the height last saved, or collapsed to `collapsedHeight`.
    void showHeader(bool shown, int collapsedHeight);

    QMainWindow& window_;
    Workspace& workspace_;
    const Configuration& configuration_;
    EditPage& edit_;
    const PreviewPage& preview_;
    ConfigurationPage& configurationPage_;
};

} // namespace tavelorn
