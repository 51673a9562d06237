/*
 * Copies the stored Workspace state into the window's controls: the title list, option checks,
 * margin and font settings, font-size trackers, recipients, printers, configuration pages and each
 * tab widget's stored page. Most writers block the signals of the control they fill, so loading
 * values does not fire that control's change handlers. showWorkspace runs these writers in one
 * pass with showing_ set for its duration.
 */
#include "workspacedisplay.h"

#include "actions.h"
#include "app/workspace.h"
#include "configurationpage.h"
#include "editpage.h"
#include "formattoolbar.h"
#include "pagecontrol.h"
#include "previewpage.h"

#include <QComboBox>
#include <QListWidget>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>

namespace tavelorn {

// PageControl tabs are switched through showByCommand, and other QTabWidgets are set directly, so
// stored pages also apply to plain tab widgets.
void showPageByCommand(QTabWidget& pages, int index) {
    if (auto* pageControl = qobject_cast<PageControl*>(&pages))
        pageControl->showByCommand(index);
    else
        pages.setCurrentIndex(index);
}

void WorkspaceDisplay::showWorkspace() {
    showing_ = true;
    const Workspace& workspace = workspace_;
    showTitle();
    showOptions();
    FormatToolbar* toolbar = edit_.ToolBar1;
    toolbar->MARGE->setValue(static_cast<int>(workspace.margin));
    toolbar->setFontNames(workspace.fontNames.items);
    toolbar->Polices->setEditText(workspace.fontNames.text);
    toolbar->Combo_FontSize->setEditText(workspace.bodyFontSizeText);
    showTrackers();
    showRecipients();
    showPrinters();
    showConfigurationPages();
    showing_ = false;
}

void WorkspaceDisplay::showConfigurationPages() {
    configurationPage_.showWorkspace();
}

void WorkspaceDisplay::showTrackers() {
    const QSignalBlocker headBlocker(edit_.JvTracker1);
    const QSignalBlocker bodyBlocker(edit_.JvTracker2);
    edit_.JvTracker1->setValue(workspace_.headFontSize.value);
    edit_.JvTracker2->setValue(workspace_.bodyFontSize.value);
}

// Restores every tab widget under root whose objectName has a stored index; unnamed or unknown tab
// widgets keep their current page.
void showStoredPages(const QWidget& root, const Workspace& workspace) {
    for (QTabWidget* pages : root.findChildren<QTabWidget*>()) {
        if (const int* index = workspace.pages.find(pages->objectName()))
            showPageByCommand(*pages, *index);
    }
}

void WorkspaceDisplay::showStoredPages() {
    tavelorn::showStoredPages(window_, workspace_);
}

void WorkspaceDisplay::showTitle() {
    QComboBox* title = edit_.Combo_TITRE;
    const QSignalBlocker blocker(title);
    title->clear();
    title->addItems(workspace_.titleEntries.lines);
    title->setEditText(workspace_.title);
}

void WorkspaceDisplay::showOptions() {
    // Only switches whose name has a registered action are shown; a stored name with no action is
    // skipped.
    for (const auto& [name, option] : workspace_.switches) {
        if (QAction* action = actions_.find(name)) {
            const QSignalBlocker blocker(action);
            action->setChecked(option.checked);
        }
    }
}

void WorkspaceDisplay::showPrinters() {
    QListWidget* list = preview_.ListBox_PRINTERS;
    const QSignalBlocker blocker(list);
    list->clear();
    list->addItems(workspace_.printers.names);
    list->setCurrentRow(workspace_.printers.selected);
}

void WorkspaceDisplay::showRecipients() {
    QListWidget* list = preview_.ListBox_EMAIL;
    const QSignalBlocker blocker(list);
    list->clear();
    list->addItems(workspace_.recipients.lines);
    list->setCurrentRow(workspace_.selectedRecipient);
}

} // namespace tavelorn
