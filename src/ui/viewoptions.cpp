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

namespace {

const char* const viewOptions[] = {
    "chk_AffStayOnTop",        "chk_AffHead", "chk_AffOutils", "chk_AffStatus", "chk_AffCommandes",
    "chk_AffFormat",           "chk_AffPDF",  "chk_AffAPI",    "chk_AffEmail",  "chk_AffBtnSave",
    "chk_AffListeImprimantes", "chk_AffRegEx"};

} // namespace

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
    for (const char* name : viewOptions) {
        QObject::connect(actions[QLatin1String(name)], &QAction::triggered, &window_,
                         [this, &runner, option = QLatin1String(name)](bool checked) {
                             workspace_.switches[option].checked = checked;
                             runner.run([this, option] { apply(option); });
                         });
    }
}

void ViewOptions::applyAll() {
    EditPage& edit = edit_;
    edit.showMargin(static_cast<int>(workspace_.margin));
    edit.JvTracker1->setFixedWidth(41);
    edit.JvTracker2->setFixedWidth(41);
    for (QTabWidget* pages : window_.findChildren<QTabWidget*>())
        showPageByCommand(*pages, 0);
    for (const char* option :
         {"chk_AffStayOnTop", "chk_AffOutils", "chk_AffCommandes", "chk_AffFormat"})
        apply(QLatin1String(option));
    showHeader(workspace_.switches[QStringLiteral("chk_AffHead")].checked, 0);
    for (const char* option : {"chk_AffPDF", "chk_AffAPI", "chk_AffEmail", "chk_AffBtnSave",
                               "chk_AffListeImprimantes", "chk_AffRegEx", "chk_AffStatus"})
        apply(QLatin1String(option));
}

void ViewOptions::apply(const QString& name) {
    const bool on = workspace_.switches[name].checked;
    QMainWindow& window = window_;
    if (name == QLatin1String("chk_AffStayOnTop")) {
        if (window.windowFlags().testFlag(Qt::WindowStaysOnTopHint) != on) {
            const bool visible = window.isVisible();
            window.setWindowFlag(Qt::WindowStaysOnTopHint, on);
            if (visible)
                window.show();
        }
    } else if (name == QLatin1String("chk_AffHead")) {
        showHeader(on, 1);
    } else if (name == QLatin1String("chk_AffRegEx")) {
        configurationPage_.setRegexPagesVisible(on);
    } else {
        const PreviewPage& preview = preview_;
        const std::pair<const char*, QWidget*> targets[] = {
            {"chk_AffOutils", edit_.ToolBar1},
            {"chk_AffStatus", window.statusBar()},
            {"chk_AffCommandes", preview.panel_btn},
            {"chk_AffFormat", preview.Panel_Format},
            {"chk_AffPDF", preview.btn_PDF},
            {"chk_AffAPI", preview.btn_APICRYPT},
            {"chk_AffEmail", preview.btn_EMAIL},
            {"chk_AffBtnSave", preview.btn_SAVE},
            {"chk_AffListeImprimantes", preview.ListBox_PRINTERS}};
        for (const auto& [option, widget] : targets) {
            if (name == QLatin1String(option))
                widget->setVisible(on);
        }
    }
}

void ViewOptions::showHeader(bool shown, int collapsedHeight) {
    EditPage& edit = edit_;
    // The height shown is the one the last configuration save stored.
    const int height =
        shown ? configuration_.store().ReadInteger(QStringLiteral("RTF"),
                                                   QStringLiteral("HEAD_HEIGHT"), edit.headHeight())
              : collapsedHeight;
    edit.setHeadHeight(height);
}

} // namespace tavelorn
