#pragma once

class QLabel;

namespace tavelorn {

class ChangeCommands;
class ChangesPage;
class CommandActions;
class CommandRunner;
class Composer;
class PageControl;
class Workspace;
class WorkspaceDisplay;

/// The "Écarts" page and the status bar's count of changes: both follow every composition;
/// "Écarts" shows the page, whose commands take a rule out or compose the result again.
void wireChanges(const CommandActions& actions, Composer& composer, ChangeCommands& commands,
                 ChangesPage& page, PageControl& pages, QLabel& countPanel,
                 const Workspace& workspace, WorkspaceDisplay& display,
                 const CommandRunner& runner);

} // namespace tavelorn
