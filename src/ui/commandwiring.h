#pragma once

class QStatusBar;
class QWidget;

namespace tavelorn {

class Clock;
class CommandActions;
class CommandRunner;
class Composer;
class Configuration;
class PageControl;
class Printers;
class WindowLifecycle;
class Workspace;
class WorkspaceDisplay;

/// "Mise en forme" and the pages: composing shows the new title; choosing the preview by hand
/// composes too, "Edition" only shows its page.
void wireComposition(const CommandActions& actions, Composer& composer, PageControl& pages,
                     const QWidget* previewPage, QWidget* editPage, QStatusBar& statusBar,
                     WorkspaceDisplay& display, const CommandRunner& runner);

/// Restoring and saving the configuration.
void wireConfiguration(const CommandActions& actions, Configuration& configuration,
                       Printers& printers, WindowLifecycle& lifecycle, WorkspaceDisplay& display,
                       const CommandRunner& runner);

/// The clipboard and undo commands of the focused text control, and the menus holding them.
void wireTextCommands(const CommandActions& actions, const CommandRunner& runner);

/// The options of the "Outils" menu that the composition reads.
void wireProcessingOptions(const CommandActions& actions, Workspace& workspace);

/// "Ordonner" on the list that has the focus.
void wireListSorting(const CommandActions& actions, Workspace& workspace, const Clock& clock,
                     WorkspaceDisplay& display, const CommandRunner& runner);

} // namespace tavelorn
