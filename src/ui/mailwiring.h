#pragma once

class QListWidget;

namespace tavelorn {

class CommandActions;
class CommandRunner;
class MailCommands;
class Workspace;
class WorkspaceDisplay;

/// Sending the document by e-mail, and the recipient list.
void wireMail(const CommandActions& actions, MailCommands& mail, QListWidget& recipients,
              Workspace& workspace, WorkspaceDisplay& display, const CommandRunner& runner);

} // namespace tavelorn
