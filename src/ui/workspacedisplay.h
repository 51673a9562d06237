#pragma once

#include "windowparts.h"

class QTabWidget;

namespace tavelorn {

/// Shows the Workspace in the window's controls, without that counting as the user's edits.
class WorkspaceDisplay {
public:
    explicit WorkspaceDisplay(const WindowParts& parts)
        : parts_(parts) {}

    /// Everything the configuration holds: title, options, toolbar, trackers, lists, pages.
    void showWorkspace();
    void showTrackers();
    /// The pages the configuration remembers, shown without composing.
    void showStoredPages();
    void showTitle();
    void showOptions();
    void showPrinters();
    void showRecipients();

    /// True while the controls are being filled: their change signals are not the user's.
    bool isShowing() const { return showing_; }

private:
    const WindowParts& parts_;
    bool showing_ = false;
};

/// Shows a page without it counting as the user's choice.
void showPageByCommand(QTabWidget& pages, int index);

} // namespace tavelorn
