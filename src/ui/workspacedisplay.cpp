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
#include <QMainWindow>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>

namespace tavelorn {

void showPageByCommand(QTabWidget& pages, int index) {
    if (auto* pageControl = qobject_cast<PageControl*>(&pages))
        pageControl->showByCommand(index);
    else
        pages.setCurrentIndex(index);
}

void WorkspaceDisplay::showWorkspace() {
    showing_ = true;
    const Workspace& workspace = parts_.workspace;
    showTitle();
    showOptions();
    FormatToolbar* toolbar = parts_.edit.ToolBar1;
    toolbar->MARGE->setValue(static_cast<int>(workspace.margin));
    toolbar->setFontNames(workspace.fontNames.items);
    toolbar->Polices->setEditText(workspace.fontNames.text);
    toolbar->Combo_FontSize->setEditText(workspace.bodyFontSizeText);
    showTrackers();
    showRecipients();
    showPrinters();
    parts_.configurationPage.showWorkspace();
    showing_ = false;
}

void WorkspaceDisplay::showTrackers() {
    const QSignalBlocker headBlocker(parts_.edit.JvTracker1);
    const QSignalBlocker bodyBlocker(parts_.edit.JvTracker2);
    parts_.edit.JvTracker1->setValue(parts_.workspace.headFontSize.value);
    parts_.edit.JvTracker2->setValue(parts_.workspace.bodyFontSize.value);
}

void WorkspaceDisplay::showStoredPages() {
    for (QTabWidget* pages : parts_.window.findChildren<QTabWidget*>()) {
        if (const int* index = parts_.workspace.pages.find(pages->objectName()))
            showPageByCommand(*pages, *index);
    }
}

void WorkspaceDisplay::showTitle() {
    QComboBox* title = parts_.edit.Combo_TITRE;
    const QSignalBlocker blocker(title);
    title->clear();
    title->addItems(parts_.workspace.titleEntries.lines);
    title->setEditText(parts_.workspace.title);
}

void WorkspaceDisplay::showOptions() {
    for (const auto& [name, option] : parts_.workspace.switches) {
        if (QAction* action = parts_.actions.find(name)) {
            const QSignalBlocker blocker(action);
            action->setChecked(option.checked);
        }
    }
}

void WorkspaceDisplay::showPrinters() {
    QListWidget* list = parts_.preview.ListBox_PRINTERS;
    const QSignalBlocker blocker(list);
    list->clear();
    list->addItems(parts_.workspace.printers.names);
    list->setCurrentRow(parts_.workspace.printers.selected);
}

void WorkspaceDisplay::showRecipients() {
    QListWidget* list = parts_.preview.ListBox_EMAIL;
    const QSignalBlocker blocker(list);
    list->clear();
    list->addItems(parts_.workspace.recipients.lines);
    list->setCurrentRow(parts_.workspace.selectedRecipient);
}

} // namespace tavelorn
