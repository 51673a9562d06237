#pragma once

namespace tavelorn {

class CommandActions;
class CommandRunner;
class CopyCommands;
class WorkspaceDisplay;

/// Copying the document for the records program, and the automatic copy mode.
void wireCopy(const CommandActions& actions, CopyCommands& copy, WorkspaceDisplay& display,
              const CommandRunner& runner);

} // namespace tavelorn
