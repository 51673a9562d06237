/*
 * Gives each page tab an icon chosen by the page's object name. The icon comes from the desktop
 * theme when the theme has one, and from the style's built-in set otherwise.
 */
#include "pagecontrol.h"

#include "platform/view.h"

#include <QIcon>
#include <QStyle>

namespace tavelorn {

namespace {

struct PageIcon {
    const char* page;      ///< the page's object name
    const char* themeIcon; ///< the desktop theme's icon
    QStyle::StandardPixmap builtIn;
};

const PageIcon pageIcons[] = {
    {View::previewPage, "document-print-preview", QStyle::SP_FileDialogContentsView},
    {View::editPage, "document-edit", QStyle::SP_FileDialogDetailedView},
    {View::configurationPage, "preferences-system", QStyle::SP_ComputerIcon},
    {View::changesPage, "edit-find-replace", QStyle::SP_FileDialogInfoView},
};

} // namespace

// Runs for each inserted tab, so the page must be named before addTab; a page whose name matches
// no entry keeps no icon.
void PageControl::tabInserted(int index) {
    QTabWidget::tabInserted(index);
    const QString page = widget(index)->objectName();
    for (const PageIcon& icon : pageIcons) {
        if (page == QLatin1String(icon.page))
            setTabIcon(index, QIcon::fromTheme(QLatin1String(icon.themeIcon),
                                               style()->standardIcon(icon.builtIn)));
    }
}

} // namespace tavelorn
