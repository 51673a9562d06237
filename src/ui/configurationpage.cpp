#include "configurationpage.h"

namespace tavelorn {

ConfigurationPage::ConfigurationPage(Workspace& workspace, const Configuration& configuration,
                                     Dialogs& dialogs, QMenu*, QMenu*, QWidget* parent)
    : QWidget(parent)
    , workspace_(workspace)
    , configuration_(configuration)
    , dialogs_(dialogs) {}

void ConfigurationPage::showWorkspace() {}

void ConfigurationPage::setRegexPagesVisible(bool) {}

} // namespace tavelorn
