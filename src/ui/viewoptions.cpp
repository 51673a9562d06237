/*
 * Applies the view options stored in the workspace to the window: stay-on-top, the toolbar and
 * status bar, the preview's panels and buttons, the printer list, the regex pages and the header
 * height. Triggering an option's action stores its checked state in the workspace, then applies
 * that option through the runner. applyAll sets every listed option, the pages and the margin from
 * the stored state.
 */
#include "viewoptions.h"

#include "actions.h"
#include "app/configuration.h"
#include "app/workspace.h"
#include "commandrunner.h"
#include "configurationpage.h"
#include "editpage.h"
#include "formattoolbar.h"
#include "previewpage.h"
#include "workspacedisplay.h"

#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QSlider>
#include <QStatusBar>
#include <QTabWidget>

namespace tavelorn {

ViewOptions::ViewOptions(QMainWindow& window, Workspace& workspace,
                         const Configuration& configuration, const CommandActions& actions,
                         EditPage& edit, const PreviewPage& preview,
                         ConfigurationPage& configurationPage, const CommandRunner& runner)
    : window_(window)
    , workspace_(workspace)
    , configuration_(configuration)
    , edit_(edit)
    , preview_(preview)
    , configurationPage_(configurationPage) {
    // One connection per entry of viewOptions(); the action is found by the entry's name and the
    // option id is captured by value.
    for (const ViewOptionEntry& entry : viewOptions()) {
        QObject::connect(actions[QLatin1String(entry.name)], &QAction::triggered, &window_,
                         [this, &runner, option = entry.id](bool checked) {
                             // Stored first, because apply reads the state from the workspace, not
                             // from the action.
                             workspace_.option(option).checked = checked;
                             runner.run([this, option] { apply(option); });
                         });
    }
}

void ViewOptions::applyAll() {
    EditPage& edit = edit_;
    edit.showMargin(static_cast<int>(workspace_.margin));
    edit.JvTracker1->setFixedWidth(41);
    edit.JvTracker2->setFixedWidth(41);
    // Each tab widget that exists now shows its first page.
    for (QTabWidget* pages : window_.findChildren<QTabWidget*>())
        showPageByCommand(*pages, 0);
    // Those of a page not built yet open on their first page once it is.
    for (auto& [name, index] : workspace_.pages) {
        // Resetting the stored index to 0 is done only for names with no tab widget yet.
        if (!window_.findChild<QTabWidget*>(name))
            index = 0;
    }
    for (const ViewOption option : {ViewOption::StayOnTop, ViewOption::Toolbar,
                                    ViewOption::CommandButtons, ViewOption::FormatButtons})
        apply(option);
    // Called directly with a collapsed height of 0, whereas toggling the option through apply
    // collapses the header to 1.
    showHeader(workspace_.isChecked(ViewOption::Header), 0);
    for (const ViewOption option :
         {ViewOption::PdfButton, ViewOption::ApicryptButton, ViewOption::EmailButton,
          ViewOption::SaveButton, ViewOption::PrinterList, ViewOption::RegexPages,
          ViewOption::StatusBar})
        apply(option);
}

void ViewOptions::apply(ViewOption option) {
    const bool on = workspace_.isChecked(option);
    QMainWindow& window = window_;
    const PreviewPage& preview = preview_;
    switch (option) {
    case ViewOption::StayOnTop:
        // Acts only when the flag changes: changing window flags hides a visible top-level window,
        // so it is shown again, and an unchanged flag is left alone to avoid that hide and show.
        if (window.windowFlags().testFlag(Qt::WindowStaysOnTopHint) != on) {
            const bool visible = window.isVisible();
            window.setWindowFlag(Qt::WindowStaysOnTopHint, on);
            if (visible)
                window.show();
        }
        return;
    case ViewOption::Header:
        // A header switched off through its action keeps a height of 1.
        return showHeader(on, 1);
    case ViewOption::RegexPages:
        return configurationPage_.setRegexPagesVisible(on);
    case ViewOption::Toolbar:
        return edit_.ToolBar1->setVisible(on);
    case ViewOption::StatusBar:
        return window.statusBar()->setVisible(on);
    case ViewOption::CommandButtons:
        return preview.panel_btn->setVisible(on);
    case ViewOption::FormatButtons:
        return preview.Panel_Format->setVisible(on);
    case ViewOption::PdfButton:
        return preview.btn_PDF->setVisible(on);
    case ViewOption::ApicryptButton:
        return preview.btn_APICRYPT->setVisible(on);
    case ViewOption::EmailButton:
        return preview.btn_EMAIL->setVisible(on);
    case ViewOption::SaveButton:
        return preview.btn_SAVE->setVisible(on);
    case ViewOption::PrinterList:
        return preview.ListBox_PRINTERS->setVisible(on);
    }
}

void ViewOptions::showHeader(bool shown, int collapsedHeight) {
    EditPage& edit = edit_;
    // The height shown is the one the last configuration save stored.
    const int height =
        shown ? configuration_.storedHeadPanelHeight(edit.headHeight()) : collapsedHeight;
    edit.setHeadHeight(height);
}

} // namespace tavelorn
