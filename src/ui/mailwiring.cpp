/*
 * Connects the mail actions to MailCommands and redraws the recipient list after each add, change
 * or remove. It also ties the recipient QListWidget to the workspace: the current row is stored as
 * selectedRecipient, and a double-click runs the DoEmail action.
 */
#include "mailwiring.h"

#include "actions.h"
#include "app/workspace.h"
#include "commandrunner.h"
#include "output/mailcommands.h"
#include "workspacedisplay.h"

#include <QListWidget>

namespace tavelorn {

void wireMail(const CommandActions& actions, MailCommands& mail, QListWidget& recipients,
              Workspace& workspace, WorkspaceDisplay& display, const CommandRunner& runner) {
    runner.onCommand(actions, "DoEmail", [&mail] { mail.DoEmail(); });
    runner.onCommand(actions, "associateMailto", [&mail] { mail.associateMailto(); });
    runner.onCommand(actions, "addRecipient", [&mail, &display] {
        mail.addRecipient();
        display.showRecipients();
    });
    runner.onCommand(actions, "changeRecipient", [&mail, &display] {
        mail.changeRecipient();
        display.showRecipients();
    });
    runner.onCommand(actions, "removeRecipient", [&mail, &display] {
        mail.removeRecipient();
        display.showRecipients();
    });
    // currentRowChanged gives -1 when no row is current, and that value is stored as it is.
    QObject::connect(&recipients, &QListWidget::currentRowChanged, &recipients,
                     [&workspace](int row) { workspace.selectedRecipient = row; });
    // A double-click triggers the action itself, so it runs whatever the action runs from the
    // menu.
    QObject::connect(&recipients, &QListWidget::itemDoubleClicked,
                     actions[QStringLiteral("DoEmail")], &QAction::trigger);
}

} // namespace tavelorn
