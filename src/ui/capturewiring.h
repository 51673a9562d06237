#pragma once

namespace tavelorn {

class CommandActions;
class CommandRunner;
class RuleCapture;
class WorkspaceDisplay;

/// The commands that turn the composed document's selection into rules.
void wireCapture(const CommandActions& actions, RuleCapture& capture, WorkspaceDisplay& display,
                 const CommandRunner& runner);

} // namespace tavelorn
