/*
 * Ties menu actions to their work: composing, the edit page, loading and saving the configuration,
 * the text commands of the focused control, the processing toggles and list sorting. Most of them
 * run through the command runner, so a failure shows as a warning and the window goes on. The
 * toggles are the exception: their handlers write the checked state straight into the workspace.
 * The menus holding text commands switch those actions to match the focused control only while
 * they are open.
 */
#include "commandwiring.h"

#include "actions.h"
#include "app/composer.h"
#include "app/configuration.h"
#include "app/workspace.h"
#include "commandrunner.h"
#include "compositionnotice.h"
#include "listordering.h"
#include "pagecontrol.h"
#include "textcontrolcommands.h"
#include "windowlifecycle.h"
#include "workspacedisplay.h"

#include <QApplication>
#include <QMenu>
#include <QSet>

namespace tavelorn {

void wireComposition(const CommandActions& actions, Composer& composer, PageControl& pages,
                     const QWidget* previewPage, QWidget* editPage, QStatusBar& statusBar,
                     WorkspaceDisplay& display, const CommandRunner& runner) {
    const auto compose = [&composer, &statusBar, &display] {
        // The notice lives until the end of the lambda, so the status message covers both the
        // composition and the title update, and it is cleared even if DoCompose throws.
        const CompositionNotice notice(statusBar);
        composer.DoCompose();
        display.showTitle();
    };
    runner.onCommand(actions, "DoCompose", compose);
    runner.onCommand(actions, "showEditPage",
                     [&pages, editPage] { pages.showByCommand(pages.indexOf(editPage)); });
    // Only a hand selection of the preview page composes, and it does so through the runner, so a
    // failure there also ends in a warning.
    QObject::connect(&pages, &PageControl::pageSelectedByHand, &pages,
                     [&pages, previewPage, &runner, compose](int index) {
                         if (index == pages.indexOf(previewPage))
                             runner.run(compose);
                     });
}

void wireConfiguration(const CommandActions& actions, Configuration& configuration,
                       Printers& printers, WindowLifecycle& lifecycle, WorkspaceDisplay& display,
                       const CommandRunner& runner) {
    runner.onCommand(actions, "INI_GET", [&configuration, &printers, &display] {
        // After loading, the workspace and the stored page choices are shown again, so the
        // controls match what was read.
        configuration.INI_GET(printers);
        display.showWorkspace();
        display.showStoredPages();
    });
    runner.onCommand(actions, "ini_save", [&configuration, &lifecycle] {
        lifecycle.takeLayout();
        configuration.ini_save();
    });
}

void wireTextCommands(const CommandActions& actions, const CommandRunner& runner) {
    const std::pair<const char*, TextCommand> textCommands[] = {
        {"cut", TextCommand::Cut},
        {"copy", TextCommand::Copy},
        {"paste", TextCommand::Paste},
        {"delete", TextCommand::Delete},
        {"selectAll", TextCommand::SelectAll},
        {"undo", TextCommand::Undo}};
    for (const auto& [key, command] : textCommands)
        runner.onCommand(actions, key, [command = command] {
            // The focused widget is read when the action fires, so the command goes to whatever
            // control has the focus at that moment.
            runTextCommand(QApplication::focusWidget(), command);
        });
    // The menus holding them show which ones the focused control allows.
    QSet<QMenu*> holders;
    // A set, because several of these actions can sit in one menu, and each menu must be connected
    // only once.
    for (const auto& [key, command] : textCommands) {
        for (QObject* holder : actions[QLatin1String(key)]->associatedObjects()) {
            if (auto* menu = qobject_cast<QMenu*>(holder))
                holders.insert(menu);
        }
    }
    for (QMenu* menu : holders) {
        // textCommands is an array, so it is copied into the lambda; actions is held by reference
        // and must outlive the menus.
        QObject::connect(menu, &QMenu::aboutToShow, menu, [&actions, textCommands] {
            for (const auto& [key, command] : textCommands)
                actions[QLatin1String(key)]->setEnabled(
                    textCommandAvailable(QApplication::focusWidget(), command));
        });
        // On hide, every action is enabled again, so a state computed for the menu does not linger
        // and block the actions' shortcuts.
        QObject::connect(menu, &QMenu::aboutToHide, menu, [&actions, textCommands] {
            for (const auto& [key, command] : textCommands)
                actions[QLatin1String(key)]->setEnabled(true);
        });
    }
}

void wireProcessingOptions(const CommandActions& actions, Workspace& workspace) {
    for (const ProcessingOptionEntry& entry : processingOptions()) {
        // Only toggle entries get a handler; each writes its checked state to the workspace option
        // with the entry's id.
        if (entry.item != OptionItem::Toggle)
            continue;
        QAction* action = actions[QLatin1String(entry.name)];
        QObject::connect(action, &QAction::triggered, action,
                         [&workspace, option = entry.id](bool checked) {
                             workspace.option(option).checked = checked;
                         });
    }
}

void wireListSorting(const CommandActions& actions, Workspace& workspace, const Clock& clock,
                     WorkspaceDisplay& display, const CommandRunner& runner) {
    runner.onCommand(actions, "sortList", [&workspace, &clock, &display] {
        // The configuration pages are shown again only when sortFocusedList returns true.
        if (sortFocusedList(QApplication::focusWidget(), workspace, clock))
            display.showConfigurationPages();
    });
}

} // namespace tavelorn
