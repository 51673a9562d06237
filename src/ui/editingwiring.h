#pragma once

namespace tavelorn {

class CommandActions;
class CommandRunner;
class EditPage;
class EditingCommands;
class Workspace;
class WorkspaceDisplay;

/// The formatting commands and the controls of the "Edition" page: toolbar, editors, size
/// trackers, margin and title.
void wireEditing(const CommandActions& actions, EditingCommands& editing, Workspace& workspace,
                 EditPage& edit, WorkspaceDisplay& display, const CommandRunner& runner);

} // namespace tavelorn
