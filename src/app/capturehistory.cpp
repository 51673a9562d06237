/*
 * Undoes the newest capture: drops its rule row and any title entry it added, and restores the
 * earlier title.
 */
#include "capturehistory.h"

#include "workspace.h"

namespace tavelorn {

void CaptureHistory::takeBack(Workspace& workspace) {
    // Copied before pop_back, which destroys the element that a reference to back() would point
    // at.
    const CapturedRule capture = captures_.back();
    captures_.pop_back();
    removeLastRuleRow(workspace, capture.rule);
    if (capture.titleEntryAdded) {
        QStringList& titles = workspace.titleEntries.lines;
        if (const qsizetype found = titles.lastIndexOf(*capture.titleEntryAdded); found >= 0)
            titles.removeAt(found);
    }
    if (capture.titleBefore)
        workspace.title = *capture.titleBefore;
}

} // namespace tavelorn
