/*
 * Connects the changes page to the rest of the window. The showChanges action brings the page
 * forward and focuses its rule list. Each renewal of the composer's changes refreshes the page and
 * the status-bar count. The page's remove and recompose signals each run their command through the
 * runner. A command that returns false stops there; on success the title is shown again and the
 * page is brought back.
 */
#include "changeswiring.h"

#include "actions.h"
#include "app/changereport.h"
#include "app/composer.h"
#include "app/workspace.h"
#include "changecommands.h"
#include "changespage.h"
#include "commandrunner.h"
#include "pagecontrol.h"
#include "workspacedisplay.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace tavelorn {

void wireChanges(const CommandActions& actions, Composer& composer, ChangeCommands& commands,
                 ChangesPage& page, PageControl& pages, QLabel& countPanel,
                 const Workspace& workspace, WorkspaceDisplay& display,
                 const CommandRunner& runner) {
    // Shared by the action and by both commands after they succeed, so the page always comes back
    // with its rule list focused.
    const auto showPage = [&pages, &page] {
        pages.showByCommand(pages.indexOf(&page));
        page.ListBox_REGLES->setFocus();
    };
    runner.onCommand(actions, "showChanges", showPage);
    countPanel.setToolTip(QStringLiteral("Voir les écarts (F8)"));
    composer.setChangesRenewed([&page, &countPanel, &workspace] {
        page.refresh();
        // While nothing has been received, the count panel is emptied instead of showing a count.
        countPanel.setText(
            workspace.received.isEmpty() ? QString() : changeCounts(workspace.changes.changes()));
    });
    // The composition shows the preview; the page stays, to go on with its rules.
    QObject::connect(&page, &ChangesPage::removeRequested, &page, [&, showPage] {
        const std::optional<BodyChange> rule = page.selectedRule();
        if (!rule)
            return;
        // The rule is captured by value, so the command works on the change selected at the moment
        // of the click.
        runner.run([&, showPage, rule = *rule] {
            if (!commands.removeRule(rule))
                return;
            display.showTitle();
            showPage();
        });
    });
    QObject::connect(&page, &ChangesPage::recomposeRequested, &page, [&, showPage] {
        runner.run([&, showPage] {
            if (!commands.recomposeFromReceived())
                return;
            display.showTitle();
            showPage();
        });
    });
}

} // namespace tavelorn
