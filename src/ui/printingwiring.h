#pragma once

namespace tavelorn {

class CommandActions;
class CommandRunner;
class DesignatedPrinters;
class PreviewPage;
class PrintCommands;
class Workspace;
class WorkspaceDisplay;

/// Printing, on the current or a designated printer, and the printer list.
void wirePrinting(const CommandActions& actions, PrintCommands& printing,
                  DesignatedPrinters& designated, Workspace& workspace, PreviewPage& preview,
                  WorkspaceDisplay& display, const CommandRunner& runner);

} // namespace tavelorn
