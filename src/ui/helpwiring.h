/*
 * Declares wireHelp, which connects the "?" menu's actions to HelpCommands.
 */
#pragma once

namespace tavelorn {

class CommandActions;
class CommandRunner;
class HelpCommands;
class WorkspaceDisplay;

/// The "?" menu.
void wireHelp(const CommandActions& actions, HelpCommands& help, WorkspaceDisplay& display,
              const CommandRunner& runner);

} // namespace tavelorn
