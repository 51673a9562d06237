#include "viewoptions.h"

#include "actions.h"
#include "app/configuration.h"
#include "app/workspace.h"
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

ViewOptions::ViewOptions(const WindowParts& parts)
    : parts_(parts) {
    for (const char* name : viewOptions) {
        QObject::connect(parts_.actions[QLatin1String(name)], &QAction::triggered, &parts_.window,
                         [this, option = QLatin1String(name)](bool checked) {
                             parts_.workspace.switches[option].checked = checked;
                             parts_.run([this, option] { apply(option); });
                         });
    }
}

void ViewOptions::applyAll() {
    EditPage& edit = parts_.edit;
    edit.showMargin(static_cast<int>(parts_.workspace.margin));
    edit.JvTracker1->setFixedWidth(41);
    edit.JvTracker2->setFixedWidth(41);
    for (QTabWidget* pages : parts_.window.findChildren<QTabWidget*>())
        showPageByCommand(*pages, 0);
    for (const char* option :
         {"chk_AffStayOnTop", "chk_AffOutils", "chk_AffCommandes", "chk_AffFormat"})
        apply(QLatin1String(option));
    showHeader(parts_.workspace.switches[QStringLiteral("chk_AffHead")].checked, 0);
    for (const char* option : {"chk_AffPDF", "chk_AffAPI", "chk_AffEmail", "chk_AffBtnSave",
                               "chk_AffListeImprimantes", "chk_AffRegEx", "chk_AffStatus"})
        apply(QLatin1String(option));
}

void ViewOptions::apply(const QString& name) {
    const bool on = parts_.workspace.switches[name].checked;
    QMainWindow& window = parts_.window;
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
        parts_.configurationPage.setRegexPagesVisible(on);
    } else {
        const PreviewPage& preview = parts_.preview;
        const std::pair<const char*, QWidget*> targets[] = {
            {"chk_AffOutils", parts_.edit.ToolBar1},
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
    EditPage& edit = parts_.edit;
    // The height shown is the one the last configuration save stored.
    const int height =
        shown ? parts_.configuration.store().ReadInteger(
                    QStringLiteral("RTF"), QStringLiteral("HEAD_HEIGHT"), edit.headHeight())
              : collapsedHeight;
    edit.setHeadHeight(height);
}

} // namespace tavelorn
